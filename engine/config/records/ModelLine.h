#pragma once
// A line of a model input file put together from text, integers ("%d") and
// fixed-point values ("%.<n>f") in a buffer of its own and written in one
// piece. The management file writes thousands of such lines; a printf and a
// string for each of them cost several times the writing.

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace model_line {

// A value written as printf's "%.<precision>f" writes it.
struct Fixed {
    double value;
    int precision;
};

// Values each written as Fixed, separated by single blanks.
struct FixedList {
    std::span<const float> values;
    int precision;
};

class Line {
public:
    explicit Line(std::ostream& out) : out_(out) {}
    ~Line() { flush(); }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    void put(std::string_view text) {
        // An empty view may hold no pointer at all, which memcpy must not be given.
        if (text.empty()) return;
        if (text.size() > room()) flush();
        if (text.size() > room()) {
            out_.write(text.data(), static_cast<std::streamsize>(text.size()));
            return;
        }
        std::memcpy(buffer_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void put(const char* text) { put(std::string_view(text)); }
    void put(const std::string& text) { put(std::string_view(text)); }
    void put(int value) {
        if (room() < kNumberRoom) flush();
        used_ = static_cast<std::size_t>(
            std::to_chars(buffer_.data() + used_, buffer_.data() + buffer_.size(), value).ptr - buffer_.data());
    }
    void put(Fixed f) {
        if (room() < kNumberRoom) flush();
        const auto r = std::to_chars(buffer_.data() + used_, buffer_.data() + buffer_.size(), f.value,
                                     std::chars_format::fixed, f.precision);
        if (r.ec == std::errc()) {
            used_ = static_cast<std::size_t>(r.ptr - buffer_.data());
            return;
        }
        // A value too long for the buffer (a damaged record's 1e300).
        const int n = std::snprintf(nullptr, 0, "%.*f", f.precision, f.value);
        std::string text(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
        std::snprintf(text.data(), text.size() + 1, "%.*f", f.precision, f.value);
        put(std::string_view(text));
    }

    void put(FixedList list) {
        for (std::size_t i = 0; i < list.values.size(); ++i) {
            if (i > 0) put(std::string_view(" "));
            put(Fixed{static_cast<double>(list.values[i]), list.precision});
        }
    }

private:
    static constexpr std::size_t kNumberRoom = 64;
    std::size_t room() const { return buffer_.size() - used_; }
    void flush() {
        if (used_) out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

    std::ostream& out_;
    std::array<char, 512> buffer_;
    std::size_t used_ = 0;
};

// Writes the pieces as one line (or several, as their text says).
template <class... Pieces>
void write(std::ostream& out, const Pieces&... pieces) {
    Line line(out);
    (line.put(pieces), ...);
}

}  // namespace model_line
