#pragma once
// Lines of numbers written into record bodies and model inputs: one C format
// per value, the values separated by single blanks.

#include <initializer_list>
#include <span>
#include <string>

namespace number_lines {

// One value in one C format ("%f", "%.4f" ...).
using FloatFormat = std::string (*)(float);
// The values, each in the format, separated by single blanks.
std::string joinFloats(FloatFormat format, std::span<const float> values);
std::string joinFloats(FloatFormat format, std::initializer_list<float> values);

// The formats the record bodies and model blocks use.
std::string formatPlain(float value);   // "%f"
std::string formatFixed4(float value);  // "%.4f"
std::string formatFixed5(float value);  // "%.5f"
std::string formatWidth4(float value);  // "%4f"

}  // namespace number_lines
