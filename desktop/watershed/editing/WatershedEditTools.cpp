// Zooming the map: the zoom steps, kept in the profile, given to the view and
// to the outlines of the hillslopes.

#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/state/ZoomSteps.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

void WatershedEditController::applyZoom(float zoom) {
    // Without a configuration the zoom still changes on screen; it is just not remembered in the
    // profile.
    if (gConfiguration) {
        gConfiguration->setZoomLevel(zoom);
        gConfiguration->markProfileChanged();
    }
    view_.setZoom(zoom);
    // Read only after the view has taken the new zoom, so that the objects get the scale belonging
    // to it and not the previous one.
    const float metresPerPixel = context_.state().metresPerPixel();
    for (const auto& o : context_.state().objects()) {
        o->setMetresPerPixel(metresPerPixel);
        // An outline keeps a zoom of its own, so each hillslope needs it besides the scale.
        if (auto* h = dynamic_cast<HillslopeObject*>(o.get())) h->polygon().setZoom(zoom);
    }
    context_.fitOverlay();
    context_.repaint();
}

void WatershedEditController::zoomIn() {
    // No value means there is no larger step; the zoom then stays and a box says so.
    if (const auto z = map_zoom::zoomIn(context_.state().zoom()))
        applyZoom(*z);
    else
        trov::showInfoBox(map_zoom::kCaption, map_zoom::kLargestText);
}

void WatershedEditController::zoomOut() {
    if (const auto z = map_zoom::zoomOut(context_.state().zoom()))
        applyZoom(*z);
    else
        trov::showInfoBox(map_zoom::kCaption, map_zoom::kSmallestText);
}

// Goes to zoom 1, not back one step: from 4 it lands on 1 whatever came before.
void WatershedEditController::undoZoom() { applyZoom(1.0f); }
