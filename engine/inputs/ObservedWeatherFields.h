#pragma once
// Numbers of the observed-weather readers: a field is a number only when the
// whole of it (blanks around aside) reads as one.

#include <optional>
#include <string_view>

namespace observed_weather::fields {

std::optional<float> number(std::string_view text);
std::optional<int> integer(std::string_view text);
// The characters [from, from + width) of a line; shorter or empty past its end.
std::string_view column(std::string_view line, std::size_t from, std::size_t width);
std::string_view trimmed(std::string_view text);
bool isBlankLine(std::string_view line);

}  // namespace observed_weather::fields
