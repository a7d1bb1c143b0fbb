#pragma once
// Lines of a large text file read through one reused buffer: no allocation per
// line, for outputs of hundreds of megabytes. A line comes as a view into the
// buffer, valid until the next call, without its "\n" or "\r\n" and cut to the
// limit; the rest of an over-long line is skipped, never read as a line.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class BufferedLines {
public:
    // Reads from the file's current position; the file stays the caller's.
    BufferedLines(std::FILE* file, std::size_t limit, std::size_t chunk = 1 << 20);

    bool next(std::string_view& line);
    // The file offset where the next line begins.
    long offset() const { return base_ + static_cast<long>(pos_); }
    // Goes to a file offset and forgets what was buffered; false when the file cannot seek there.
    bool seek(long offset);

private:
    bool fill();
    std::string_view finish(std::string_view line);

    std::FILE* file_;
    std::size_t limit_;
    std::vector<char> buffer_;
    std::size_t have_ = 0;  // bytes in the buffer
    std::size_t pos_ = 0;   // start of the next line in the buffer
    long base_ = 0;         // file offset of the buffer's first byte
    bool eof_ = false;
    std::string longLine_;  // the kept part of a line longer than the buffer
};
