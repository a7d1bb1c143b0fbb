/*
 * Prepares the editor's chart data and its window title. The profile is sampled first because this
 * sets the elevations that the slope's own points are then read with. Both series are shifted
 * while still in metres and converted to the shown unit last; an end at 0 stays 0 in feet.
 */
#include "desktop/hillslope/slope/SlopeProfileChart.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "desktop/hillslope/slope/SlopeEditGrid.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/inputs/Slope.h"

namespace slope_edit {

namespace {

void toDisplay(std::vector<float>& values, bool metric) {
    for (float& v : values) v = static_cast<float>(toDisplayLength(v, metric));
}

}  // namespace

ProfileSeries profileSeries(slope& s, bool metric) {
    ProfileSeries series;
    std::array<float, kChartPositions> x{}, y{};
    s.computeProfile(kChartPositions, 0, x, y);
    slope::shiftToEndZero(kChartPositions, y);
    series.lineX.assign(x.begin(), x.end());
    series.lineY.assign(y.begin(), y.end());

    std::array<float, slope::kMaxPoints> px{}, py{};
    // The count is capped at the array size because the assigns below copy that many values.
    const int count = std::min(s.getElevationProfile(px, py), slope::kMaxPoints);
    slope::shiftToEndZero(count, py);
    series.pointX.assign(px.begin(), px.begin() + count);
    series.pointY.assign(py.begin(), py.begin() + count);

    for (auto* values : {&series.lineX, &series.lineY, &series.pointX, &series.pointY}) toDisplay(*values, metric);
    const char* unit = metric ? "(m)" : "(ft)";
    series.xLabel = std::string("Distance ") + unit;
    series.yLabel = std::string("Elevation ") + unit;
    return series;
}

std::string editorTitle(const std::string& slopePath, const std::string& slopesFolder) {
    if (slopePath.empty()) return "Slope Profile Editor";
    const std::filesystem::path path(slopePath);
    // When no subfolder is found, the title holds the file name alone.
    const std::string folder = DatabaseManager::subdirUnder(slopesFolder, slopePath).value_or("");
    return "Slope Profile Editor: " + folder + path.stem().string() + path.extension().string();
}

}  // namespace slope_edit
