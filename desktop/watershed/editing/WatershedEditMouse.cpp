// The map's mouse buttons and keys: each event goes to the tools in their
// order, the first that takes it ends it; what no tool takes is hover and
// selection. Scrolling and deleting by key.

#include <QScrollArea>
#include <QScrollBar>

#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/editing/WatershedEditController.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/elements/ElementCommands.h"
#include "engine/projects/watershed/WsImpoundment.h"
#include "platform/core/Reporter.h"

namespace {

// The comparison is exact: left held together with another button is not plain. Shift and Ctrl
// rule it out too, while Alt does not.
bool isPlainLeft(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    return buttons == Qt::LeftButton && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
}

}  // namespace

// ---- move ----

void WatershedEditController::mouseMove(QPoint p, Qt::MouseButtons, Qt::KeyboardModifiers) {
    // Until the redraw after an edit is done, moves are dropped whole, so cursorMapPoint_ keeps
    // its last value as well.
    if (view_.redrawHint() == MapWindow::RedrawAfterEdit) return;
    const double zoom = context_.state().zoom();
    // Set before any tool can end the event, so the map point stays current during drags too. The
    // cast cuts off the fraction: x 301 at zoom 2 gives 150.
    cursorMapPoint_ = QPoint(static_cast<int>(p.x() / zoom), static_cast<int>(p.y() / zoom));

    if (vertices_.mouseMove(p)) return;
    // Waiting for a first point only changes the cursor. Unless the measure tool swallows the
    // move, it goes on down the chain and hover still works.
    if (add_.addChannelPending() || measure_.waitsForPoint()) {
        context_.setCursor(Qt::CrossCursor);
        if (measure_.swallowsMove()) return;
    }
    if (add_.moveBand(true, p)) return;
    if (measure_.drawing()) return measure_.moveRubber(p);
    if (add_.moveBand(false, p)) return;
    if (select_.mouseMove(p)) return;
    if (handles_.mouseMove(p)) return;
    hover(p);
}

// ---- left button ----

void WatershedEditController::leftButtonDown(QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    const bool plain = isPlainLeft(buttons, modifiers);
    if (vertices_.press(p)) return;
    // A click that ends a band is tried before one that begins a new one, with a running
    // measurement in between. Otherwise the closing click of one gesture could be taken as the
    // opening click of the next.
    if (plain && add_.finishClick(p)) return;
    if (measure_.drawing() && measure_.press(p, plain)) return;
    if (plain && add_.startClick(p)) return;
    if (measure_.waitsForPoint() && measure_.press(p, plain)) return;
    select_.select(p, true);
    // The selection is made first, so the grabs work with the element just clicked. A handle wins
    // over the body: the element is grabbed for moving only when no handle was taken.
    if (!handles_.grab(p)) select_.grab(p, plain);
    context_.updateLayout(false);
}

void WatershedEditController::leftButtonUp(QPoint p) {
    if (vertices_.release()) return;
    if (handles_.release(p)) return;
    if (select_.release(p)) return;
    // No tool had a drag to end, so this was a plain click, and the cursor goes back to the hand
    // over a selection.
    if (!context_.captured() && context_.selected()) context_.setCursor(Qt::PointingHandCursor);
}

void WatershedEditController::leftDoubleClick(QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    if (vertices_.doubleClick(p, cursorMapPoint_)) return;
    if (measureMode()) {
        // The first click of the double click fixed the point already.
        if (measureActive() && p != measure().previous()) leftButtonDown(p, buttons, modifiers);
        return measure_.finish(p);
    }
    // Finds afresh what lies at this point, because the flags tested below may date from an
    // earlier move.
    elementAt(p);
    decorationsHover(p);
    if (hoverHillslope_) forward(element_cmd::HillslopeViewEdit);
    if (hoverChannel_ && hoveredChannel_) forward(element_cmd::ChannelViewEdit);
    if (hoverImpoundment_ && hoveredImpoundment_) {
        // The element keeps its record's key; the record is found by the name of that key.
        const std::string& key = hoveredImpoundment_->definition();
        const std::optional<std::string> name = WsImpoundment::definitionName(key);
        // A name that is present but empty counts as not found, as in
        // CWaterView::editImpoundmentRecord.
        if (!name || name->empty()) trov::showInfoBox(key, "Impoundmet record not found");
    }
    if (hoverClimateIcon_) {
        context_.setCursor(Qt::PointingHandCursor);
        forward(element_cmd::ClimateViewEdit);
    }
    if (hoverCompass_) {
        context_.setCursor(Qt::PointingHandCursor);
        forward(element_cmd::SetDirection);
    }
}

// ---- right button ----

void WatershedEditController::rightButtonDown(QPoint p) {
    // Selecting comes before everything else, because the menu's enabling and its commands work on
    // the selected element.
    select_.select(p, false);
    // A right click during a drag cancels it: each tool that can hold the mouse drops its gesture
    // before the capture is given up.
    if (context_.captured()) {
        vertices_.abandon();
        handles_.abandon();
        select_.abandon();
        context_.setCaptured(false);
        context_.repaint();
    }
    elementAt(p);
    decorationsHover(p);
    context_.updateLayout(true);
    // Kept in device pixels; buildContextMenu and forward divide it by the zoom when they need a
    // map point.
    contextPoint_ = p;
}

// ---- keys ----

void WatershedEditController::keyDown(int key) {
    QScrollBar* h = view_.scrollArea()->horizontalScrollBar();
    QScrollBar* v = view_.scrollArea()->verticalScrollBar();
    switch (key) {
        case Qt::Key_PageUp: v->triggerAction(QAbstractSlider::SliderPageStepSub); break;
        case Qt::Key_PageDown: v->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
        // Home and End move both bars, to the top left and bottom right corners of the map, not
        // just along one axis.
        case Qt::Key_Home: h->setValue(h->minimum()); v->setValue(v->minimum()); break;
        case Qt::Key_End: h->setValue(h->maximum()); v->setValue(v->maximum()); break;
        case Qt::Key_Left: h->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        case Qt::Key_Right: h->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case Qt::Key_Up: v->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        case Qt::Key_Down: v->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        case Qt::Key_Delete: view_.deleteSelectedObject(); break;
        default: break;
    }
}
