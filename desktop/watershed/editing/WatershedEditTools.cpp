// Zooming the map: the zoom steps, kept in the profile, given to the view and
// to the outlines of the hillslopes.

#include "desktop/map/HillslopeObject.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/editing/ZoomSteps.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

void WatershedEditController::applyZoom(float zoom) {
    if (gConfiguration) {
        gConfiguration->setZoomLevel(zoom);
        gConfiguration->markProfileChanged();
    }
    view_.setZoom(zoom);
    const float metresPerPixel = view_.getMetresPerPixel();
    for (const auto& o : view_.objects()) {
        o->setMetresPerPixel(metresPerPixel);
        if (auto* h = dynamic_cast<HillslopeObject*>(o.get())) h->polygon().setZoom(zoom);
    }
    context_.fitOverlay();
    context_.repaint();
}

void WatershedEditController::zoomIn() {
    if (const auto z = map_zoom::zoomIn(view_.getZoom()))
        applyZoom(*z);
    else
        trov::showInfoBox(map_zoom::kCaption, map_zoom::kLargestText);
}

void WatershedEditController::zoomOut() {
    if (const auto z = map_zoom::zoomOut(view_.getZoom()))
        applyZoom(*z);
    else
        trov::showInfoBox(map_zoom::kCaption, map_zoom::kSmallestText);
}

void WatershedEditController::undoZoom() { applyZoom(1.0f); }
