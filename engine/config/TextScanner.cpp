/*
 * Scans numbers and literals from a text through a position that a failed read leaves alone, and
 * compares texts without regard to letter case. readInt and readFloat share readNumber, while
 * scanInt and scanFloat run one read on a fresh scanner. The scanner holds a view, so the text
 * must outlive it.
 */
#include "engine/config/TextScanner.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// std::tolower needs a value that an unsigned char can hold, and a plain char outside ASCII may be
// negative.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

void TextScanner::skipBlanks() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
}

bool TextScanner::expect(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
}

// Both conversions skip white space, accept a leading '+' as the C readers do, and
// move on only when a number was read.
template <class T>
std::optional<T> TextScanner::readNumber() {
    size_t p = pos_;
    while (p < text_.size() && isSpace(text_[p])) ++p;
    if (p < text_.size() && text_[p] == '+') {
        ++p;
        // std::from_chars takes a '-' itself, so without this test "+-5" would read as -5.
        if (p < text_.size() && text_[p] == '-') return std::nullopt;
    }
    T value{};
    auto [end, ec] = std::from_chars(text_.data() + p, text_.data() + text_.size(), value);
    // A number out of range fails like a missing one; "12abc" gives 12 and leaves the position at
    // 'a'.
    if (ec != std::errc()) return std::nullopt;
    pos_ = static_cast<size_t>(end - text_.data());
    return value;
}

std::optional<int> TextScanner::readInt() { return readNumber<int>(); }
std::optional<float> TextScanner::readFloat() { return readNumber<float>(); }

std::optional<int> scanInt(std::string_view text) { return TextScanner(text).readInt(); }
std::optional<float> scanFloat(std::string_view text) { return TextScanner(text).readFloat(); }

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
