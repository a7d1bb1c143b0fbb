#include "desktop/watershed/editing/AddTool.h"

#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/editing/EditContext.h"
#include "desktop/watershed/editing/MapEditWindow.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "engine/projects/watershed/NetworkAttach.h"

void AddTool::startBand(bool channel, int code, QPoint anchor) {
    // The rubber band takes the place of the label.
    context_.clearHoverLabel();
    Mode& m = mode(channel);
    m.pending = m.active = true;
    m.band.code = code;
    m.band.start = m.band.end = anchor;
    m.band.target = context_.selected();
    context_.setStatus(EditContext::kFirstPoint);
}

void AddTool::startPending(bool channel) {
    Mode& m = mode(channel);
    m.pending = true;
    m.band.target = context_.selected();
    context_.setStatus(EditContext::kFirstPoint);
}

void AddTool::drawBand(bool channel, QPoint end) const {
    MapEditWindow& view = context_.view();
    const Band& band = channel ? channel_.band : impoundment_.band;
    if (channel)
        view.drawChannelRubberBand(band.start, end);
    // A new outlet's triangle has its apex at the cursor.
    else if (band.code == network_attach::kNewOutlet)
        view.drawImpoundmentRubberBand(end, band.start);
    else
        view.drawImpoundmentRubberBand(band.start, end);
}

bool AddTool::moveBand(bool channel, QPoint p) {
    Mode& m = mode(channel);
    if (!m.active) return false;
    drawBand(channel, m.band.end);
    drawBand(channel, p);
    m.band.end = p;
    return true;
}

bool AddTool::startClick(QPoint p) {
    if (!channel_.pending && !impoundment_.pending) return false;
    Mode& m = mode(channel_.pending);
    context_.setCaptured(true);
    // The rubber band takes the place of the label.
    context_.clearHoverLabel();
    m.active = true;
    m.band.start = m.band.end = p;
    m.band.target = context_.selected();
    return true;
}

bool AddTool::finishClick(QPoint p) {
    if (!channel_.active && !impoundment_.active) return false;
    const bool channel = channel_.active;
    Mode& m = mode(channel);
    // The rubber band goes with the mode.
    drawBand(channel, m.band.end);
    m.pending = m.active = false;
    context_.setStatus(EditContext::kHelpText);
    context_.setCaptured(false);
    if (context_.clientRect().contains(p)) {
        m.band.end = p;
        // A click that fell through to the selection meanwhile does not change where it goes.
        MapObject* target = m.band.target;
        if (target && target != context_.selected() && context_.state().holds(target))
            context_.view().setSelectedObject(target);
        place_(channel, m.band);
    }
    return true;
}
