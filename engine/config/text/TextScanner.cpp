/*
 * Numbers, words and literals are read from a view of text by moving pos_ over it. Each number
 * goes through numberStart(), which settles white space and a leading '+'; floats then try
 * quickFloat() before std::from_chars. For numbers pos_ is set only after the conversion succeeds,
 * so a caller can try another reading at the same place. scanFormat() drives the int and float
 * readers from a format string. The text is not copied, so it must outlive the scanner and the
 * words it returns.
 */
#include "engine/config/text/TextScanner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace {

// A blank, a tab, a line or page end: one compare for the printable characters.
bool isSpace(char c) {
    return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || (c >= '\t' && c <= '\r'));
}

// std::tolower is undefined for negative values other than EOF, so bytes above 127 must be passed
// as unsigned.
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
inline std::optional<size_t> TextScanner::numberStart() const {
    size_t p = pos_;
    while (p < text_.size() && isSpace(text_[p])) ++p;
    if (p < text_.size() && text_[p] == '+') {
        ++p;
        // std::from_chars takes a '-' itself, so without this test "+-5" would read as -5.
        if (p < text_.size() && text_[p] == '-') return std::nullopt;
    }
    return p;
}

namespace {

// A decimal of a few digits and no exponent ("%f" bodies: "0.000000", "-12.500000"),
// read as whole digits over a power of ten. Both are exact in a float, so the one
// division rounds as the general reader does; trailing zeros of the fraction are left
// out of the digits. The value and where it ends; nothing where the text needs the
// general reader (more digits, an exponent, no digit at all).
struct QuickNumber {
    float value;
    const char* end;
};

// Traced on "-12.500000": the whole part gives 12, the 5 makes 125 with fraction 1, the five zeros
// after it are only walked over, and 125 / 10 is negated to -12.5 with end past the last zero.
std::optional<QuickNumber> quickFloat(const char* p, const char* last) {
    // A float has a 24-bit significand, so whole numbers up to 16777216 are exact; 10^10 is the
    // largest power of ten that is exact too.
    constexpr std::uint64_t kExactDigits = std::uint64_t{1} << 24;
    constexpr int kLargestPower = 10;
    static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    static constexpr std::uint64_t kScales[] = {1,         10,         100,         1000,
                                                10000,     100000,     1000000,     10000000,
                                                100000000, 1000000000, 10000000000};
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    const char* const integerFrom = p;
    // Held wide: the digits stay below 2^24 before each step, which scales them by 10^10 at most.
    std::uint64_t digits = 0;
    for (; p != last && *p >= '0' && *p <= '9'; ++p) {
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        if (digits > kExactDigits) return std::nullopt;
    }
    bool any = p != integerFrom;
    int fraction = 0;
    if (p != last && *p == '.') {
        const char* const fractionFrom = ++p;
        // Zeros count only once a digit other than zero follows them.
        for (;;) {
            const char* const zerosFrom = p;
            while (p != last && *p == '0') ++p;
            // Zeros just walked over are trailing ones when the loop ends here; p already stands
            // behind them, so the number's end includes them.
            if (p == last || *p < '1' || *p > '9') break;
            // In "0.05" one zero precedes the 5, so places is 2 and digits becomes 0 * 100 + 5, to
            // be divided by 10^2.
            const int places = static_cast<int>(p - zerosFrom) + 1;
            fraction += places;
            // Must come before kScales is indexed: it also keeps places within the table.
            if (fraction > kLargestPower) return std::nullopt;
            digits = digits * kScales[places] + static_cast<std::uint64_t>(*p - '0');
            if (digits > kExactDigits) return std::nullopt;
            ++p;
        }
        any = any || p != fractionFrom;
    }
    if (!any || (p != last && (*p == 'e' || *p == 'E'))) return std::nullopt;
    const float value = static_cast<float>(digits) / kPowersOfTen[fraction];
    // Negating the float instead of the digits keeps the sign of zero, so "-0.0" gives negative
    // zero.
    return QuickNumber{negative ? -value : value, p};
}

}  // namespace

template <class T>
std::optional<T> TextScanner::readNumber() {
    const auto p = numberStart();
    if (!p) return std::nullopt;
    const char* first = text_.data() + *p;
    const char* last = text_.data() + text_.size();
    if constexpr (std::is_same_v<T, float>) {
        if (const auto quick = quickFloat(first, last)) {
            pos_ = static_cast<size_t>(quick->end - text_.data());
            return quick->value;
        }
    }
    T value{};
    auto [end, ec] = std::from_chars(first, last, value);
    // A value too large for the type also ends here: "3000000000" is no int, and pos_ has not
    // moved.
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
    // std::from_chars takes no "0x" prefix. It is skipped only when a hex digit follows; "0xg"
    // reads as 0 and stops at the x.
    if (base == 16 && last - digits > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X') &&
        std::isxdigit(static_cast<unsigned char>(digits[2])))
        digits += 2;
    unsigned long long magnitude = 0;
    auto [end, ec] = std::from_chars(digits, last, magnitude, base);
    // The cap at the largest long long also keeps the negation below from overflowing.
    if (ec != std::errc() || magnitude > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return std::nullopt;
    pos_ = static_cast<size_t>(end - text_.data());
    return negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
}

std::optional<int> scanInt(std::string_view text) { return TextScanner(text).readInt(); }
std::optional<float> scanFloat(std::string_view text) { return TextScanner(text).readFloat(); }
std::optional<long long> scanInteger(std::string_view text, int base) { return TextScanner(text).readInteger(base); }
std::optional<double> scanDouble(std::string_view text) { return TextScanner(text).readDouble(); }

// With "%f,%f" the text "1.5 ,2" stores 1.5 and returns 1, because the comma must follow the
// number at once; with "%f ,%f" both values are stored.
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
            // The target's type must match the conversion: a float* under "%d" ends the scan just
            // as text that is not a number does.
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
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}
