#include "soiltools/profimport/FixedText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/core/Format.h"

namespace soiltools {

namespace {

constexpr double kFixedTextScales[] = {1, 10, 100, 1000, 10000};
// Below this a double holds every whole number exactly.
constexpr double kFixedTextExact = 9007199254740992.0;  // 2^53

}  // namespace

void appendFixed(std::string& text, float value, int precision, std::size_t width) {
    // A float has 24 significant bits and 10^4 needs 10 beyond its factors of 2,
    // so the scaled value is exact in a double: rounding it to a whole number in
    // the current mode (half to even) rounds the exact value as printf does.
    const double scaled = precision >= 0 && precision <= 4 ? std::fabs(static_cast<double>(value)) *
                                                                 kFixedTextScales[precision]
                                                           : kFixedTextExact;
    if (!(scaled < kFixedTextExact)) {  // not a number, infinite, too large or a precision not kept
        text += trov::strprintf("%*.*f", static_cast<int>(width), precision, static_cast<double>(value));
        return;
    }
    // The digits of the scaled value, with zeros before them up to one whole digit.
    std::array<char, 32> digits;
    char* first = digits.data() + 8;
    char* const last =
        std::to_chars(first, digits.data() + digits.size(), static_cast<std::uint64_t>(std::nearbyint(scaled))).ptr;
    const auto decimals = static_cast<std::size_t>(precision);
    while (static_cast<std::size_t>(last - first) <= decimals) *--first = '0';
    const auto count = static_cast<std::size_t>(last - first);
    const bool negative = std::signbit(value);
    const std::size_t size = (negative ? 1 : 0) + count + (decimals > 0 ? 1 : 0);
    if (size < width) text.append(width - size, ' ');
    if (negative) text += '-';
    text.append(first, count - decimals);
    if (decimals == 0) return;
    text += '.';
    text.append(last - decimals, decimals);
}

}  // namespace soiltools
