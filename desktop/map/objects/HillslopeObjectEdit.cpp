// Hit tests, handles, moves, turns and handle drags of a hillslope.

#include <QPainter>
#include <QPolygon>

#include "desktop/map/objects/HillslopeObject.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "platform/core/Format.h"

namespace {

constexpr float kQuarterTurn = 1.57079632675f;

// Feedback lines through device points, inverted: drawn twice they are gone.
void drawInverted(MapSurface& dc, const QPolygon& devicePoints) {
    QPainter* p = dc.painter();
    // Without the inverting operation a plain black line would be drawn, and a second call could
    // not take it away again.
    ScopedRasterOp op(dc, MapRasterOp::Not);
    if (!op.active()) return;
    PainterStateGuard guard(p);
    dc.useDeviceSpace();
    p->setPen(QPen(Qt::black, 1));
    p->setBrush(Qt::NoBrush);
    p->drawPolyline(devicePoints);
}

}  // namespace

bool HillslopeObject::hitTest(int x, int y, const MapSurface& dc) {
    // The outline is tested in map pixels, so the device point is converted first; the region used
    // in the other modes takes x and y as they come.
    if (viewMode == kPolygon) {
        const QPoint p = dc.toMap(QPoint(x, y));
        return outline.containsPoint(p.x(), p.y());
    }
    return regionContains(x, y);
}

// Rectangles are tried in the order head, tail, left, right, and the first hit wins where they
// overlap. A grab is remembered as the device point of the handle, not as a kind;
// activeHandleKind() turns it back into one. Hovering leaves activeHandle alone.
bool HillslopeObject::hitHandle(int x, int y, bool hoverOnly) {
    if (viewMode != kRectangle) return false;
    const QPoint at(x, y);
    const std::string name = getName();
    if (outlet && headHandleRect.contains(at)) {
        if (!hoverOnly) activeHandle = devHead;
        return true;
    }
    const struct {
        const QRect& rect;
        const char* what;
        QPoint map, device;
    } handles[] = {{tailHandleRect, "Tail", tail, devTail},
                   {leftHandleRect, "Left Control Point", rect.leftControl, devLeftControl},
                   {rightHandleRect, "Right Control Point", rect.rightControl, devRightControl}};
    for (const auto& h : handles) {
        if (!h.rect.contains(at)) continue;
        if (hoverOnly)
            hoverText = trov::strprintf("%s's %s(%d, %d)", name.c_str(), h.what, h.map.x(), h.map.y());
        else
            activeHandle = h.device;
        return true;
    }
    return false;
}

// Compares activeHandle with the present device points, so a grab is recognised just as long as
// those have not moved away from it. Where points coincide the earlier test wins, in the same
// order as in hitHandle().
HillslopeObject::Handle HillslopeObject::activeHandleKind() const {
    if (outlet && activeHandle == devHead) return Handle::Head;
    if (activeHandle == devTail) return Handle::Tail;
    if (activeHandle == devLeftControl) return Handle::Left;
    if (activeHandle == devRightControl) return Handle::Right;
    return Handle::None;
}

// A side handle moves across the hillslope from the middle of its axis, the
// tail along the axis from the head.
QPoint HillslopeObject::dragOffset(Handle h, int dx, int dy) const {
    const float theta = getAngleRadians();
    if (h == Handle::Tail) return handleDragOffset(activeHandle, devHead, theta, dx, dy);
    return handleDragOffset(activeHandle, midPoint(devHead, devTail), theta - kQuarterTurn, dx, dy);
}

void HillslopeObject::drawHandleDrag(MapSurface& dc, int dx, int dy) {
    const Handle h = activeHandleKind();
    if (h == Handle::None || h == Handle::Head) return;
    const QPoint v = dragOffset(h, dx, dy);
    // The head edge stays in place, so the tail figure is left open there. A side drag measures v
    // from the axis, so v is half the width and is laid off on both sides of head and tail.
    if (h == Handle::Tail)
        drawInverted(dc, QPolygon({devHeadLeft, devHeadLeft + v, devHeadRight + v, devHeadRight}));
    else
        drawInverted(dc, QPolygon({devHead + v, devTail + v, devTail - v, devHead - v, devHead + v}));
}

void HillslopeObject::dragHandle(const MapSurface&, int dx, int dy, bool, bool) {
    const Handle h = activeHandleKind();
    // A zoom of 0 counts as 1, because the offset is divided by it below.
    const float z = zoom != 0.0f ? zoom : 1.0f;
    if (h == Handle::Tail || h == Handle::Left || h == Handle::Right) {
        // The length of the offset vector in device pixels, so it cannot be negative. An offset of
        // 30 at zoom 2 gives a length of 30 / 2 = 15 map pixels for the tail, but a width of 2 *
        // 30 / 2 = 30 for a side handle, which lies half the width from the axis.
        const float offset = distanceBetween(QPoint(), dragOffset(h, dx, dy));
        if (h == Handle::Tail) {
            lengthPixels = offset / z;
            hillslope->setLength(pixelToWorld(lengthPixels));
        } else {
            widthPixels = 2 * offset / z;
            hillslope->setWidth(pixelToWorld(widthPixels));
        }
        layOut(getAngleRadians());
    }
    resetPolygonToRectangle();
}

void HillslopeObject::drawMoveOutline(MapSurface& dc, int dx, int dy) {
    const QPoint d(dx, dy);
    drawInverted(dc, QPolygon({devHead + d, devTailLeft + d, devTailRight + d, devHead + d}));
}

// Expects head to hold the new place already and carries the outline along by the same shift
// before it is stored. Callers must therefore save the old head before they change it.
void HillslopeObject::followHead(QPoint oldHead) {
    outline.transform(oldHead, head, {}, {}, CHillPolygon::kTranslationType, CHillPolygon::kTranslationKind);
    storePolygon();
}

void HillslopeObject::moveBy(const MapSurface& dc, int dx, int dy, bool, bool) {
    const QPoint d(dx, dy);
    for (QPoint* p : {&devHead, &devTail, &devHeadLeft, &devHeadRight, &devTailLeft, &devTailRight, &devLeftControl,
                      &devRightControl})
        *p += d;
    const QPoint newHead = dc.toMap(devHead);
    hillslope->setHead(pixelToWorld(static_cast<float>(newHead.x())), pixelToWorld(static_cast<float>(newHead.y())));
    const QPoint oldHead = head;
    head = newHead;
    layOut(getAngleRadians());
    followHead(oldHead);
}

void HillslopeObject::moveTo(int x, int y) {
    const QPoint oldHead = head;
    hillslope->setHead(pixelToWorld(static_cast<float>(x)), pixelToWorld(static_cast<float>(y)));
    recompute(0);
    followHead(oldHead);
}

// In metres, outline included: a shift and its reverse give the element back.
void HillslopeObject::shiftWorld(float dx, float dy) {
    float hx = 0, hy = 0;
    hillslope->getHead(hx, hy);
    hillslope->setHead(hx + dx, hy + dy);
    std::vector<PolygonPoint> corners = hillslope->polygonPoints();
    for (PolygonPoint& p : corners) {
        p.x += dx;
        p.y += dy;
    }
    hillslope->setPolygon(corners);
    const QPoint oldHead = head;
    recompute(0);
    // Stored corners were shifted above and the outline is taken from the element again; without
    // corners the present outline just follows the head.
    if (corners.empty())
        followHead(oldHead);
    else
        replaceWithStoredOrRectangle();
}

void HillslopeObject::rotateAbout(const MapSurface& dc, int cx, int cy, float radians, bool zoomed, bool) {
    // The head edge is saved before layOut() changes it: the outline is mapped from this segment
    // onto the new one at the end.
    const QPoint oldLeft = rect.headLeft, oldRight = rect.headRight;
    // The head is put on the centre itself, so the turn is about the head wherever it lay before.
    devHead = QPoint(cx, cy);
    const float theta = getAngleRadians() + radians;
    hillslope->setDirection(static_cast<float>(theta * map_geometry::kRadiansToDegrees));
    const QPoint p = zoomedMapPoint(dc, devHead, zoomed);
    hillslope->setHead(pixelToWorld(static_cast<float>(p.x())), pixelToWorld(static_cast<float>(p.y())));
    head = p;
    widthPixels = worldToPixelF(hillslope->base());
    lengthPixels = worldToPixelF(hillslope->height());
    layOut(theta);
    outline.transform(oldLeft, oldRight, rect.headLeft, rect.headRight, CHillPolygon::kSegmentType,
                      CHillPolygon::kSegmentKind);
    storePolygon();
}
