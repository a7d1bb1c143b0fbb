#pragma once
// Storing the slope editor's grid and details into its copy of the slope
// (always in metres), and the copy's changes between segments and points.

#include <optional>
#include <string>

#include "desktop/hillslope/slope/SlopeEditGrid.h"

class ShownValues;
class slope;

namespace slope_edit {

// The values of the details panel; the width is in the grid's display unit.
struct DetailsValues {
    int topShape = 0;     // 0 flat, 1 equal, 2 flatter, 3 steeper
    int bottomShape = 0;  // 0 flatter, 1 equal, 2 steeper
    float transition = 10;
    float aspect = 0;
    float width = 0;
    // The width in metres as read, while its text is still as the panel showed it.
    std::optional<float> widthAsRead;
    std::string author;
    std::string comment;
};

// The slope's details, with its width in the display unit.
DetailsValues detailsOf(const slope& s, bool metric);

// Replaces the copy's segments (and rebuilds its points from them) or its
// points by the rows in use, then takes the details. The rows must have passed
// both checks. A text still as the grid showed it keeps the value it showed.
void storeRows(const GridRows& rows, GridMode mode, bool metric, const DetailsValues& details, slope& copy,
               const ShownValues* shown = nullptr);

// The grid's rows into the copy in the representation the grid showed, before
// it shows the other one: rows shown as points become the copy's points, rows
// shown as segments its segments (the other representation is left as held).
void keepRowsBeforeSwitch(const GridRows& rows, GridMode shownMode, bool metric, slope& copy,
                          const ShownValues* shown = nullptr);

// Drops the segments and keeps the points and the length they give, so that
// the file holds points only.
void dropSegments(slope& s);

}  // namespace slope_edit
