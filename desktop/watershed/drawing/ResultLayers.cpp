/*
 * Holds the fixed settings of the three result layers and turns hillslope results into what the
 * map and legend show. A layer picks its row of settings, whose summary code fetches the value;
 * the value is scaled to the units of the legend's classes and then matched to a class for its
 * label and colour. Nothing is kept between calls.
 */
#include "desktop/watershed/drawing/ResultLayers.h"

#include <array>

#include "desktop/map/drawing/MapLayerLegend1.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "engine/config/session/Configuration.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsHillslope.h"

namespace result_layers {

namespace {

// Rows are found by the number of the Layer value, so they must stay in its order.
constexpr std::array<Spec, kLayerCount> kSpecs = {{
    {10, WsHillslope::kRunoff, HillslopeObject::kRunoffLayer, Configuration::kRunoffLegend, "Runoff (m^3/yr)",
     "Runoff (ft^3/yr)", false},
    {9, WsHillslope::kSedimentYield, HillslopeObject::kSedimentLayer, Configuration::kSedimentLegend,
     "Sediment Yield (t/yr)", "Sediment Yield (ton/yr)", true},
    {8, WsHillslope::kSoilLoss, HillslopeObject::kSoilLossLayer, Configuration::kSoilLossLegend, "Soil Loss (t/yr)",
     "Soil Loss (ton/yr)", true},
}};

constexpr int kWhite = 0xFFFFFF;

}  // namespace

const Spec& spec(Layer layer) { return kSpecs.at(static_cast<size_t>(layer)); }

std::string title(Layer layer, bool metric) { return metric ? spec(layer).metricTitle : spec(layer).englishTitle; }

float legendMaximum(const ProjectNet& watershed, Layer layer, bool metric) {
    if (watershed.hillslopes().empty()) return 0;
    const float largest = watershed.maxHillslopeValue(spec(layer).summaryCode, metric);
    // With metric units 12500 kg gives 12.5 t, while runoff and English values pass unscaled.
    return spec(layer).inThousands && metric ? largest / 1000 : largest;
}

float hillslopeValue(const WsHillslope& hillslope, Layer layer, bool dynamicShading, bool metric) {
    // Equal classes count in the display units; the stored limits are metric.
    const bool units = dynamicShading ? metric : true;
    const float value = hillslope.summaryValue(spec(layer).summaryCode, units);
    // English values are tons already; metric ones are kilograms.
    const bool divide = spec(layer).inThousands && !(dynamicShading && !metric);
    return divide ? value / 1000 : value;
}

// Bounds are inclusive and the first match wins: with classes 0 to 5 and 5 to 10, a value of 5
// takes the first.
ClassMatch classifyValue(const MapLayerLegend1& legend, float value) {
    for (int k = 0; k < legend.getClassCount(); ++k) {
        const float upper = legend.getClassUpper(k), lower = legend.getClassLower(k);
        // Without this skip a class with both bounds negative would match every value.
        if (upper < 0 && lower < 0) continue;
        if (upper >= 0 && value > upper) continue;
        if (lower >= 0 && value < lower) continue;
        return {legend.getClassLabel(k), legend.getClassColour(k)};
    }
    return {"Not defined", kWhite};
}

}  // namespace result_layers
