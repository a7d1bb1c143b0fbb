#pragma once
// What the breakpoint importer shows of its day table: the list's titles and
// rows in the chosen units, and the series and labels of each chart.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/inputs/ObservedBreakDay.h"
#include "engine/inputs/ObservedBreakSettings.h"

namespace observed_break_view {

using Row = std::array<std::string, 8>;

Row listTitles(const observed_break::ObservedBreakSettings& s);
std::vector<Row> listRows(const ObservedDayTable& days, const observed_break::ObservedBreakSettings& s);

enum class Chart { Precipitation = 0, Temperatures, Intensities, Solar, DewPoint, WindVelocity };

struct ChartSpec {
    std::string title, xLabel, yLabel, y2Label;
    std::vector<float> x, y1, y2;
    bool sharedRange = false;  // both series on one y range
};

struct ChartChoice {
    std::optional<ChartSpec> chart;
    std::string refusal;  // "No ... data in input files" when the quantity is not included
};

ChartChoice chartFor(Chart chart, const ObservedDayTable& days, const observed_break::ObservedBreakSettings& s);

// A value below -100 takes the mean of the nearest valid values before and after.
std::vector<float> bridgedTemperatures(const std::vector<float>& values);

}  // namespace observed_break_view
