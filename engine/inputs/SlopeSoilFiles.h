#pragma once
// Helpers shared by the slope and soil files: finding the named file, reading
// lines whose length the format bounds, and guarding the bounded text fields.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Files.h"

// The file a path names: separators normalised, the exact name first, then a
// match ignoring letter case in its folder; the path itself when neither exists.
std::string resolveInputFile(std::string_view path);

// Reads the lines of a file whose format bounds the line length (line end not counted).
class BoundedLineReader {
public:
    enum class Status { Line, End, TooLong };

    BoundedLineReader(const std::string& path, std::size_t maxLength);
    bool isOpen() const { return reader_.isOpen(); }
    // After TooLong every further call gives End: the rest of the file is not trusted.
    Status next(std::string& line);
    int lineNumber() const { return reader_.lineNumber(); }

private:
    trov::LineReader reader_;
    std::size_t maxLength_;
    bool stopped_ = false;
};

// True when the text fits a field of the given number of characters.
inline bool fitsField(std::string_view text, std::size_t limit) { return text.size() <= limit; }

// Refuses a path to be written that does not fit its field, with an error box naming it.
bool checkWritePath(std::string_view path, std::size_t limit);
