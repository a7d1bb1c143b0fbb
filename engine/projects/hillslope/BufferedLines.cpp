#include "engine/projects/hillslope/BufferedLines.h"

#include <algorithm>
#include <cstring>

BufferedLines::BufferedLines(std::FILE* file, std::size_t limit, std::size_t chunk)
    : file_(file), limit_(limit), buffer_(std::max(chunk, std::size_t{16})) {
    const long at = file_ ? std::ftell(file_) : 0;
    base_ = at < 0 ? 0 : at;
}

bool BufferedLines::seek(long offset) {
    have_ = pos_ = 0;
    eof_ = false;
    base_ = offset;
    return file_ && std::fseek(file_, offset, SEEK_SET) == 0;
}

// Moves the unread rest to the front and reads more behind it; false at the end of the file.
bool BufferedLines::fill() {
    if (eof_ || !file_) return false;
    const std::size_t rest = have_ - pos_;
    if (pos_ > 0 && rest > 0) std::memmove(buffer_.data(), buffer_.data() + pos_, rest);
    base_ += static_cast<long>(pos_);
    have_ = rest;
    pos_ = 0;
    const std::size_t n = std::fread(buffer_.data() + have_, 1, buffer_.size() - have_, file_);
    have_ += n;
    if (n == 0) eof_ = true;
    return n > 0;
}

std::string_view BufferedLines::finish(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line.substr(0, std::min(line.size(), limit_));
}

bool BufferedLines::next(std::string_view& line) {
    for (;;) {
        const char* start = buffer_.data() + pos_;
        const std::size_t avail = have_ - pos_;
        if (const void* end = std::memchr(start, '\n', avail)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(end) - start);
            pos_ += length + 1;
            line = finish({start, length});
            return true;
        }
        if (avail == buffer_.size()) {
            // No line end in a full buffer: keep the line's head and drop the
            // rest of it up to its end.
            longLine_.assign(start, std::min(avail, limit_));
            base_ += static_cast<long>(have_);
            have_ = pos_ = 0;
            for (;;) {
                if (!fill()) break;
                if (const void* end = std::memchr(buffer_.data(), '\n', have_)) {
                    pos_ = static_cast<std::size_t>(static_cast<const char*>(end) - buffer_.data()) + 1;
                    break;
                }
                base_ += static_cast<long>(have_);
                have_ = 0;
            }
            line = finish(longLine_);
            return true;
        }
        if (!fill()) {
            // The last line of a file without a final line end.
            const std::size_t rest = have_ - pos_;
            if (rest == 0) return false;
            line = finish({buffer_.data() + pos_, rest});
            pos_ = have_;
            return true;
        }
    }
}
