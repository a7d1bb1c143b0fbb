#pragma once
// Sorting the rows of a project set by one result column: an ascending
// selection sort that exchanges rows in place, a text that is no number
// counting as 99999 so rows without results go last.

#include <string_view>
#include <utility>
#include <vector>

namespace project_set {

inline constexpr double kNoNumber = 99999;

double sortValue(std::string_view text);

// The row exchanges (indexes into values) that sort the values ascending, in
// the order they are made.
std::vector<std::pair<int, int>> sortExchanges(std::vector<double> values);

}  // namespace project_set
