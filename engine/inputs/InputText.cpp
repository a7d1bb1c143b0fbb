/*
 * Supplies bounded text input to readers: lines from a file or from text in memory, fields cut to
 * a size, and path length checks. The line reader hides which source it has and reports each line
 * as whole, too long or past the end. The field and path helpers tell the user about an excess
 * themselves, whereas for a long line the caller gets a status and can build the message with
 * longLineText.
 */
#include "engine/inputs/InputText.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace input_text {

std::string locateFile(std::string_view path) {
    const std::string normal = trov::normalizeSeparators(path);
    if (auto found = trov::findFileIgnoringCase(normal)) return found->string();
    return normal;
}

BoundedLineReader::BoundedLineReader(const std::filesystem::path& path, std::size_t limit, LongLines longLines)
    : reader_(std::in_place, path), limit_(limit), longLines_(longLines) {}

// Each constructor fills just one of reader_ and text_, and nextLine relies on that to pick the
// source.
BoundedLineReader::BoundedLineReader(Text text, std::size_t limit, LongLines longLines)
    : text_(std::in_place, std::move(text.content)), limit_(limit), longLines_(longLines) {}

bool BoundedLineReader::nextLine(std::string& line) {
    if (!text_) return reader_->next(line);
    // As the file reader gives them: "\r\n" ends a line as "\n" does.
    if (!std::getline(*text_, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Counts lines of in-memory text only; the file reader is not involved in this branch.
    ++textLine_;
    return true;
}

BoundedLineReader::Status BoundedLineReader::next(std::string& line) {
    // Once stopped_ is set, nothing more is read and each later call reports the end.
    if (stopped_ || !nextLine(line)) {
        line.clear();
        return Status::End;
    }
    if (line.size() <= limit_) return Status::Line;
    // The caller still gets the beginning of the line: with a limit of 254, a line of 300
    // characters arrives as its first 254 with TooLong.
    line.resize(limit_);
    // In Stop mode the cut line is the last one delivered; otherwise reading goes on with the
    // following line.
    if (longLines_ == LongLines::Stop) stopped_ = true;
    return Status::TooLong;
}

std::string longLineText(std::string_view file, int line, std::size_t limit) {
    return trov::strprintf("Line %d of %.*s is longer than %zu characters; the rest of it is ignored.", line,
                           static_cast<int>(file.size()), file.data(), limit);
}

std::string cutToLimit(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // text[n] is the first byte to be dropped; while it continues a UTF-8 character, the cut moves
    // left to that character's start.
    std::size_t n = limit;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n));
}

std::string boundedField(std::string_view text, std::size_t limit, std::string_view what,
                         std::string_view file) {
    if (fitsField(text, limit)) return std::string(text);
    trov::showErrorBox("Text too long",
                       trov::strprintf("%.*s in %.*s is longer than %zu characters; only the first %zu are kept.",
                                       static_cast<int>(what.size()), what.data(),
                                       static_cast<int>(file.size()), file.data(), limit, limit));
    // The result can be shorter than the limit by a few bytes when the cut would fall inside a
    // character.
    return cutToLimit(text, limit);
}

bool pathFits(std::string_view path, std::size_t limit) {
    if (fitsField(path, limit)) return true;
    trov::showErrorBox("Path too long",
                       trov::strprintf("%.*s\nThe path is longer than %zu characters.",
                                       static_cast<int>(path.size()), path.data(), limit));
    return false;
}

// The same length test as pathFits, but with a message about writing; it does not touch the file.
bool checkWritePath(std::string_view path, std::size_t limit) {
    if (fitsField(path, limit)) return true;
    trov::showErrorBox("Could not open file for writing",
                       trov::strprintf("The file name is longer than %zu characters: %.*s", limit,
                                       static_cast<int>(path.size()), path.data()));
    return false;
}

}  // namespace input_text
