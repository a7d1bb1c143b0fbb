#pragma once
// The cell texts of the record editors' grids and boxes: dates as month/day,
// times as hours:minutes, numbers as the editors show them, and the rows of a
// grid as texts, so that what the grids hold is tested without a window.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Rows of cell texts; row 0 is the grid's first data row, column 0 its first column.
using CellRows = std::vector<std::vector<std::string>>;

// "%d/%d" month/day of a day of the year (non-leap year).
std::string dateText(int dayOfYear);
// The day of the year of a "%d/%d" text; nothing when it holds no month and day.
std::optional<int> dayOfDateText(std::string_view text);
// "%0.4g".
std::string g4Text(double value);
// The leading "%f" number of a text; nothing when there is none.
std::optional<float> floatOfText(std::string_view text);
// The whole number a text holds, blanks around it allowed; nothing for any
// other text ("4.5" is no count of animals).
std::optional<int> intOfText(std::string_view text);
// "%02d:%02d" of seconds after midnight (seconds dropped), and "%d:%d" back to seconds.
std::string hoursMinutesText(int seconds);
std::optional<int> secondsOfHoursMinutes(std::string_view text);

// The rows from the first while every given column is non-empty: the first
// row with an empty cell ends the list.
int completeRowCount(const CellRows& rows, std::span<const int> columns);
// A cell's text, empty outside the rows.
const std::string& cellText(const CellRows& rows, int row, int column);
