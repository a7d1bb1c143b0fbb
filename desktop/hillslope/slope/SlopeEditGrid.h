#pragma once
// The slope editor's grid as texts: one row per segment (length, steepness) or
// per profile point (distance, steepness), lengths in metres or feet. The grid
// widget shows these rows; the checks and the storing work on them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ShownValues;
class slope;

namespace slope_edit {

// The editor's own factor between metres and feet.

enum class GridMode { Segments, Points };

// One data row as typed: column 1 (length or distance) and column 2 (steepness %).
struct GridRow {
    std::string distance;
    std::string steepness;
};
using GridRows = std::vector<GridRow>;

// Data rows of the grid (its fixed header row aside).
int dataRowCount(GridMode mode);
std::string cornerText(GridMode mode);
std::string distanceHeader(GridMode mode, bool metric);
inline std::string steepnessHeader() { return "Slope(%)"; }

// A cell that holds nothing but blanks.
bool isBlank(std::string_view text);

// Lengths shown in the grid: metres, or feet when not metric.
double toDisplayLength(double metres, bool metric);
double toMetres(double shown, bool metric);
std::string formatLength(double shown);
std::string formatSteepness(double percent);

// The kinds under which the grid's shown texts are noted (ShownValues): lengths as metres.
enum ShownKind { ShownDistance, ShownSteepness };

// The slope's segments or points as grid rows, lengths in the display unit;
// the texts are noted with the values they show when asked.
GridRows rowsFromSlope(const slope& s, GridMode mode, bool metric, ShownValues* shown = nullptr);

// Converts the length of every row that holds one from the old unit to the
// other; the texts must have passed the number check. A converted text shows
// the value behind the old one.
void convertLengths(GridRows& rows, bool toMetric, ShownValues* shown = nullptr);

}  // namespace slope_edit
