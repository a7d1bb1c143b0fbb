/*
 * Colours the hillslopes by one layer at a time and keeps the side panel's legend in step with it.
 * The result layers are flags in resultLayerOn_, while the section layers and the erosion output
 * are the layer in state_; switching on one kind turns the other off. For result and section
 * layers the path is the same: set fill layer and value on the hillslopes, fill the legend if
 * there is a side panel, then have the window redraw the map. Changes of view mode go through
 * setHillslopeViews, which may ask the user first.
 */
#include "desktop/watershed/drawing/HillslopeLayers.h"

#include <QDialog>

#include "desktop/common/CAskOptionDialog.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/drawing/MapLayerLegend1.h"
#include "desktop/map/drawing/MapLegendPanel.h"
#include "desktop/watershed/MapWindow.h"
#include "desktop/watershed/drawing/ResultLayers.h"
#include "desktop/watershed/panel/SidePanel.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsHillslope.h"

namespace {

constexpr int kWarnShapeChange = 2;

// A section's colour is red << 16 | green << 8 | blue; the map's layer values
// and legend rows are colour references, blue << 16 | green << 8 | red.
unsigned colourRefOf(int rgb) {
    const auto c = static_cast<unsigned>(rgb);
    // Red and blue change places and green stays: 0xFF8000 becomes 0x0080FF.
    return (c >> 16 & 0xFFu) | (c & 0xFF00u) | (c & 0xFFu) << 16;
}
constexpr const char* kShapeQuestion =
    "Multi-Layer legends of Management and Soil, and Shading legend can only be shown in "
    "Rectangular mode. Changing to Polygon mode will make some legends invisible.\n"
    "Do you want to continue anyway?";

}  // namespace

// Objects without a hillslope are left out, so callers can use getHillslope() without a test. The
// pointers belong to the state's objects and are good only while those exist.
std::vector<HillslopeObject*> hillslopeObjectsOf(const WatershedMapState& state) {
    std::vector<HillslopeObject*> found;
    for (const auto& o : state.objects())
        if (auto* h = dynamic_cast<HillslopeObject*>(o.get()); h && h->getHillslope()) found.push_back(h);
    return found;
}

// legends_ is indexed by the layer number, so its entries must stand in the order of the Layer
// values.
HillslopeLayers::HillslopeLayers(MapWindow& window, WatershedMapState& state, map_view::LabelOptions& labels)
    : window_(window),
      state_(state),
      labels_(labels),
      legends_{std::make_unique<MapLayerLegend1>(result_layers::spec(result_layers::Runoff).legendLayer),
               std::make_unique<MapLayerLegend1>(result_layers::spec(result_layers::Sediment).legendLayer),
               std::make_unique<MapLayerLegend1>(result_layers::spec(result_layers::SoilLoss).legendLayer)} {}

HillslopeLayers::~HillslopeLayers() = default;

void HillslopeLayers::setFillLayerOfHillslopes(int fillCode) {
    for (HillslopeObject* h : hillslopeObjectsOf(state_)) h->setFillLayer(fillCode);
}

void HillslopeLayers::switchResultLayersOff() { resultLayerOn_ = {}; }

// Clears the flag alone; fills and legend stay, and the next soil loss toggle switches the layer
// on.
void HillslopeLayers::dropSoilLossLayer() { resultLayerOn_[result_layers::SoilLoss] = false; }

void HillslopeLayers::toggleResultLayer(int layer) {
    using namespace result_layers;
    const auto which = static_cast<Layer>(layer);
    const bool metric = window_.isMetric();
    // A reference into the flags, so setting it below changes the stored state; at() throws for a
    // number outside the layers.
    bool& on = resultLayerOn_.at(static_cast<size_t>(layer));
    SidePanel* layout = window_.getLayoutView();
    if (on) {
        if (layout) layout->clearLegend();
        on = false;
        setFillLayerOfHillslopes(HillslopeObject::kNoLayer);
        window_.repaintMap();
        return;
    }
    labels_.showResults();
    // Has to come before on is set: on refers to one of these flags, and clearing them afterwards
    // would switch the new layer off again.
    switchResultLayersOff();
    on = true;
    state_.setLayer(ShownLayer::None);
    if (layout) {
        layout->setMetric(metric);
        layout->clearLegend();
        layout->showLegendPane(false);
    }
    const ProjectNet* net = window_.getProject();
    const float maximum = net ? legendMaximum(*net, which, metric) : 0.0f;
    MapLayerLegend1& legend = *legends_.at(static_cast<size_t>(layer));
    // The classes are built even without a side panel, since they also give the map its colours.
    // The loop below reads them, so this must come first.
    legend.buildClasses(layout, maximum);
    for (HillslopeObject* h : hillslopeObjectsOf(state_)) {
        const float value = hillslopeValue(*h->getHillslope(), which, legend.isDynamicShading(), metric);
        h->setFillLayer(spec(which).fillCode);
        h->setLayerValue(result_layers::classifyValue(legend, value).colour);
    }
    if (layout) {
        layout->showLegendPane(true);
        layout->setLegendTitle(title(which, metric));
    }
    window_.repaintMap();
}

void HillslopeLayers::toggleRunoffLegend() { toggleResultLayer(result_layers::Runoff); }
void HillslopeLayers::toggleSedimentLegend() { toggleResultLayer(result_layers::Sediment); }
void HillslopeLayers::toggleSoilLossLegend() { toggleResultLayer(result_layers::SoilLoss); }

// Clearing the flag by hand sends toggleResultLayer into its switching-on branch, which works out
// the maximum, the classes and the values afresh. Nothing happens when no result layer is on.
void HillslopeLayers::refreshResultLayer() {
    for (int layer : {result_layers::Runoff, result_layers::Sediment, result_layers::SoilLoss}) {
        if (!resultLayerOn_.at(static_cast<size_t>(layer))) continue;
        // Off, then on again with the current results.
        resultLayerOn_.at(static_cast<size_t>(layer)) = false;
        toggleResultLayer(layer);
        break;
    }
}

// The first toggle clears legend and fills; the second reads isMetric again and builds both anew.
// At most one result layer is on, so the loop stops at the first found.
void HillslopeLayers::rebuildResultLayer() {
    for (int layer : {result_layers::Runoff, result_layers::Sediment, result_layers::SoilLoss}) {
        if (!resultLayerOn_.at(static_cast<size_t>(layer))) continue;
        // Off, then built again in the new units.
        toggleResultLayer(layer);
        toggleResultLayer(layer);
        break;
    }
}

void HillslopeLayers::showSectionLayer(ShownLayer layer) {
    const bool management = layer == ShownLayer::Management;
    SidePanel* layout = window_.getLayoutView();
    setFillLayerOfHillslopes(HillslopeObject::kNoLayer);
    switchResultLayersOff();
    if (!management && layout) {
        layout->clearLegend();
        layout->showLegendPane(false);
    }
    // Choosing the layer already shown switches it off; the fills were cleared above, so only the
    // state and the legend are left to reset.
    if (state_.layer() == layer) {
        state_.setLayer(ShownLayer::None);
        // No layer is left for its legend to explain.
        if (layout) {
            layout->clearLegend();
            layout->showLegendPane(false);
        }
        window_.repaintMap();
        return;
    }
    state_.setLayer(layer);
    const auto sectionsOf = [management](const project& p) -> const BreakList& {
        return management ? p.managementBreaks() : p.soilBreaks();
    };
    int sections = 0;
    for (HillslopeObject* h : hillslopeObjectsOf(state_)) {
        h->setFillLayer(management ? HillslopeObject::kManagementLayer : HillslopeObject::kSoilLayer);
        // A hillslope without sections keeps the colour it had.
        if (const project* p = h->getHillslope()->getProject(); p && !sectionsOf(*p).empty()) {
            // Only the first section colours the hillslope through this value; front() needs the
            // test for an empty list above.
            h->setLayerValue(static_cast<int>(colourRefOf(sectionsOf(*p).front()->color())));
            sections += static_cast<int>(sectionsOf(*p).size());
        }
    }
    if (layout) {
        // Rows of an earlier legend would count as listed already and keep a section out.
        layout->clearLegend();
        // An upper limit that counts repeated sections too: three hillslopes of two sections each
        // give 1 + 6 = 7 rows. The filling starts at row 1.
        layout->setGridRowCount(1 + sections);
        int rows = 1;
        for (HillslopeObject* h : hillslopeObjectsOf(state_))
            if (const project* p = h->getHillslope()->getProject())
                for (const auto& section : sectionsOf(*p))
                    if (layout->selectLegendRow(rows, colourRefOf(section->color()), section->name(), true))
                        ++rows;
        // Cuts the grid to the rows used. rows moved on only when selectLegendRow took a section,
        // so two accepted out of six leave 3 rows.
        layout->setGridRowCount(rows);
        layout->showLegendPane(true);
        layout->setLegendTitle(management ? "Managements" : "Soils");
        layout->redrawGrid();
    }
    window_.repaintMap();
}

void HillslopeLayers::toggleManagementLayer() { showSectionLayer(ShownLayer::Management); }
void HillslopeLayers::toggleSoilLayer() { showSectionLayer(ShownLayer::Soil); }

// Choosing it again goes back to no layer. Fills and result flags are cleared in both directions.
void HillslopeLayers::toggleErosionLayer() {
    setFillLayerOfHillslopes(HillslopeObject::kNoLayer);
    switchResultLayersOff();
    state_.setLayer(state_.layer() == ShownLayer::ErosionOutput ? ShownLayer::None : ShownLayer::ErosionOutput);
    window_.repaintMap();
}

void HillslopeLayers::clearLayers() {
    state_.setLayer(ShownLayer::None);
    setFillLayerOfHillslopes(HillslopeObject::kNoLayer);
    switchResultLayersOff();
    // No layer is left for a legend to explain.
    if (SidePanel* layout = window_.getLayoutView()) {
        layout->clearLegend();
        layout->showLegendPane(false);
    }
    window_.repaintMap();
}

void HillslopeLayers::setHillslopeViews(int mode) {
    // Asks only on the way from rectangles to polygons with a layer in state_. Result layers set
    // that to None, so they raise no question.
    if (hillslopeViewMode_ == HillslopeObject::kRectangle && state_.layer() != ShownLayer::None &&
        mode == HillslopeObject::kPolygon) {
        bool warn = false;
        // Without a configuration warn stays false and the change goes ahead unasked.
        if (gConfiguration) gConfiguration->getOptionFlag(kWarnShapeChange, warn);
        if (warn) {
            CAskOptionDialog ask(kWarnShapeChange, kShapeQuestion, "I know that. Don't ask again!", &window_.viewWidget());
            // Nothing has been stored yet, so a refusal leaves the mode and the objects as they
            // were.
            if (ask.exec() != QDialog::Accepted) return;
        }
    }
    hillslopeViewMode_ = mode;
    const std::vector<HillslopeObject*> hills = hillslopeObjectsOf(state_);
    for (HillslopeObject* h : hills)
        if (h->getViewMode() != mode) h->setViewMode(mode);
    // With no hillslopes to change, the mode falls back to rectangles whatever was asked for, and
    // no redraw is needed.
    if (hills.empty())
        hillslopeViewMode_ = HillslopeObject::kRectangle;
    else
        window_.repaintMap();
}

void HillslopeLayers::togglePolygonMode() {
    // Goes through setHillslopeViews, so the user can still refuse the switch to polygons.
    setHillslopeViews(hillslopeViewMode_ == HillslopeObject::kPolygon ? lastNonPolygonMode_ : HillslopeObject::kPolygon);
}
