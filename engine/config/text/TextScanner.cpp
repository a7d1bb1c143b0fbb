#include "engine/config/text/TextScanner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

void TextScanner::skipBlanks() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
}

std::optional<std::string_view> TextScanner::readWord() {
    size_t start = pos_;
    while (start < text_.size() && isSpace(text_[start])) ++start;
    if (start >= text_.size()) return std::nullopt;
    size_t end = start;
    while (end < text_.size() && !isSpace(text_[end])) ++end;
    pos_ = end;
    return text_.substr(start, end - start);
}

bool TextScanner::expect(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
}

// Every conversion skips white space, accepts a leading '+' as the C readers do,
// and moves on only when a number was read.
std::optional<size_t> TextScanner::numberStart() const {
    size_t p = pos_;
    while (p < text_.size() && isSpace(text_[p])) ++p;
    if (p < text_.size() && text_[p] == '+') {
        ++p;
        if (p < text_.size() && text_[p] == '-') return std::nullopt;
    }
    return p;
}

template <class T>
std::optional<T> TextScanner::readNumber() {
    const auto p = numberStart();
    if (!p) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text_.data() + *p, text_.data() + text_.size(), value);
    if (ec != std::errc()) return std::nullopt;
    pos_ = static_cast<size_t>(end - text_.data());
    return value;
}

std::optional<int> TextScanner::readInt() { return readNumber<int>(); }
std::optional<float> TextScanner::readFloat() { return readNumber<float>(); }
std::optional<double> TextScanner::readDouble() { return readNumber<double>(); }

std::optional<long long> TextScanner::readInteger(int base) {
    const auto p = numberStart();
    if (!p) return std::nullopt;
    const char* first = text_.data() + *p;
    const char* last = text_.data() + text_.size();
    const bool negative = first != last && *first == '-';
    const char* digits = negative ? first + 1 : first;
    if (base == 16 && last - digits > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X') &&
        std::isxdigit(static_cast<unsigned char>(digits[2])))
        digits += 2;
    unsigned long long magnitude = 0;
    auto [end, ec] = std::from_chars(digits, last, magnitude, base);
    if (ec != std::errc() || magnitude > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return std::nullopt;
    pos_ = static_cast<size_t>(end - text_.data());
    return negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
}

std::optional<int> scanInt(std::string_view text) { return TextScanner(text).readInt(); }
std::optional<float> scanFloat(std::string_view text) { return TextScanner(text).readFloat(); }
std::optional<long long> scanInteger(std::string_view text, int base) { return TextScanner(text).readInteger(base); }
std::optional<double> scanDouble(std::string_view text) { return TextScanner(text).readDouble(); }

int scanFormat(std::string_view text, std::string_view format, std::initializer_list<ScanTarget> targets) {
    TextScanner in(text);
    int stored = 0;
    auto target = targets.begin();
    for (size_t f = 0; f < format.size(); ++f) {
        const char c = format[f];
        if (isSpace(c)) {
            in.skipBlanks();
        } else if (c == '%' && f + 1 < format.size() && (format[f + 1] == 'd' || format[f + 1] == 'f')) {
            ++f;
            if (target == targets.end()) break;
            bool ok = false;
            if (int* const* ip = std::get_if<int*>(&*target); ip && format[f] == 'd') {
                if (auto v = in.readInt()) {
                    **ip = *v;
                    ok = true;
                }
            } else if (float* const* fp = std::get_if<float*>(&*target); fp && format[f] == 'f') {
                if (auto v = in.readFloat()) {
                    **fp = *v;
                    ok = true;
                }
            }
            if (!ok) break;
            ++stored;
            ++target;
        } else if (!in.expect(c)) {
            break;
        }
    }
    return stored;
}

bool isBlankOrComment(std::string_view line) {
    size_t p = line.find_first_not_of(" \t\r");
    return p == std::string_view::npos || line[p] == '#';
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}
