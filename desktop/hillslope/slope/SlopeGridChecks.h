#pragma once
// The slope editor's checks of its grid rows, each giving the message of the
// first fault it meets (nothing when the rows pass).

#include <optional>
#include <string>
#include <string_view>

#include "desktop/hillslope/slope/SlopeEditGrid.h"

namespace slope_edit {

// A number as the editor takes it: optional blanks, digits with at most one '.'
// (at least one digit), optional blanks, nothing else: no sign, no exponent.
std::optional<double> readNumber(std::string_view text);

// Every row with a distance must hold two numbers.
std::optional<std::string> numberCheck(const GridRows& rows);

// The rows in use: up to the last one with a distance (0 for none).
int rowsInUse(const GridRows& rows);

// The counts, distances and steepnesses of the rows in use; the rows must have
// passed the number check.
std::optional<std::string> rowCheck(const GridRows& rows, GridMode mode, bool metric);

}  // namespace slope_edit
