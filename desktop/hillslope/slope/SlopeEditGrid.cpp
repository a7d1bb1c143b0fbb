/*
 * Turns a slope's segments or points into grid texts and converts those texts between metres and
 * feet. rowsFromSlope formats the stored values and can note each text together with the float
 * behind it. convertLengths rewrites the texts and carries the noted float over to the new text,
 * so that rounding to the shown decimals does not build up when the unit is changed back and
 * forth.
 */
#include "desktop/hillslope/slope/SlopeEditGrid.h"

#include <array>
#include "desktop/common/Units.h"
#include "desktop/hillslope/slope/SlopeGridChecks.h"
#include "desktop/hillslope/fields/ShownValues.h"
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

double toDisplayLength(double metres, bool metric) { return metric ? metres : units::toFeet(metres); }

double toMetres(double shown, bool metric) { return metric ? shown : units::toMetres(shown); }

// Pads to seven characters, so 5 becomes "  5.000"; readNumber drops such leading blanks again.
std::string formatLength(double shown) { return trov::strprintf("%7.3f", shown); }

std::string formatSteepness(double percent) { return trov::strprintf("%5.2f", percent); }

GridRows rowsFromSlope(const slope& s, GridMode mode, bool metric, ShownValues* shown) {
    std::array<float, slope::kMaxPoints> first{}, second{};
    const int held = mode == GridMode::Segments ? s.getSegments(first, second) : s.getPointsPercent(first, second);
    GridRows rows;
    for (int i = 0; i < held && i < dataRowCount(mode); ++i) {
        const auto at = static_cast<std::size_t>(i);
        rows.push_back({formatLength(toDisplayLength(first[at], metric)), formatSteepness(second[at])});
        if (!shown) continue;
        // The flag tells whether the text is in feet. A steepness reads the same in both units, so
        // it is noted with false whatever the unit.
        shown->note(ShownDistance, !metric, rows.back().distance, first[at]);
        shown->note(ShownSteepness, false, rows.back().steepness, second[at]);
    }
    return rows;
}

void convertLengths(GridRows& rows, bool toMetric, ShownValues* shown) {
    for (GridRow& row : rows) {
        const std::optional<double> number = readNumber(row.distance);
        if (!number) continue;
        const std::string before = row.distance;
        row.distance = formatLength(toMetric ? units::toMetres(*number) : units::toFeet(*number));
        if (!shown) continue;
        // The old text is in feet exactly when toMetric is true, so it is looked up under that
        // flag; metres parsed from the text are only the fallback.
        const auto metres = static_cast<float>(toMetres(*number, !toMetric));
        shown->note(ShownDistance, !toMetric, row.distance, shown->storedOr(ShownDistance, toMetric, before, metres));
    }
}

}  // namespace slope_edit
