// Drawing, feedback, hit region and handles of an impoundment.
#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "desktop/map/objects/ImpoundObject.h"
#include "desktop/map/drawing/MapPens.h"
#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsImpoundment.h"
#include "platform/core/Format.h"

void ImpoundObject::drawOutletMarker(MapSurface& dc) const {
    const QPoint head = point2;
    const double vx = head.x() - tail.x(), vy = head.y() - tail.y();
    const double len = std::sqrt(vx * vx + vy * vy);
    // An impoundment of no length has no direction: the disc sits on the head.
    QPoint c = head;
    // A head at (100, 100) and a tail at (140, 100) give the offset (-10, 0): the centre lies 10
    // pixels beyond the head, away from the tail.
    if (len > 0)
        c += QPoint(MapTransform::truncateToInt(10 * vx / len), MapTransform::truncateToInt(10 * vy / len));
    drawOutletDisc(dc, c, 10);
}

void ImpoundObject::draw(MapSurface& dc, int, int labelKind) {
    QPainter* p = dc.painter();
    if (outlet) drawOutletMarker(dc);
    // Without a painter the lines are skipped, but the device points and the region are still
    // made.
    if (p) {
        PainterStateGuard guard(p);
        // Selection takes precedence over the outlet pen.
        p->setPen(mapPen(selected ? 3 : outlet ? 5 : 6));
        p->drawPolyline(QPolygon({point2, point4, point3, point2}));
    }
    // buildRegion() does not take the top point, so it is converted here.
    topDev = dc.toDevice(topPoint);
    buildRegion(dc.toDevice(point2), dc.toDevice(tail), dc.toDevice(point4), dc.toDevice(point3));
    if (selected) {
        if (outlet) drawHandle(dc, point2.x(), point2.y());
        drawHandle(dc, tail.x(), tail.y());
        // The handle rectangles are set from the device points buildRegion() has just stored, so
        // this must follow it.
        setFirstHandleRect(headDev);
        setSecondHandleRect(tailDev);
        // Drawn only: the top handle cannot be grabbed.
        drawHandle(dc, topPoint.x(), topPoint.y());
    }
    // The label sits halfway between the middle of the base and the head: corners (140, 90) and
    // (140, 110) with the head at (100, 100) give (120, 100).
    const QPoint baseMiddle = pointAlong(point4, point3, 0.5f);
    const int number = node ? node->project().impoundmentElementNumber(impoundment->number()) : 0;
    drawKindLabel(dc, labelKind, number, impoundment->displayLabel(), pointAlong(baseMiddle, point2, 0.5f));
}

void ImpoundObject::buildRegion(QPoint head, QPoint tailPoint, QPoint corner4, QPoint corner3) {
    // The corners a move or a handle drag stored already still need their region.
    headDev = head;
    // The tail is stored with the others but is not a corner of the region.
    tailDev = tailPoint;
    point4Dev = corner4;
    point3Dev = corner3;
    setRegionPolygon(QPolygon({headDev, point4Dev, point3Dev}));
    shown = true;
}

void ImpoundObject::drawMoveOutline(MapSurface& dc, int dx, int dy) {
    const InvertedFeedback feedback(dc);
    QPainter* p = feedback.painter();
    if (!p) return;
    // The members stay as they are during the feedback; moveBy() makes the shift real.
    const QPoint d(dx, dy);
    p->drawPolyline(QPolygon({headDev + d, point4Dev + d, point3Dev + d, headDev + d}));
}

void ImpoundObject::drawHandleDrag(MapSurface& dc, int dx, int dy) {
    const Handle end = activeEnd();
    if (end == Handle::None) return;
    const InvertedFeedback feedback(dc);
    QPainter* p = feedback.painter();
    if (!p) return;
    // The triangle turned and scaled about the fixed end so that the dragged end follows.
    const QPoint fixed = end == Handle::Head ? tailDev : headDev;
    const QPoint moved = end == Handle::Head ? headDev : tailDev;
    const QPoint n = moved + QPoint(dx, dy);
    // Both corners keep their proportion to the axis, as dragHandle() does with widthRatio for an
    // element that has a Height: a drag to twice the length doubles the base.
    const QPoint c4 = transformBySegments(point4Dev, fixed, moved, n);
    const QPoint c3 = transformBySegments(point3Dev, fixed, moved, n);
    const QPoint apex = end == Handle::Head ? n : headDev;
    p->drawPolyline(QPolygon({apex, c4, c3, apex}));
}

bool ImpoundObject::hitHandle(int x, int y, bool hoverOnly) {
    const Handle hit = handleAt(x, y);
    if (hit == Handle::None) return false;
    const bool head = hit == Handle::Head;
    const QPoint at = head ? point2 : tail;
    // The hover text shows map pixels, while a grab keeps the device point, which dragHandle()
    // then moves along.
    if (hoverOnly)
        hoverText = trov::strprintf(head ? "%s's Head(%d, %d)" : "%s's Tail(%d, %d)", getName().c_str(), at.x(), at.y());
    else
        activeHandle = head ? headDev : tailDev;
    return true;
}
