#include "engine/config/text/NumberLines.h"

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

std::string formatPlain(float value) { return trov::strprintf("%f", static_cast<double>(value)); }
std::string formatFixed4(float value) { return trov::strprintf("%.4f", static_cast<double>(value)); }
std::string formatFixed5(float value) { return trov::strprintf("%.5f", static_cast<double>(value)); }
std::string formatWidth4(float value) { return trov::strprintf("%4f", static_cast<double>(value)); }

}  // namespace number_lines
