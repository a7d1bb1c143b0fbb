#pragma once
// Reading the columns and values of the observed breakpoint files: tokens of a
// daily line, columns of an event line, clock times, wind classes and compass
// names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace observed_break {

std::string trimBlanks(std::string_view text);
// The leading number ("%f") or whole number ("%d") of the text.
std::optional<float> readNumber(std::string_view text);
std::optional<int> readWhole(std::string_view text);

// The columns of a daily line: leading blanks skipped, a column ends at any of
// the delimiters or the line end; empty columns (two delimiters in a row) are not counted.
std::vector<std::string> dailyTokens(std::string_view line, std::string_view delimiters);
// Column n (from 1) of an event line: here every delimiter ends a column, so an
// empty column counts; nothing when the line has fewer columns.
std::optional<std::string> columnText(std::string_view line, int n, std::string_view delimiters);

// A date split at ".", "/" and "-" into day, month and year; a part that is
// missing or not a whole number is nothing.
struct DateParts {
    std::optional<int> day, month, year;
};
DateParts splitDate(std::string_view text);

// Minutes after midnight of "H:M", "H.M" (one digit after the point counts tens
// of minutes), "H" (fewer than 4 digits) or "HHMM"; nothing when unreadable,
// the hour is above 24 or the minutes above a day's.
std::optional<int> readClockTime(std::string_view text);

// Wind velocity classes (m/s) by the first class letter in the text.
std::optional<float> windClass(std::string_view text);
// Degrees of a compass name that begins the text (case ignored), longer names first.
std::optional<float> compassDirection(std::string_view text);

}  // namespace observed_break
