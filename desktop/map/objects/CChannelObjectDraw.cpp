// Drawing, feedback, hit region and handles of a channel.
#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/drawing/MapPens.h"
#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsChannel.h"
#include "platform/core/Format.h"

namespace {
int truncF(double v) { return MapTransform::truncateToInt(v); }
}  // namespace

// Puts the disc on the line from tail to head but past the head: its centre lies about 7 map
// pixels beyond point2, off the end of the channel line.
void CChannelObject::drawOutletMarker(MapSurface& dc) const {
    const QPoint head = point2, tail = point4;
    const double vx = head.x() - tail.x(), vy = head.y() - tail.y();
    const double len = std::sqrt(vx * vx + vy * vy);
    // A channel of no length has no direction: the disc sits on the head.
    if (len == 0) {
        drawOutletDisc(dc, head, 7);
        return;
    }
    const double ux = vx / len, uy = vy / len;
    const int cx = head.x() + (ux > 0 ? truncF(7 * ux + 0.5) : truncF(7 * ux - 0.5));
    const int cy = head.y() + (uy > 0 ? truncF(7 * uy - 0.5) : truncF(7 * uy + 0.5));
    drawOutletDisc(dc, QPoint(cx, cy), 7);
}

void CChannelObject::drawDirectionArrow(MapSurface& dc) const {
    QPainter* p = dc.painter();
    const QPoint head = point2, tail = point4;
    // A channel of no length has no direction to show.
    if (head == tail || !p) return;
    const int width = mapChannelBorderWidth();
    const int d = width == 0 ? 4 : 4 * width;
    // The tip lies two thirds of the way from tail to head. With the head at (30, 0), the tail at
    // (0, 0) and d = 4 it is (20, 0); the base is centred at x = trunc(20 - 3.44) = 16 with
    // corners (16, 2) and (16, -2). The height 0.86 d is about that of an equilateral triangle of
    // side d.
    const QPoint apex(2 * head.x() / 3 + tail.x() / 3, 2 * head.y() / 3 + tail.y() / 3);
    const double wx = apex.x() - tail.x(), wy = apex.y() - tail.y();
    const double b = std::sqrt(wx * wx + wy * wy);
    // The integer divisions can put the apex of a very short channel on its tail: from (0, 0) to
    // (1, 0) it is 2 * 1 / 3 = 0. The next line would then divide by zero.
    if (b == 0) return;
    const double ux = wx / b, uy = wy / b;
    const QPoint c(tail.x() + truncF((b - 0.86 * d) * ux), tail.y() + truncF((b - 0.86 * d) * uy));
    const int h = d / 2;
    const QPolygon triangle({apex, QPoint(c.x() - truncF(h * uy), c.y() + truncF(h * ux)),
                             QPoint(c.x() + truncF(h * uy), c.y() - truncF(h * ux))});
    PainterStateGuard guard(p);
    p->setPen(QPen(QColor(255, 0, 0), 1));
    p->setBrush(QColor(255, 0, 0));
    p->drawPolygon(triangle, Qt::OddEvenFill);
}

void CChannelObject::draw(MapSurface& dc, int, int labelKind) {
    QPainter* p = dc.painter();
    // The marker goes down first, so the channel line is drawn over it.
    if (outlet) drawOutletMarker(dc);
    if (p) {
        PainterStateGuard guard(p);
        p->setPen(mapPen(selected ? 3 : outlet ? 5 : 4));
        p->drawLine(point2, point4);
    }
    // The painter is given map points, but the region and the drags work on device points. These
    // are refreshed even when there is no painter.
    const QPoint head = dc.toDevice(point2), tail = dc.toDevice(point4);
    toDeviceSides(dc);
    buildArrowRegion(head, tail);
    if (selected) {
        if (outlet) drawHandle(dc, point2.x(), point2.y());
        drawHandle(dc, point4.x(), point4.y());
        setFirstHandleRect(head);
        setSecondHandleRect(tail);
    }
    if (showDirection) drawDirectionArrow(dc);
    const int number = node ? node->project().channelElementNumber(channel->number()) : 0;
    drawKindLabel(dc, labelKind, number, channel->name(), pointAlong(point4, point2, 0.5f));
}

void CChannelObject::buildArrowRegion(QPoint head, QPoint tail) {
    // The ends a move or a handle drag stored already still need their region.
    headDev = head;
    tailDev = tail;
    const double t = getAngleRadians();
    // (sin t, cos t) points across a channel running along (cos t, -sin t), as y grows downwards.
    // At t = 0 the corners lie one half width above and below each end.
    const double s = std::sin(t) * regionHalfWidth, k = std::cos(t) * regionHalfWidth;
    const auto at = [](QPoint p, double dx, double dy) { return QPoint(truncF(p.x() + dx), truncF(p.y() + dy)); };
    const QPolygon outline({at(head, s, k), at(head, -s, -k), at(tail, -s, -k), at(tail, s, k)});
    setRegionPolygon(outline);
    shown = true;
}

void CChannelObject::drawMoveOutline(MapSurface& dc, int dx, int dy) {
    const InvertedFeedback feedback(dc);
    QPainter* p = feedback.painter();
    if (!p) return;
    // Only the feedback line moves; the stored ends keep their place until moveBy applies the
    // offset.
    p->drawLine(headDev + QPoint(dx, dy), tailDev + QPoint(dx, dy));
}

void CChannelObject::drawHandleDrag(MapSurface& dc, int dx, int dy) {
    const Handle end = activeEnd();
    if (end == Handle::None) return;
    const InvertedFeedback feedback(dc);
    QPainter* p = feedback.painter();
    if (!p) return;
    if (end == Handle::Head)
        p->drawLine(headDev + QPoint(dx, dy), tailDev);
    else
        p->drawLine(headDev, tailDev + QPoint(dx, dy));
}

bool CChannelObject::hitHandle(int x, int y, bool hoverOnly) {
    const Handle hit = handleAt(x, y);
    if (hit == Handle::None) return false;
    const QPoint at = hit == Handle::Head ? point2 : point4;
    // Hovering writes the text and leaves the active handle alone. Otherwise the device point of
    // the end is recorded, for drawHandleDrag and dragHandle to find the end again through
    // activeEnd.
    if (hoverOnly)
        hoverText = trov::strprintf("%s's(%d, %d)%0.3f", getName().c_str(), at.x(), at.y(),
                                    static_cast<double>(distanceBetween(point2, point4)));
    else
        activeHandle = hit == Handle::Head ? headDev : tailDev;
    return true;
}
