/*
 * Selects map objects by point and carries the drag of the outlet from press to release. grab
 * starts the drag once its tests pass, mouseMove follows the cursor and updates the overlay, and
 * release applies the final offset to the object and ends the drag. The drag's object, offset and
 * active state come from DragTool, while the selection lives in the map's state, reached through
 * the context.
 */
#include "desktop/watershed/editing/SelectTool.h"

#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/editing/EditContext.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/state/WatershedMapState.h"

void SelectTool::select(QPoint p, bool withHandles) {
    const MapSurface dc = context_.mapDC();
    WatershedMapState& state = context_.state();
    const auto under = [&](MapObject& o) {
        return o.hitTest(p.x(), p.y(), dc) || (withHandles && o.hitHandle(p.x(), p.y(), false));
    };
    MapObject* s = state.selected();
    if (s && under(*s)) return;
    state.forgetPreviousSelection();
    MapObject* hit = nullptr;
    // Where objects overlap, the first one in the state's order wins.
    for (const auto& o : state.objects())
        if (under(*o)) {
            hit = o.get();
            break;
        }
    if (!hit && !s) return;
    state.select(hit);
    if (hit) context_.clearHoverLabel();
    // The redraw kind follows what changed: a selection lost, one replaced by another, or one made
    // where there was none.
    context_.view().requestRedraw(!hit ? MapWindow::RedrawPreviousSelection
                                  : s  ? MapWindow::RedrawSelectionChange
                                       : MapWindow::RedrawSelected);
}

bool SelectTool::grab(QPoint p, bool plain) {
    MapObject* s = context_.selected();
    if (!s || !plain || !s->isOutlet() || !s->hitTest(p.x(), p.y(), context_.mapDC())) return false;
    context_.setCaptured(true);
    context_.setCursor(Qt::SizeAllCursor);
    start(s, p);
    return true;
}

void SelectTool::prepareObject() const {
    object()->setZoom(context_.state().zoom());
    object()->setMetresPerPixel(context_.state().metresPerPixel());
}

bool SelectTool::mouseMove(QPoint p) {
    if (!active() || !object()) return false;
    prepareObject();
    follow(p);
    context_.updateOverlay();
    return true;
}

bool SelectTool::release(QPoint p) {
    if (!context_.captured() || !active()) return false;
    // The release point is followed too, since the last move may have ended somewhere else.
    follow(p);
    prepareObject();
    context_.setCaptured(false);
    // A click that did not drag leaves the outlet where it was: nothing to mark.
    if (!offset().isNull()) {
        object()->moveBy(context_.mapDC(), offset().x(), offset().y(), true, false);
        context_.markChanged();
    }
    context_.setCursor(Qt::ArrowCursor);
    // The drag is dropped after its object and offset have been used for the move.
    abandon();
    context_.repaint();
    context_.updateLayout(false);
    return true;
}
