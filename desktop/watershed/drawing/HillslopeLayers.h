#pragma once
// The layers on the watershed map's hillslopes: management and soil sections,
// the erosion output shading and the three result layers (runoff, sediment,
// soil loss) with their legends in the side panel; and the hillslopes'
// display modes (rectangles, polygons, points).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "desktop/watershed/state/LabelsAndGrids.h"
#include "desktop/watershed/state/WatershedMapState.h"

class HillslopeObject;
class MapLayerLegend1;
class MapWindow;

// The hillslopes' objects of the map, in list order.
std::vector<HillslopeObject*> hillslopeObjectsOf(const WatershedMapState& state);

class HillslopeLayers {
public:
    // `labels` turn to the legend data when a result layer comes on.
    HillslopeLayers(MapWindow& window, WatershedMapState& state, map_view::LabelOptions& labels);
    ~HillslopeLayers();

    void toggleManagementLayer();
    void toggleSoilLayer();
    void clearLayers();
    void toggleErosionLayer();
    void toggleSoilLossLegend();
    void toggleSedimentLegend();
    void toggleRunoffLegend();
    // The result layer shown is built again from the current results.
    void refreshResultLayer();
    // The result layer shown is taken off and built again, in the units now chosen.
    void rebuildResultLayer();
    // Every hillslope in the mode; a change to polygons over a section layer may ask first.
    void setHillslopeViews(int mode);
    // The toolbar's polygon mode: polygons, or back to the mode last chosen.
    void togglePolygonMode();
    // The mode Polygon Mode goes back to.
    void setLastNonPolygonMode(int mode) { lastNonPolygonMode_ = mode; }
    int hillslopeViewMode() const { return hillslopeViewMode_; }
    void setHillslopeViewMode(int mode) { hillslopeViewMode_ = mode; }

    bool isResultLayerOn(int layer) const { return resultLayerOn_.at(static_cast<size_t>(layer)); }
    bool anyResultLayerOn() const { return resultLayerOn_[0] || resultLayerOn_[1] || resultLayerOn_[2]; }
    // The soil loss layer is off, as a label choice leaves it.
    void dropSoilLossLayer();
    const MapLayerLegend1& resultLegend(int layer) const { return *legends_.at(static_cast<size_t>(layer)); }

private:
    using ShownLayer = WatershedMapState::Layer;
    void setFillLayerOfHillslopes(int fillCode);
    void switchResultLayersOff();
    void toggleResultLayer(int layer);
    void showSectionLayer(ShownLayer layer);

    MapWindow& window_;
    WatershedMapState& state_;
    map_view::LabelOptions& labels_;
    std::array<std::unique_ptr<MapLayerLegend1>, 3> legends_;  // runoff, sediment, soil loss
    std::array<bool, 3> resultLayerOn_{};                       // runoff, sediment, soil loss
    int hillslopeViewMode_ = 0;
    int lastNonPolygonMode_ = 0;
};
