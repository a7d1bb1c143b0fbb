// Moves, handle drags, turns and length changes of a channel, and how the
// objects hanging on it follow.
#include <cmath>

#include "desktop/map/objects/CChannelObject.h"
#include "engine/projects/watershed/WsChannel.h"
#include "engine/projects/watershed/WsHillslope.h"

namespace {
constexpr float kToDegrees = static_cast<float>(map_geometry::kRadiansToDegrees);
constexpr const char* kNotChannel = "not supposed to be a channel";
constexpr const char* kNotImpoundmentHead = "not supposed to be a impoundment";
constexpr const char* kNotImpoundment = "not supposed to be an impoundment";
}  // namespace

// The head and side points are shifted in device pixels and turned back into map points, but the
// tail is worked out again from the head, the direction and the stored length. Rounding over many
// moves therefore cannot change the length. The device points must be up to date from the last
// draw or edit, because the offset is simply added to them.
void CChannelObject::moveBy(const MapSurface& dc, int dx, int dy, bool placeLinks, bool) {
    const QPoint d(dx, dy);
    headDev += d;
    leftDev += d;
    rightDev += d;
    const QPoint head = dc.toMap(headDev);
    point1 = point2 = head;
    leftPoint = dc.toMap(leftDev);
    rightPoint = dc.toMap(rightDev);
    const QPoint tail = tailFromHead(head, getAngleRadians(), worldToPixelF(channel->length()));
    point3 = point4 = tail;
    channel->setHead(pixelToWorld(static_cast<float>(head.x())), pixelToWorld(static_cast<float>(head.y())));
    channel->setTail(pixelToWorld(static_cast<float>(tail.x())), pixelToWorld(static_cast<float>(tail.y())));
    tailDev = dc.toDevice(tail);
    // A link is either put on its attach point or shifted by the same device offset. In the second
    // case it is passed true, so a linked channel puts its own links back on their attach points.
    forEachLink([&](Slot s, MapObject* link) {
        link->setZoom(zoom);
        if (placeLinks)
            link->moveTo(attachPoint(s).x(), attachPoint(s).y());
        else
            link->moveBy(dc, dx, dy, true, false);
    });
}

void CChannelObject::dragHandle(const MapSurface& dc, int dx, int dy, bool zoomed, bool turnLinks) {
    const Handle end = activeEnd();
    if (end == Handle::None) return;
    const bool headBranch = end == Handle::Head;
    // Angle and length are read before the channel is changed: the difference in angle later turns
    // the links, and the old length gives the ratio for the profile.
    const float before = getAngleRadians();
    const float oldLength = channel->length();
    // A reference, so the shift below changes headDev or tailDev itself. activeHandle holds the
    // device point of the grabbed end and has to move along with it.
    QPoint& dragged = headBranch ? headDev : tailDev;
    dragged += QPoint(dx, dy);
    activeHandle = dragged;
    const QPoint p = zoomedMapPoint(dc, dragged, zoomed);
    const float px = pixelToWorld(static_cast<float>(p.x())), py = pixelToWorld(static_cast<float>(p.y()));
    if (headBranch) {
        channel->setHead(px, py);
        point1 = point2 = p;
    } else {
        channel->setTail(px, py);
        point3 = point4 = p;
        tailDev = dc.toDevice(p);
    }
    const float angle = angleBetween(point2, point4);
    channel->setDirection(angle * kToDegrees);
    const float oldPixels = headBranch ? static_cast<float>(worldToPixel(oldLength)) : worldToPixelF(oldLength);
    // The new length in pixels against the old one scales the profile: from 50 to 75 pixels the
    // factor is 1.5.
    const float n = distanceBetween(point2, point4);
    // A channel of no length gives no proportion: the profile is only stretched.
    channel->scaleProfile(oldPixels > 0 ? n / oldPixels : 1.0f, pixelToWorld(n));
    channel->setLength(pixelToWorld(n));
    computeSides();
    toDeviceSides(dc);
    // The tail is laid out again from head, angle and length, as in moveBy, so that points and
    // element agree. The device point of the end that was not dragged is then taken from its map
    // point.
    const QPoint tail = tailFromHead(point2, angle, n);
    point3 = point4 = tail;
    channel->setTail(pixelToWorld(static_cast<float>(tail.x())), pixelToWorld(static_cast<float>(tail.y())));
    if (headBranch)
        tailDev = dc.toDevice(tail);
    else
        headDev = dc.toDevice(point2);
    const float delta = angle - before;
    // With turnLinks each link turns by the same angle about its attach point; otherwise
    // reattachAfterDrag decides by slot and kind.
    if (turnLinks) {
        forEachLink([&](Slot s, MapObject* link) {
            link->rotateAbout(dc, attachDev(s).x(), attachDev(s).y(), delta, false, true);
        });
        return;
    }
    reattachAfterDrag(dc, headBranch, delta, pixelToWorld(n));
}

void CChannelObject::matchHillslope(MapObject* hillslope, float metres) const {
    if (gMatchHillslopeLength != 1 || !hillslope->getHillslope()) return;
    // The order counts: recompute lays out the rectangle from the new width, and only then is it
    // copied into the outline. The copy replaces an outline the user has edited by hand.
    hillslope->getHillslope()->setWidth(metres);
    hillslope->recompute(0);
    hillslope->resetPolygonToRectangle();
}

void CChannelObject::reattachAfterDrag(const MapSurface& dc, bool headBranch, float delta, float lengthMetres) {
    // Sides: hillslopes (and impoundments) turn about their side points.
    forEachLink([&](Slot s, MapObject* link) {
        if (s == Slot::Right || s == Slot::Left) {
            if (isKind(link, 'c')) {
                reportWrongLink(kNotChannel);
                if (!headBranch) turnLinkAbout(dc, link, tailDev, 0);
                return;
            }
            if (isKind(link, 'h')) matchHillslope(link, lengthMetres);
            turnLinkAbout(dc, link, attachDev(s), delta);
        } else if (s == Slot::Top) {
            // A hillslope at the top turns with the channel whichever end was dragged. Channels
            // and impoundments there follow only a tail drag, since a head drag swings the channel
            // about its tail.
            if (isKind(link, 'h'))
                turnLinkAbout(dc, link, tailDev, delta);
            else if (!headBranch && isKind(link, 'c'))
                turnLinkAbout(dc, link, tailDev, 0);
            else if (!headBranch && isKind(link, 'i'))
                turnLinkAbout(dc, link, tailDev, delta);
        } else if (isKind(link, 'c')) {
            // An upstream channel keeps its own tail and drags its head onto the new tail.
            if (!headBranch) turnLinkAbout(dc, link, tailDev, 0);
        } else {
            reportWrongLink(headBranch ? kNotImpoundmentHead : kNotImpoundment);
            turnLinkAbout(dc, link, headBranch ? tailDev : headDev, delta);
        }
    });
}

void CChannelObject::rotateAbout(const MapSurface& dc, int cx, int cy, float radians, bool zoomed, bool turn) {
    // Without turn the angle is not used: the head becomes the active handle and is dragged to
    // (cx, cy), which may change both length and direction.
    if (!turn) {
        activeHandle = headDev;
        dragHandle(dc, cx - headDev.x(), cy - headDev.y(), zoomed, false);
        return;
    }
    // The direction, tail and side points are turned first, because moveBy asks for the direction
    // again and only shifts the device sides it finds. moveBy then brings the head to (cx, cy) and
    // carries the links along, and the loop at the end turns each link about its new attach point.
    const float angle = getAngleRadians() + radians;
    channel->setDirection(angle * kToDegrees);
    point3 = point4 = tailFromHead(point2, angle, worldToPixelF(channel->length()));
    computeSides();
    tailDev = dc.toDevice(point4);
    toDeviceSides(dc);
    moveBy(dc, cx - headDev.x(), cy - headDev.y(), false, false);
    forEachLink([&](Slot s, MapObject* link) {
        const bool side = s == Slot::Right || s == Slot::Left;
        link->rotateAbout(dc, attachDev(s).x(), attachDev(s).y(), radians, !side, true);
    });
}

namespace {

// The object and everything hanging on it, up the network, shifted by metres.
void shiftWithLinks(MapObject* o, float dx, float dy) {
    // A null link ends the recursion. The links must form a tree: an object reached twice would be
    // shifted twice, and a loop would never end.
    if (!o) return;
    o->shiftWorld(dx, dy);
    for (MapObject* link :
         {o->getRightLink(), o->getChannelLink2(), o->getTopLink(), o->getChannelLink1(), o->getLeftLink()})
        shiftWithLinks(link, dx, dy);
}

}  // namespace

// The tail moves along the channel; what hangs at the tail is shifted with it in metres, so
// no other channel changes its length and a change back gives the watershed back.
void CChannelObject::setLength(const MapSurface& dc, float metres) {
    const float old = channel->length();
    // A length set beforehand (the channel editor) finds the map still drawing the old one.
    const float from = old != metres ? old : pixelToWorld(distanceBetween(point2, point4));
    // If the editor has already set 120 m while the ends are still drawn 100 m apart, from is 100
    // and the tail moves by 20 m. The minus in dy is there because y grows downwards: at 90
    // degrees the shift is (0, -20).
    const float t = getAngleRadians();
    const float dx = std::cos(t) * (metres - from), dy = -std::sin(t) * (metres - from);
    channel->scaleProfile(old > 0 ? metres / old : 1.0f, metres);
    channel->setLength(metres);
    float tx = 0, ty = 0;
    channel->getTail(tx, ty);
    channel->setTail(tx + dx, ty + dy);
    recomputeTail();
    // The links are turned about device points, so these are refreshed before reattachAfterLength
    // runs.
    headDev = dc.toDevice(point2);
    tailDev = dc.toDevice(point4);
    toDeviceSides(dc);
    reattachAfterLength(dc, metres, dx, dy);
}

void CChannelObject::reattachAfterLength(const MapSurface& dc, float metres, float dx, float dy) {
    forEachLink([&](Slot s, MapObject* link) {
        if (s == Slot::Right || s == Slot::Left) {
            if (isKind(link, 'c')) {
                reportWrongLink(kNotChannel);
                shiftWithLinks(link, dx, dy);
                return;
            }
            if (isKind(link, 'h')) matchHillslope(link, metres);
            // A change of length does not turn the channel, so the angle is 0 and the hillslope is
            // only brought to its side point.
            turnLinkAbout(dc, link, attachDev(s), 0);
        } else if (s == Slot::Top || isKind(link, 'c')) {
            shiftWithLinks(link, dx, dy);
        } else {
            reportWrongLink(kNotImpoundment);
        }
    });
}
