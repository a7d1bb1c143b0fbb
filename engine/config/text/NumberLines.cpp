#include "engine/config/text/NumberLines.h"

#include <array>
#include <charconv>
#include <system_error>

#include "platform/core/Format.h"

namespace number_lines {

std::string joinFloats(FloatFormat format, std::span<const float> values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ' ';
        out += format(values[i]);
    }
    return out;
}

std::string joinFloats(FloatFormat format, std::initializer_list<float> values) {
    return joinFloats(format, std::span<const float>(values.begin(), values.size()));
}

namespace {

// As printf's "%.<precision>f" gives it, without parsing a format for each value
// (the management file writes tens of thousands).
std::string fixed(float value, int precision) {
    std::array<char, 64> text;  // a float's whole part has at most 39 digits
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(value),
                                            std::chars_format::fixed, precision);
    if (error != std::errc{}) return trov::strprintf("%.*f", precision, static_cast<double>(value));
    return std::string(text.data(), end);
}

}  // namespace

std::string formatPlain(float value) { return fixed(value, 6); }
std::string formatFixed4(float value) { return fixed(value, 4); }
std::string formatFixed5(float value) { return fixed(value, 5); }
std::string formatWidth4(float value) { return trov::strprintf("%4f", static_cast<double>(value)); }

}  // namespace number_lines
