/*
 * Parses configuration text held in string views, mostly without copying, so results such as
 * words, keys and quoted texts stay valid only as long as the caller's line. Numbers of every kind
 * go through parseLeading, which handles white space and sign before handing over to from_chars.
 * The leading functions drop the count of characters used, while FieldScanner uses it to move
 * along a line field by field. Failure is an empty optional, not an exception.
 */
#include "engine/config/ConfigurationText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/Files.h"

namespace config_text {

namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view skipSpaces(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    return s;
}

// Parses a number at the start of s (after white space and an optional '+',
// which from_chars does not take); `used` is the count of characters consumed.
template <typename T, typename Parse>
std::optional<T> parseLeading(std::string_view s, std::size_t& used, Parse parse) {
    // The size is taken before anything is skipped, so that the count covers white space and '+'
    // too: " +12," gives 4.
    const std::size_t size = s.size();
    s = skipSpaces(s);
    // The '+' stays in front of '-', so "+-5" fails instead of reading as -5.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    T value{};
    const char* end = parse(s.data(), s.data() + s.size(), value);
    if (end == nullptr) return std::nullopt;
    used = size - s.size() + static_cast<std::size_t>(end - s.data());
    return value;
}

std::optional<long long> parseInteger(std::string_view s, int base, std::size_t& used) {
    return parseLeading<long long>(s, used, [base](const char* first, const char* last, long long& v) -> const char* {
        bool negative = first != last && *first == '-';
        const char* digits = negative ? first + 1 : first;
        // from_chars takes no 0x prefix, so it is stepped over here, but only when a hex digit
        // follows: "0x1F" gives 31, while "0xg" gives 0 and stops at the x.
        if (base == 16 && last - digits > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X') &&
            std::isxdigit(static_cast<unsigned char>(digits[2])))
            digits += 2;
        unsigned long long magnitude = 0;
        // Parsing as unsigned refuses a second minus sign, so "--5" fails.
        auto [end, ec] = std::from_chars(digits, last, magnitude, base);
        if (ec != std::errc{}) return nullptr;
        // One limit serves both signs, which keeps the cast and the negation from overflowing; the
        // lowest long long is refused as well.
        if (magnitude > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return nullptr;
        v = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
        return end;
    });
}

template <typename T>
std::optional<T> parseReal(std::string_view s, std::size_t& used) {
    return parseLeading<T>(s, used, [](const char* first, const char* last, T& v) -> const char* {
        // from_chars ignores the locale, so the decimal separator is a point. It also accepts
        // "inf" and "nan", so a result need not be finite.
        auto [end, ec] = std::from_chars(first, last, v);
        return ec == std::errc{} ? end : nullptr;
    });
}

}  // namespace

std::string_view boundedLine(std::string_view line) { return line.substr(0, kLineCapacity); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view skipBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view trimTrailingBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Advances s past the word but not past the blank after it: "  ab cd" returns "ab" and leaves "
// cd". An empty word means that nothing is left.
std::string_view nextWord(std::string_view& s) {
    s = skipBlanks(s);
    std::size_t end = 0;
    while (end < s.size() && !isBlank(s[end])) ++end;
    std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    return word;
}

bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A text that is too long is refused whole, leaving the target unchanged, rather than cut.
bool assignBounded(std::string& to, std::string_view text, std::size_t capacity) {
    if (text.size() > capacity) return false;
    to = text;
    return true;
}

// "key = 5 6" gives the key "key" and the rest "5 6". The key ends at a blank or '=', so "a b = 1"
// gives nothing, and "= 1" gives an empty key.
std::optional<Assignment> splitAssignment(std::string_view line) {
    std::string_view s = skipBlanks(line);
    std::size_t end = 0;
    while (end < s.size() && !isBlank(s[end]) && s[end] != '=') ++end;
    Assignment a;
    a.key = s.substr(0, end);
    s = skipBlanks(s.substr(end));
    if (s.empty() || s.front() != '=') return std::nullopt;
    a.rest = skipBlanks(s.substr(1));
    return a;
}

std::string_view quotedText(std::string_view s) {
    if (s.empty() || s.front() != '"') return {};
    s.remove_prefix(1);
    // Without a closing quote find returns npos, and the text runs to the end of s.
    return s.substr(0, s.find('"'));
}

// Gives the offset just after the closing quote, 4 for "ab" in quotes, so that the caller can go
// on from there. Unlike quotedText, it tells a missing quote apart, by npos.
std::size_t closingQuoteEnd(std::string_view s) {
    if (s.empty() || s.front() != '"') return std::string_view::npos;
    std::size_t close = s.find('"', 1);
    return close == std::string_view::npos ? close : close + 1;
}

std::optional<long long> leadingInteger(std::string_view s, int base) {
    std::size_t used = 0;
    return parseInteger(s, base, used);
}

std::optional<int> leadingInt(std::string_view s) {
    auto v = leadingInteger(s);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<double> leadingDouble(std::string_view s) {
    std::size_t used = 0;
    return parseReal<double>(s, used);
}

std::optional<float> leadingFloat(std::string_view s) {
    std::size_t used = 0;
    return parseReal<float>(s, used);
}

std::optional<int> truncateToInt(double value) {
    // The limits lie one beyond int, and a double holds them exactly, so 2147483647.9 still
    // truncates to 2147483647 while 2147483648.0 is refused.
    if (!std::isfinite(value) || value <= static_cast<double>(std::numeric_limits<int>::min()) - 1.0 ||
        value >= static_cast<double>(std::numeric_limits<int>::max()) + 1.0)
        return std::nullopt;
    return static_cast<int>(value);
}

std::string programFolderFile(std::string_view installDir, std::string_view name) {
    return trov::joinPath(trov::joinPath(trov::normalizeSeparators(installDir), "trovdesk"), name);
}

std::optional<std::filesystem::path> findProgramFolderFile(std::string_view installDir, std::string_view name) {
    return trov::findFileIgnoringCase(programFolderFile(installDir, name));
}

// On failure the position stays put, so the caller can try another kind of field at the same
// place.
std::optional<long long> FieldScanner::integer(int base) {
    std::size_t used = 0;
    auto v = parseInteger(rest_, base, used);
    if (v) rest_.remove_prefix(used);
    return v;
}

std::optional<double> FieldScanner::real() {
    std::size_t used = 0;
    auto v = parseReal<double>(rest_, used);
    if (v) rest_.remove_prefix(used);
    return v;
}

// Skips no white space first: after 12 is read from "12 ,5" the blank is in front, and this
// returns false.
bool FieldScanner::comma() {
    if (rest_.empty() || rest_.front() != ',') return false;
    rest_.remove_prefix(1);
    return true;
}

}  // namespace config_text
