#pragma once
// Text helpers shared by the climate readers (header, breakpoint check, station
// parameters): scanf-like scanning without its undefined cases, lines read
// within the old fixed buffers, and bounded fields whose cuts are reported.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Files.h"

namespace climate_text {

using ScanTarget = std::variant<int*, float*>;

// Scans the text as std::sscanf would with a format of blanks, literal
// characters and "%d" / "%f" conversions, storing into the targets in order,
// whatever the process locale. Returns the number of values stored; a value
// that does not scan (or does not fit its type) ends the scan and leaves its
// target and the following ones unchanged.
int scan(std::string_view text, std::string_view format, std::initializer_list<ScanTarget> targets);

// Reads lines (accepting "\r\n" and "\n") whose content may hold at most
// `limit` characters; a longer line is cut to its first `limit` characters and
// marked, so the caller can report it. Line numbers stay those of the file.
class BoundedLineReader {
public:
    BoundedLineReader(const std::filesystem::path& path, std::size_t limit);
    bool isOpen() const { return reader_.isOpen(); }
    bool next(std::string& line);
    int lineNumber() const { return reader_.lineNumber(); }
    bool lastWasCut() const { return lastWasCut_; }
    std::size_t limit() const { return limit_; }

private:
    trov::LineReader reader_;
    std::size_t limit_;
    bool lastWasCut_ = false;
};

// The first `limit` bytes of the text, never splitting a UTF-8 character.
std::string cutToLimit(std::string_view text, std::size_t limit);

// Shows "Text too long" when the text exceeds the field and returns it cut.
std::string boundedField(std::string_view text, std::size_t limit, std::string_view what,
                         std::string_view file);

// The message of a line that was cut (names the file and the line).
std::string longLineText(std::string_view file, int line, std::size_t limit);

// True when the path fits a field of `limit` characters; otherwise shows
// "Path too long" and returns false: a cut path would name another file.
bool pathFits(std::string_view path, std::size_t limit);

// Looks a named file up exactly, then ignoring case; the path as given when
// neither exists (opening it then fails as usual).
std::string locateFile(std::string_view path);

}  // namespace climate_text
