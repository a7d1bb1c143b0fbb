/*
 * Prepares the soil loss chart from a run's plot file and hands it to the plot. soilLossGraphData
 * reads metric rows, converts each to the units asked for and turns loss into a signed change,
 * then words the two extremes from the converted arrays. applyTo can be called on any result, even
 * an empty one, which sets the captions but no series.
 */
#include "desktop/hillslope/results/SoilLossGraphData.h"

#include "desktop/plotting/GraphPlot.h"
#include "engine/config/text/Units.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Format.h"

namespace {

// How far the loss curve shifts the elevation.
constexpr float kLossScale = 0.1f;

std::string extremeText(float value, float distance, bool metric) {
    return trov::strprintf(metric ? "%.3g kg/m*m at %.3g m" : "%.3g ton/A at %.3g ft", static_cast<double>(value),
                           static_cast<double>(distance));
}

}  // namespace

SoilLossGraphData soilLossGraphData(project& p, bool metric) {
    SoilLossGraphData data;
    std::vector<float> distance, elevation, loss;
    int maxRow = -1, minRow = -1;
    const int n = p.readPlotFile(&distance, &elevation, &loss, maxRow, minRow);
    data.xLabel = metric ? "Distance (m)" : "Distance (ft)";
    data.yLabel = metric ? "Elevation (m)" : "Elevation (ft)";
    data.y2Label = metric ? "Loss(-) or Deposition(+) kg/m^2/yr" : "Loss(-) or Deposition(+) ton/A/yr";
    if (n <= 0) return data;
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const float x = metric ? distance[at] : convertMetersToFeet(distance[at]);
        const float y = metric ? elevation[at] : convertMetersToFeet(elevation[at]);
        const float l = kgPerM2ForDisplay(loss[at], metric);
        data.distance.push_back(x);
        data.elevation.push_back(y);
        // A loss of 2 at elevation 10 gives 9.8 here and -2 in change, so loss dips below the
        // profile and deposition rises above it.
        data.shifted.push_back(y - kLossScale * l);
        data.change.push_back(-l);
    }
    // A row number outside the data, such as the initial -1, leaves that extreme's text empty.
    const auto inRange = [n](int row) { return row >= 0 && row < n; };
    if (inRange(maxRow)) {
        const auto at = static_cast<std::size_t>(maxRow);
        data.detachmentText = extremeText(-data.change[at], data.distance[at], metric);
    }
    if (inRange(minRow)) {
        const auto at = static_cast<std::size_t>(minRow);
        const float deposition = data.change[at];
        // A negative change is still loss, so there is no deposition to name.
        data.depositionText = deposition >= 0 ? extremeText(deposition, data.distance[at], metric) : " ";
    }
    return data;
}

void SoilLossGraphData::applyTo(GraphPlot& chart) const {
    chart.setTitle("Soil Loss Graph");
    chart.setXLabel(xLabel);
    chart.setYLabel(yLabel);
    chart.setY2Label(y2Label);
    chart.setPlotStyle(1, GraphPlot::kLines);
    if (empty()) return;
    chart.setSeries(1, distance, elevation);
    chart.setSeries(2, distance, change);
    chart.setSeries(3, distance, shifted);
}
