/*
 * Handles what two-ended map elements share: picking their end handles, labelling them, drawing
 * the outlet disc and shifting the ends in the model. The handle rectangles stored through the two
 * setters are what handleAt tests, while activeEnd compares the active handle with headDev and
 * tailDev, so both must follow the latest device geometry.
 */
#include "desktop/map/objects/MapSegmentObject.h"

#include <QPainter>

#include "engine/projects/watershed/WsElement.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

void MapSegmentObject::setFirstHandleRect(QPoint device) {
    if (outlet) headHandleRect = handleRectAt(device);
}

void MapSegmentObject::setSecondHandleRect(QPoint device) { tailHandleRect = handleRectAt(device); }

MapSegmentObject::Handle MapSegmentObject::handleAt(int x, int y) const {
    // The outlet flag is tested again because a rectangle from an earlier outlet state stays
    // stored. Where both handles overlap, the head wins.
    if (outlet && headHandleRect.contains(x, y)) return Handle::Head;
    if (tailHandleRect.contains(x, y)) return Handle::Tail;
    return Handle::None;
}

MapSegmentObject::Handle MapSegmentObject::activeEnd() const {
    // The comparison is exact: the active handle must hold the end's own device point, not the
    // mouse position near it.
    if (activeHandle == headDev) return Handle::Head;
    if (activeHandle == tailDev) return Handle::Tail;
    return Handle::None;
}

void MapSegmentObject::drawKindLabel(MapSurface& dc, int labelKind, int elementNumber, std::string_view label,
                                     QPoint at) const {
    if (labelKind == 1) drawOwnLabel(dc, trov::strprintf("[%d]", elementNumber), at.x(), at.y());
    if (labelKind == 2) drawOwnLabel(dc, label, at.x(), at.y());
}

void MapSegmentObject::drawOutletDisc(MapSurface& dc, QPoint c, int radius) {
    QPainter* p = dc.painter();
    if (!p) return;
    PainterStateGuard guard(p);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(255, 255, 0));
    p->drawEllipse(QRect(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius));
}

void MapSegmentObject::reportWrongLink(std::string_view text) { trov::showInfoBox("", text); }

void MapSegmentObject::turnLinkAbout(const MapSurface& dc, MapObject* link, QPoint about, float radians) const {
    if (link) link->rotateAbout(dc, about.x(), about.y(), radians, false, false);
}

void MapSegmentObject::shiftEnds(MapSegment& element, float dx, float dy) {
    float x = 0, y = 0;
    // x and y serve both ends, so the head must be written before the tail is read.
    element.getHead(x, y);
    element.setHead(x + dx, y + dy);
    element.getTail(x, y);
    element.setTail(x + dx, y + dy);
}
