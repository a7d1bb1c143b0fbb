// Measuring distances and areas, scaling the map from two clicks, and zooming.

#include <QAction>

#include "desktop/common/CSectLenDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/FeetMeters.h"
#include "desktop/map/HillslopeObject.h"
#include "desktop/watershed/CWaterView.h"
#include "desktop/watershed/MapEditController.h"
#include "desktop/watershed/MapFeedbackOverlay.h"
#include "desktop/watershed/MapZoom.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

namespace {
// Measures distances, sets the map's scale from two clicks and changes the zoom. Measuring and
// scaling share one measure object and one press handler, measureDown, in which the pending flags
// decide whether a click begins, extends or ends something. Both end by clearing their flags
// before a dialog opens. Every zoom change goes through applyZoom, which carries the new factor to
// the configuration, the view, the objects and the overlay.
constexpr float kLongestScale = 10000;
}  // namespace

// ---- measuring ----

void MapEditController::toggleMeasure() {
    if (measureMode_) {
        measureMode_ = measureActive_ = false;
        captured_ = false;
        updateOverlay();
    } else {
        measureMode_ = true;
    }
    // Reset in both directions, so that no points of an earlier measure survive into the next one.
    measure_.reset();
    showMeasureState();
}

void MapEditController::showMeasureState() const {
    // The frame names each command's entry after its id.
    if (QWidget* frame = view_.window())
        if (auto* entry = frame->findChild<QAction*>(QStringLiteral("command%1").arg(cmd::Measure)))
            if (entry->isCheckable()) entry->setChecked(measureMode_);
}

// Returns true when the click was used up; on false leftButtonDown goes on to selection.
bool MapEditController::measureDown(QPoint p, bool plain) {
    if (!plain) return false;
    if (measureActive_) {
        // The point is moved to the click before it is fixed, so the fixed point is right even if
        // no move event came in between.
        measure_.moveTo(p, transform(), view_.metric_);
        measure_.fix(transform());
        setCursor(measure_.closesAt(p) ? Qt::SizeAllCursor : Qt::CrossCursor);
        return true;
    }
    if (scaleSecondPending_) {
        secondScalePoint(p);
        return true;
    }
    captured_ = true;
    // The rubber line takes the place of the label.
    clearHoverLabel();
    if (scaleFirstPending_) {
        // The first flag stays set as well; secondScalePoint clears both together.
        scaleSecondPending_ = true;
    } else {
        measureActive_ = true;
    }
    measure_.begin(p);
    return true;
}

void MapEditController::measureMove(QPoint p) {
    const std::string text = measure_.moveTo(p, transform(), view_.metric_);
    // Only a running measure can show the closing cursor; scaling shares this method but has just
    // two points.
    setCursor(measureActive_ && measure_.closesAt(p) ? Qt::SizeAllCursor : Qt::CrossCursor);
    setStatus(text);
    updateOverlay();
}

void MapEditController::finishMeasure(QPoint p) {
    captured_ = false;
    // The modes end before the message box opens, so moves handled while it is open can't extend
    // the measure.
    measureMode_ = measureActive_ = false;
    const std::string text = measure_.finish(p, view_.metresPerPixel_, view_.metric_);
    showMeasureState();
    trov::showInfoBox("Distance Measure", text);
    repaint();
    setStatus("");
}

// ---- scale ----

void MapEditController::scaleMap() {
    scaleFirstPending_ = true;
    setStatus(kFirstPoint);
    trov::showInfoBox("Set Distance Scale", "Click two points on watershed window");
}

void MapEditController::secondScalePoint(QPoint p) {
    captured_ = false;
    scaleFirstPending_ = scaleSecondPending_ = false;
    // The distance runs from the first click, kept by the measure, to this one, and is taken in
    // metres. The dialog shows it in feet when the view is not metric: 100 m appears as about 328.
    const float measured = static_cast<float>(
        map_measure::segmentLength(measure_.previous(), p, view_.zoom_, view_.metresPerPixel_));
    const bool metric = view_.metric_;
    CSectLenDlg dialog(metric ? 0 : 1, &view_);
    dialog.setTitle("Change Distance Scale");
    dialog.setLength(metric ? measured : metersToFeet(measured), kLongestScale, "Limited to 10000m");
    if (dialog.exec() == QDialog::Accepted && dialog.getLength() != measured) {
        view_.rescaleMap(measured, dialog.getLength());
        // The scale is saved with the watershed: closing without saving asks.
        markChanged();
        // With hint 4 mouse moves are ignored until the map is drawn at the new scale.
        view_.requestRedraw(4);
    }
    setStatus(kHelpText);
    repaint();
}

// ---- zoom ----

void MapEditController::applyZoom(float zoom) {
    if (gConfiguration) {
        gConfiguration->setZoomLevel(zoom);
        gConfiguration->markProfileChanged();
    }
    // The view goes first, because the loop reads its metres per pixel and the overlay takes the
    // size of its map widget.
    view_.setZoom(zoom);
    for (const auto& o : view_.objects_) {
        o->setMetresPerPixel(view_.metresPerPixel_);
        if (auto* h = dynamic_cast<HillslopeObject*>(o.get())) h->polygon().setZoom(zoom);
    }
    if (overlay_) overlay_->resize(view_.mapWidget()->size());
    repaint();
}

void MapEditController::zoomIn() {
    // An empty result means the limit is reached: the zoom stays and a message says so.
    if (const auto z = map_zoom::zoomIn(view_.zoom_))
        applyZoom(*z);
    else
        trov::showInfoBox(map_zoom::kCaption, map_zoom::kLargestText);
}

void MapEditController::zoomOut() {
    if (const auto z = map_zoom::zoomOut(view_.zoom_))
        applyZoom(*z);
    else
        trov::showInfoBox(map_zoom::kCaption, map_zoom::kSmallestText);
}

// Goes back to a factor of 1, not to the zoom used before.
void MapEditController::undoZoom() { applyZoom(1.0f); }
