#pragma once
// Helpers shared by the readers and writers of the model input files (slope,
// soil, climate header, breakpoint check, station parameters, JSON rotation):
// finding the named file, lines read within the old fixed buffers, and bounded
// fields whose cuts are reported. Numbers are read with engine/config/TextScanner.h.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/core/Files.h"

namespace input_text {

// The file a path names: separators normalised, the exact name first, then a
// match ignoring letter case in its folder; the path itself when neither exists
// (opening it then fails as usual).
std::string locateFile(std::string_view path);

// Reads lines (accepting "\r\n" and "\n") whose content may hold at most
// `limit` characters. Line numbers stay those of the file.
class BoundedLineReader {
public:
    enum class Status { Line, TooLong, End };
    // What a line longer than the limit does: Cut gives its first `limit`
    // characters as TooLong and reading goes on; Stop gives TooLong and then End
    // at every further call, as the rest of the file is not trusted.
    enum class LongLines { Cut, Stop };

    // The lines of a text in memory, read as a file of that content would be.
    struct Text {
        std::string content;
    };

    BoundedLineReader(const std::filesystem::path& path, std::size_t limit, LongLines longLines);
    BoundedLineReader(Text text, std::size_t limit, LongLines longLines);
    bool isOpen() const { return text_ || reader_->isOpen(); }
    // The next line; at End the line is empty.
    Status next(std::string& line);
    int lineNumber() const { return text_ ? textLine_ : reader_->lineNumber(); }

private:
    bool nextLine(std::string& line);

    std::optional<trov::LineReader> reader_;
    std::optional<std::istringstream> text_;
    int textLine_ = 0;
    std::size_t limit_;
    LongLines longLines_;
    bool stopped_ = false;
};

// The message of a line that was cut (names the file and the line).
std::string longLineText(std::string_view file, int line, std::size_t limit);

// True when the text fits a field of the given number of characters.
inline bool fitsField(std::string_view text, std::size_t limit) { return text.size() <= limit; }

// The first `limit` bytes of the text, never splitting a UTF-8 character.
std::string cutToLimit(std::string_view text, std::size_t limit);

// Shows "Text too long" when the text exceeds the field and returns it cut.
std::string boundedField(std::string_view text, std::size_t limit, std::string_view what,
                         std::string_view file);

// True when the path fits a field of `limit` characters; otherwise shows
// "Path too long" and returns false: a cut path would name another file.
bool pathFits(std::string_view path, std::size_t limit);

// Refuses a path to be written that does not fit its field, with an error box naming it.
bool checkWritePath(std::string_view path, std::size_t limit);

}  // namespace input_text
