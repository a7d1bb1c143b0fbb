// The map's mouse buttons and keys: selection, the drags of the outlet and of
// handles, outline vertices, the two clicks of a new element, and scrolling.

#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

#include "desktop/map/CChannelObject.h"
#include "desktop/map/HillslopeObject.h"
#include "desktop/map/MapObject.h"
#include "desktop/map/MapSurface.h"
#include "desktop/watershed/CWaterDoc.h"
#include "desktop/watershed/CWaterView.h"
#include "desktop/watershed/ChannelLengthMatch.h"
#include "desktop/watershed/MapEditController.h"
#include "desktop/watershed/MapFeedbackOverlay.h"
#include "desktop/watershed/ElementCommands.h"
#include "engine/projects/watershed/WsImpoundment.h"
#include "platform/core/Reporter.h"

namespace {


// Turns the map's mouse events and scroll keys into edits, with the flags of the controller
// deciding what each event means. A left press tries its meanings in a fixed order: an outline
// vertex, the second click of a new element, measuring or scaling, the first click of a new
// element, and last selection and grabbing. Moves only preview a handle or outlet drag as an
// offset, and the release applies it to the object. Outline vertices are the exception, as they
// change during the move and are backed by a saved copy that a right click restores.
bool isPlainLeft(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    return buttons == Qt::LeftButton && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
}

}  // namespace

// ---- move ----

void MapEditController::mouseMove(QPoint p, Qt::MouseButtons, Qt::KeyboardModifiers) {
    // Hint 4 is requested at the end of a handle or vertex drag. Until that redraw is done, moves
    // are dropped so that nothing is hovered or dragged against the old picture.
    if (view_.redrawHint() == 4) return;
    const double zoom = view_.zoom_;
    // Undoes the zoom and truncates to whole pixels: at zoom 2 the device point (301, 90) becomes
    // (150, 45). leftDoubleClick later places a new vertex at this stored point.
    cursorMapPoint_ = QPoint(static_cast<int>(p.x() / zoom), static_cast<int>(p.y() / zoom));
    cursorWorld_ = toMetres(p);

    // Vertex editing comes before all other modes and returns even when the cursor is outside the
    // visible area, so no hover or rubber band runs during it.
    if (HillslopeObject* h = selectedPolygon(); h && h->polygon().getEditMode() == CHillPolygon::kEditing) {
        h->setLengthFromPolygonArea();
        setCursor(Qt::SizeAllCursor);
        if (clientRect().contains(p)) {
            const QPoint m = transform().toMap(p);
            CHillPolygon& outline = h->polygon();
            const QPoint vertex = outline.getSelectedVertex();
            // The vertex is replaced only when the test of the new place returns 0; otherwise the
            // outline stays as it was and the next move tries again.
            if (outline.testVertexMove(m.x(), m.y(), true) == 0 &&
                outline.replaceVertex(vertex.x(), vertex.y(), m.x(), m.y(), CHillPolygon::kAllMatches)) {
                // The next move reads the selected vertex as the position to replace, so the
                // selection has to follow the vertex to its new place.
                outline.selectVertexNear(m.x(), m.y());
                view_.requestRedraw(0);
                updateLayout(false);
            }
        }
        return;
    }
    // While a first click is awaited, measuring and scaling stop here and leave hovering off. A
    // pending channel without a band runs on to the hover at the end.
    if (addChannelPending_ || scaleFirstPending_ || measureMode_) {
        setCursor(Qt::CrossCursor);
        if (measureMode_ && !measureActive_) {
            setStatus("left click to begin measure");
            return;
        }
        if (scaleFirstPending_ && !scaleSecondPending_) return;
    }
    if (channelBandActive_) {
        // Drawing the band a second time at its old place removes it, so the stored end must be
        // exactly the one drawn last. Skipping this step would leave a trail of lines.
        view_.drawChannelRubberBand(channelBand_.start, channelBand_.end);
        view_.drawChannelRubberBand(channelBand_.start, p);
        channelBand_.end = p;
        return;
    }
    if (measureActive_ || scaleSecondPending_) return measureMove(p);
    if (impoundmentBandActive_) {
        // For code 8 the moving end is passed first and the fixed start second; the other codes
        // pass them the other way round. leftButtonDown uses the same order to take the band off.
        const bool below = impoundmentBand_.code == 8;
        const auto draw = [&](QPoint end) {
            below ? view_.drawImpoundmentRubberBand(end, impoundmentBand_.start)
                  : view_.drawImpoundmentRubberBand(impoundmentBand_.start, end);
        };
        draw(impoundmentBand_.end);
        draw(p);
        impoundmentBand_.end = p;
        return;
    }
    // The object itself stays in place during the drag. Only the offset from the press point
    // grows, and leftButtonUp hands the total to moveBy once.
    if (moveActive_ && moveObject_) {
        moveObject_->setZoom(view_.zoom_);
        moveObject_->setMetresPerPixel(view_.metresPerPixel_);
        moveOffset_ = p - moveStart_;
        updateOverlay();
        return;
    }
    if (handleDragActive_ && handleObject_) {
        handleOffset_ = p - handlePoint_;
        updateOverlay();
        return;
    }
    hover(p);
}

// ---- left button ----

void MapEditController::selectAt(QPoint p, bool withHandles) {
    const MapSurface dc = mapDC();
    MapObject* s = selected();
    // A click that still hits the selected object keeps it, even if another object earlier in the
    // list lies under the same point. Overlapping objects therefore don't steal the selection at
    // the start of a drag.
    if (s && (s->hitTest(p.x(), p.y(), dc) || (withHandles && s->hitHandle(p.x(), p.y(), false)))) return;
    view_.previousSelection_ = nullptr;
    MapObject* hit = nullptr;
    // The first hit in list order wins, so the order of the objects decides between overlapping
    // ones.
    for (const auto& o : view_.objects_)
        if (o->hitTest(p.x(), p.y(), dc) || (withHandles && o->hitHandle(p.x(), p.y(), false))) {
            hit = o.get();
            break;
        }
    if (hit) {
        // The redraw hint tells the cases apart: 0 for a selection where there was none, 2 for one
        // object replacing another, 1 for a selection cleared by a click on empty map.
        int hint = 0;
        if (s) {
            s->deselect();
            view_.previousSelection_ = s;
            hint = 2;
        }
        hit->select();
        view_.selectedObject_ = hit;
        clearHoverLabel();
        view_.requestRedraw(hint);
    } else if (s) {
        view_.previousSelection_ = s;
        s->deselect();
        view_.selectedObject_ = nullptr;
        view_.requestRedraw(1);
    }
}

// Starts a drag on whatever selectAt left selected, so it has to run after it. Handles come before
// the body, and they can be dragged with Shift or Control held, while moving the outlet needs a
// plain left press.
void MapEditController::grab(QPoint p, bool plain) {
    MapObject* s = selected();
    if (!s) return;
    if (s->hitHandle(p.x(), p.y(), false)) {
        clearHoverLabel();
        captured_ = true;
        setCursor(Qt::SizeAllCursor);
        handleObject_ = s;
        handleDragActive_ = true;
        // The offset of a handle drag counts from the handle, not from the press point, so the
        // handle ends up under the cursor. With the handle at (100, 80) and a release at (130, 75)
        // the offset is (30, -5).
        handlePoint_ = s->getActiveHandle();
        handleOffset_ = QPoint();
    } else if (plain && s->isOutlet() && s->hitTest(p.x(), p.y(), mapDC())) {
        captured_ = true;
        setCursor(Qt::SizeAllCursor);
        moveObject_ = s;
        moveActive_ = true;
        // Unlike a handle, the outlet is moved relative to the press point, so it keeps its
        // distance from the cursor and doesn't jump when grabbed off centre.
        moveStart_ = p;
        moveOffset_ = QPoint();
    }
}

void MapEditController::leftButtonDown(QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    const bool plain = isPlainLeft(buttons, modifiers);
    if (HillslopeObject* h = selectedPolygon()) {
        const QPoint m = transform().toMap(p);
        if (h->polygon().findVertexNear(m.x(), m.y())) {
            setCursor(Qt::SizeAllCursor);
            captured_ = true;
            // The copy must be taken before the first move changes the outline, since
            // rightButtonDown restores it to cancel the edit.
            h->polygon().saveCopy();
            h->polygon().setEditMode(CHillPolygon::kEditing);
            h->polygon().selectVertexNear(m.x(), m.y());
            view_.requestRedraw(0);
            return;
        }
    }
    // Second click of a new element. The band is drawn once more to remove it, and the mode ends
    // before the element is added. A click outside the visible area ends the mode too, but adds
    // nothing.
    if ((channelBandActive_ || impoundmentBandActive_) && plain) {
        const bool channel = channelBandActive_;
        Band& band = channel ? channelBand_ : impoundmentBand_;
        // The rubber band goes with the mode.
        if (channel)
            view_.drawChannelRubberBand(band.start, band.end);
        else if (band.code == 8)
            view_.drawImpoundmentRubberBand(band.end, band.start);
        else
            view_.drawImpoundmentRubberBand(band.start, band.end);
        (channel ? addChannelPending_ : addImpoundmentPending_) = false;
        (channel ? channelBandActive_ : impoundmentBandActive_) = false;
        setStatus(kHelpText);
        captured_ = false;
        if (clientRect().contains(p)) {
            band.end = p;
            // A click that fell through to the selection meanwhile does not change where it goes.
            if (band.target && band.target != selected() && holds(band.target)) view_.setSelectedObject(band.target);
            channel ? addChannelAt(band.code, band.start, band.end) : addImpoundmentAt(band.code, band.start, band.end);
        }
        return;
    }
    // measureDown refuses a press that is not plain, and such a press goes on to the ordinary
    // selection below.
    if (measureActive_ || scaleSecondPending_) {
        if (measureDown(p, plain)) return;
    }
    if ((addChannelPending_ || addImpoundmentPending_) && plain) {
        const bool channel = addChannelPending_;
        captured_ = true;
        // The rubber band takes the place of the label.
        clearHoverLabel();
        (channel ? channelBandActive_ : impoundmentBandActive_) = true;
        Band& band = channel ? channelBand_ : impoundmentBand_;
        // Start and end begin equal, so the first move takes off a band of no length before
        // drawing the real one.
        band.start = band.end = p;
        // Remembered now because the selection may change before the second click, which reselects
        // this object if the map still holds it.
        band.target = selected();
        return;
    }
    if ((scaleFirstPending_ || measureMode_) && measureDown(p, plain)) return;
    selectAt(p, true);
    grab(p, plain);
    updateLayout(false);
}

bool MapEditController::sideHillslopeAt(QPoint p, bool firstWithHillslope) const {
    const auto isHillslope = [](const MapObject* l) { return l && l->getTypeCode() == 'h'; };
    for (const auto& o : view_.objects_) {
        if (o->getTypeCode() != 'c') continue;
        // The ends are compared exactly, without tolerance, so the caller has to pass a point
        // taken from the object itself, as leftButtonUp does with the active handle.
        if (o->getFirstDevicePoint() != p && o->getSecondDevicePoint() != p) continue;
        const bool side = isHillslope(o->getLeftLink()) || isHillslope(o->getRightLink());
        // Suppose two channels end at the point and only the second has a hillslope. With the flag
        // off the first one decides and the result is false; with it on the search goes on and
        // returns true.
        if (side || !firstWithHillslope) return side;
    }
    return false;
}

void MapEditController::leftButtonUp(QPoint p) {
    if (HillslopeObject* h = selectedPolygon()) {
        // Only a vertex edit in progress is stored and marks the document changed; a plain release
        // over a selected polygon just resets the mode.
        if (h->polygon().getEditMode() == CHillPolygon::kEditing) {
            h->storePolygon();
            markChanged();
        }
        h->polygon().setEditMode(0);
        view_.requestRedraw(4);
        captured_ = false;
        return;
    }
    if (captured_ && handleDragActive_) {
        markChanged();
        // Asked before dragHandle runs, because the lookup needs the channel's end still at the
        // point where the handle was grabbed.
        const bool side = handleObject_->getTypeCode() == 'c' && sideHillslopeAt(handlePoint_, false);
        captured_ = false;
        setCursor(Qt::SizeVerCursor);
        channel_length_match::decide(side, &view_);
        // Taken afresh from the release point, so the result doesn't depend on the last move event
        // having arrived.
        handleOffset_ = p - handlePoint_;
        handleObject_->dragHandle(mapDC(), handleOffset_.x(), handleOffset_.y(), false, false);
        // A release without any movement leaves the layer mode alone; a real change of geometry
        // takes mode 3 back to 0.
        if (!handleOffset_.isNull() && view_.layerMode_ == 3) view_.layerMode_ = 0;
        handleDragActive_ = false;
        handleOffset_ = QPoint();
        repaint();
        // Moves wait for the map drawn with the new geometry.
        view_.requestRedraw(4);
        updateLayout(true);
        return;
    }
    if (captured_ && moveActive_) {
        moveOffset_ = p - moveStart_;
        moveObject_->setZoom(view_.zoom_);
        moveObject_->setMetresPerPixel(view_.metresPerPixel_);
        captured_ = false;
        moveObject_->moveBy(mapDC(), moveOffset_.x(), moveOffset_.y(), true, false);
        markChanged();
        moveActive_ = false;
        setCursor(Qt::ArrowCursor);
        moveOffset_ = QPoint();
        repaint();
        updateLayout(false);
        return;
    }
    if (!captured_ && selected()) setCursor(Qt::PointingHandCursor);
}

void MapEditController::leftDoubleClick(QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    if (HillslopeObject* h = selectedPolygon()) {
        const QPoint m = transform().toMap(p);
        if (h->polygon().findEdgeAt(m.x(), m.y())) {
            setCursor(Qt::PointingHandCursor);
            // The edge is tested at the clicked point, but the vertex goes to the point stored by
            // the last mouse move.
            view_.addVertex(cursorMapPoint_);
            return;
        }
    }
    if (measureMode_) {
        // The first click of the double click fixed the point already.
        if (measureActive_ && p != measure_.previous()) leftButtonDown(p, buttons, modifiers);
        return finishMeasure(p);
    }
    // Hover flags are refreshed at the clicked point first, since the tests below rely on them and
    // not on the selection.
    elementAt(p);
    decorationsHover(p);
    if (hoverHillslope_) forward(element_cmd::HillslopeViewEdit);
    if (hoverChannel_ && hoveredChannel_) forward(element_cmd::ChannelViewEdit);
    if (hoverImpoundment_ && hoveredImpoundment_) {
        // The element keeps its record's key; the record is found by the name of that key.
        const std::string& key = hoveredImpoundment_->definition();
        const std::optional<std::string> name = WsImpoundment::definitionName(key);
        if (!name || name->empty()) trov::showInfoBox(key, "Impoundmet record not found");
    }
    if (hoverClimateIcon_) {
        setCursor(Qt::PointingHandCursor);
        forward(element_cmd::ClimateViewEdit);
    }
    if (hoverCompass_) {
        setCursor(Qt::PointingHandCursor);
        forward(element_cmd::SetDirection);
    }
}

// ---- right button ----

void MapEditController::rightButtonDown(QPoint p) {
    // Handles are ignored here, so a right click picks an object only by its body.
    selectAt(p, false);
    if (captured_) {
        if (HillslopeObject* h = selectedPolygon(); h && h->polygon().getEditMode() == CHillPolygon::kEditing) {
            h->polygon().setEditMode(0);
            h->polygon().restoreCopy();
            h->setLengthFromPolygonArea();
        }
        // Dropping the offsets is enough to cancel a handle or outlet drag, because the object has
        // not been changed before the release.
        handleDragActive_ = moveActive_ = false;
        handleOffset_ = moveOffset_ = QPoint();
        captured_ = false;
        repaint();
    }
    elementAt(p);
    decorationsHover(p);
    updateLayout(true);
    contextPoint_ = p;
}

// ---- keys ----

void MapEditController::keyDown(int key) {
    QScrollBar* h = view_.scrollArea()->horizontalScrollBar();
    QScrollBar* v = view_.scrollArea()->verticalScrollBar();
    switch (key) {
        // The page keys scroll vertically only, while Home and End move both bars, to the top left
        // and bottom right corners.
        case Qt::Key_PageUp: v->triggerAction(QAbstractSlider::SliderPageStepSub); break;
        case Qt::Key_PageDown: v->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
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
