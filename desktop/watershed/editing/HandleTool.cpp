/*
 * Carries a handle drag from press to release. While the mouse moves only the offset changes and
 * the overlay shows it; the element's geometry is altered once, in release, which also ends the
 * drag and asks for the redraws.
 */
#include "desktop/watershed/editing/HandleTool.h"

#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/editing/EditContext.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/elements/ChannelLengthMatch.h"

bool HandleTool::grab(QPoint p) {
    MapObject* s = context_.selected();
    if (!s || !s->hitHandle(p.x(), p.y(), false)) return false;
    context_.clearHoverLabel();
    context_.setCaptured(true);
    context_.setCursor(Qt::SizeAllCursor);
    // The anchor is the active handle, not the press point. With the handle at (100, 50) and the
    // cursor at (103, 52), the offset is (3, 2).
    start(s, s->getActiveHandle());
    return true;
}

bool HandleTool::mouseMove(QPoint p) {
    if (!active() || !object()) return false;
    follow(p);
    context_.updateOverlay();
    return true;
}

bool HandleTool::release(QPoint p) {
    if (!context_.captured() || !active()) return false;
    context_.markChanged();
    // Looked up at the anchor before dragHandle runs, while the objects still have their old
    // geometry.
    const bool side =
        object()->getTypeCode() == 'c' &&
        channel_length_match::sideHillslopeAt(context_.state().objects(), anchor(), channel_length_match::Ends::Device,
                                              channel_length_match::Answers::FirstChannel);
    context_.setCaptured(false);
    context_.setCursor(Qt::SizeVerCursor);
    MapEditWindow& view = context_.view();
    channel_length_match::decide(side, &view.viewWidget());
    follow(p);
    object()->dragHandle(context_.mapDC(), offset().x(), offset().y(), false, false);
    WatershedMapState& state = context_.state();
    // Erosion output stops being shown once a handle has really moved; a release exactly on the
    // anchor keeps the layer.
    if (!offset().isNull() && state.layer() == WatershedMapState::Layer::ErosionOutput)
        state.setLayer(WatershedMapState::Layer::None);
    // Must follow the last use of offset(), which this resets to zero, and precede the repaint, so
    // that the overlay no longer finds an active drag.
    abandon();
    context_.repaint();
    // Moves wait for the map drawn with the new geometry.
    view.requestRedraw(MapWindow::RedrawAfterEdit);
    context_.updateLayout(true);
    return true;
}
