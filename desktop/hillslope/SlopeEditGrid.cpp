/*
 * Turns a slope into the text rows of an editing grid and supplies the grid's row limit, headings
 * and unit conversion. The mode decides whether a row holds a segment's length or a point's
 * distance, each with its steepness in percent. Lengths come from the slope in metres, and feet
 * exist only in the shown text.
 */
#include "desktop/hillslope/SlopeEditGrid.h"

#include <array>
#include "desktop/hillslope/SlopeGridChecks.h"
#include "engine/inputs/Slope.h"
#include "platform/core/Format.h"

namespace slope_edit {

int dataRowCount(GridMode mode) { return mode == GridMode::Segments ? slope::kMaxSegments : slope::kMaxPoints; }

std::string cornerText(GridMode mode) { return mode == GridMode::Segments ? "Segmt" : "Point"; }

std::string distanceHeader(GridMode mode, bool metric) {
    const char* unit = metric ? "(m)" : "(ft)";
    return std::string(mode == GridMode::Segments ? "Length " : "Dist. ") + unit;
}

bool isBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

double toDisplayLength(double metres, bool metric) { return metric ? metres : metres * kFeetPerMetre; }

double toMetres(double shown, bool metric) { return metric ? shown : shown / kFeetPerMetre; }

std::string formatLength(double shown) { return trov::strprintf("%7.3f", shown); }

std::string formatSteepness(double percent) { return trov::strprintf("%5.2f", percent); }

GridRows rowsFromSlope(const slope& s, GridMode mode, bool metric) {
    std::array<float, slope::kMaxPoints> first{}, second{};
    const int held = mode == GridMode::Segments ? s.getSegments(first, second) : s.getPointsPercent(first, second);
    GridRows rows;
    // Stops at the mode's row limit even if the slope reports more entries.
    for (int i = 0; i < held && i < dataRowCount(mode); ++i) {
        const auto at = static_cast<std::size_t>(i);
        rows.push_back({formatLength(toDisplayLength(first[at], metric)), formatSteepness(second[at])});
    }
    return rows;
}

// Works from the shown text, so each switch starts from a value already rounded to three decimals:
// 10.000 m becomes about 32.808 ft. A distance that does not read as a number keeps its text.
void convertLengths(GridRows& rows, bool toMetric) {
    for (GridRow& row : rows) {
        const std::optional<double> shown = readNumber(row.distance);
        if (!shown) continue;
        row.distance = formatLength(toMetric ? *shown / kFeetPerMetre : *shown * kFeetPerMetre);
    }
}

}  // namespace slope_edit
