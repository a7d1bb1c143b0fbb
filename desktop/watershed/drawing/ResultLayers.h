#pragma once
// The three result layers of the watershed map (runoff, sediment yield, soil
// loss): their codes and titles, the value a hillslope shows in the units its
// legend's classes are in, the legend's maximum, and the class a value falls in.

#include <string>

class MapLayerLegend1;
class ProjectNet;
class WsHillslope;

namespace result_layers {

enum Layer { Runoff = 0, Sediment = 1, SoilLoss = 2 };
inline constexpr int kLayerCount = 3;

struct Spec {
    int routingCode;   // the document's code of the command
    int summaryCode;   // WsHillslope::summaryValue
    int fillCode;      // HillslopeObject::setFillLayer
    int legendLayer;   // MapLayerLegend1's layer index
    const char* metricTitle;
    const char* englishTitle;
    // Kilograms (metric) shown as tonnes.
    bool inThousands;
};

const Spec& spec(Layer layer);
std::string title(Layer layer, bool metric);

// The largest hillslope value, in the legend's display units; 0 without hillslopes.
float legendMaximum(const ProjectNet& watershed, Layer layer, bool metric);
// A hillslope's value in the units of the legend's classes: display units for
// equal classes (dynamic shading), metric for the stored limits.
float hillslopeValue(const WsHillslope& hillslope, Layer layer, bool dynamicShading, bool metric);

struct ClassMatch {
    std::string label;
    int colour;  // 0x00BBGGRR
};
// The first class whose bounds hold the value (a negative bound is open);
// white and "Not defined" when none does.
ClassMatch classifyValue(const MapLayerLegend1& legend, float value);

}  // namespace result_layers
