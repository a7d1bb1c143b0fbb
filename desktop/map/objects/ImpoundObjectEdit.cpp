// Moves, handle drags and turns of an impoundment, and how the objects
// hanging on it follow.
#include "desktop/map/objects/ImpoundObject.h"
#include "engine/projects/watershed/WsImpoundment.h"

namespace {
constexpr float kImpoundObjectEditToDegrees = static_cast<float>(map_geometry::kRadiansToDegrees);
}  // namespace

// placeLinks puts the two channels and the top link on their new attachment points and wins over
// shiftLinks. shiftLinks shifts the side links as well and asks each neighbour to place its own
// links instead of shifting them on. With both false no link is touched.
void ImpoundObject::moveBy(const MapSurface& dc, int dx, int dy, bool placeLinks, bool shiftLinks) {
    const QPoint d(dx, dy);
    headDev += d;
    topDev += d;
    point1 = point2 = dc.toMap(headDev);
    storeHead();
    // computeShape() overwrites topPoint; the value from the shifted topDev is put back so that
    // the two agree.
    const QPoint keptTop = dc.toMap(topDev);
    computeShape(getAngleRadians());
    topPoint = keptTop;
    storeTail();
    tailDev = dc.toDevice(tail);
    point4Dev = dc.toDevice(point4);
    point3Dev = dc.toDevice(point3);
    if (placeLinks) {
        // The side links keep their places.
        if (channelLink2) channelLink2->moveTo(point3.x(), point3.y());
        if (topLink) topLink->moveTo(topAttach().x(), topAttach().y());
        if (channelLink1) channelLink1->moveTo(point4.x(), point4.y());
    } else if (shiftLinks) {
        for (MapObject* link : {rightLink, channelLink2, topLink, channelLink1, leftLink})
            if (link) link->moveBy(dc, dx, dy, true, false);
    }
}

void ImpoundObject::dragHandle(const MapSurface& dc, int dx, int dy, bool zoomed, bool turnLinks) {
    const Handle end = activeEnd();
    if (end == Handle::None) return;
    const bool headBranch = end == Handle::Head;
    // Read before setDirection() below, as getAngleRadians() takes the direction from the element.
    const float before = getAngleRadians();
    // The proportion of the element now, so that a Base edit made since the
    // object was made is kept.
    widthRatio = impoundment->height() > 0 ? impoundment->base() / impoundment->height() : 0.0f;
    const bool keepBase = impoundment->height() <= 0;
    QPoint& dragged = headBranch ? headDev : tailDev;
    dragged += QPoint(dx, dy);
    // activeHandle holds a device point, so it has to move with the end it names.
    activeHandle = dragged;
    const QPoint p = zoomedMapPoint(dc, dragged, zoomed);
    if (headBranch) {
        point1 = point2 = p;
        storeHead();
    } else {
        tail = p;
        storeTail();
    }
    // The other end is fixed, so the new distance becomes the Height. A length of 60 pixels with a
    // ratio of 0.5 gives a Base of 30.
    lengthPx = distanceBetween(point2, tail);
    impoundment->setHeight(pixelToWorld(lengthPx));
    // Without a Height there is no proportion: the Base stays.
    widthPx = keepBase ? worldToPixelF(impoundment->base()) : lengthPx * widthRatio;
    impoundment->setBase(pixelToWorld(widthPx));
    const float angle = angleBetween(point2, tail);
    impoundment->setDirection(angle * kImpoundObjectEditToDegrees);
    computeShape(angle);
    // computeShape() sets the tail anew from head, length and angle, so the stored tail is brought
    // in line with it.
    storeTail();
    shapeToDevice(dc);
    const float delta = angle - before;
    if (turnLinks) {
        if (channelLink2) channelLink2->rotateAbout(dc, point3Dev.x(), point3Dev.y(), delta, false, true);
        if (topLink) topLink->rotateAbout(dc, topAttachDev().x(), topAttachDev().y(), delta, false, true);
        if (channelLink1) channelLink1->rotateAbout(dc, point4Dev.x(), point4Dev.y(), delta, false, true);
        return;
    }
    reattachAfterDrag(dc, headBranch, delta);
}

void ImpoundObject::shiftLinkTo(const MapSurface& dc, MapObject* link, QPoint q, bool placeLinks) const {
    // The link is used at once, so it must not be null. The last argument of moveBy() is false:
    // the link does not shift its own neighbours.
    const QPoint by = q - link->getFirstDevicePoint();
    link->moveBy(dc, by.x(), by.y(), placeLinks, false);
}

void ImpoundObject::reattachAfterDrag(const MapSurface& dc, bool headBranch, float delta) const {
    if (isKind(topLink, 'c')) {
        // A channel on top joins at the tail, which is the fixed end of a head drag, so it is
        // moved after a tail drag alone.
        if (!headBranch) {
            turnLinkAbout(dc, topLink, tailDev, 0);
            shiftLinkTo(dc, topLink, tailDev, true);
        }
    } else if (isKind(topLink, 'h')) {
        turnLinkAbout(dc, topLink, headDev, delta);
        shiftLinkTo(dc, topLink, topDev, false);
    } else if (isKind(topLink, 'i')) {
        turnLinkAbout(dc, topLink, headBranch ? tailDev : headDev, delta);
        shiftLinkTo(dc, topLink, tailDev, false);
    }
    // Both base corners move whichever end is dragged; the channels are brought to them with a
    // turn of 0.
    if (channelLink2) {
        turnLinkAbout(dc, channelLink2, point3Dev, 0);
        shiftLinkTo(dc, channelLink2, point3Dev, true);
    }
    if (channelLink1) {
        turnLinkAbout(dc, channelLink1, point4Dev, 0);
        shiftLinkTo(dc, channelLink1, point4Dev, true);
    }
}

void ImpoundObject::rotateAbout(const MapSurface& dc, int cx, int cy, float radians, bool zoomed, bool turn) {
    const QPoint centre(cx, cy);
    headDev = rotatePoint(headDev, centre, radians);
    const float angle = getAngleRadians() + radians;
    point1 = point2 = zoomedMapPoint(dc, headDev, !turn && zoomed);
    storeHead();
    // Set before moveBy(), which reads the direction back from the element to build the shape.
    impoundment->setDirection(angle * kImpoundObjectEditToDegrees);
    readSize();
    computeShape(angle);
    shapeToDevice(dc);
    // Takes the head onto the centre, wherever it lay before. shapeToDevice() has to come first,
    // since moveBy() adds the shift to topDev.
    moveBy(dc, cx - headDev.x(), cy - headDev.y(), false, turn);
    if (turn) {
        if (channelLink2) channelLink2->rotateAbout(dc, point3Dev.x(), point3Dev.y(), radians, zoomed, true);
        if (topLink) topLink->rotateAbout(dc, topAttachDev().x(), topAttachDev().y(), radians, zoomed, true);
        if (channelLink1) channelLink1->rotateAbout(dc, point4Dev.x(), point4Dev.y(), radians, zoomed, true);
        return;
    }
    if (channelLink2) channelLink2->rotateAbout(dc, point3Dev.x(), point3Dev.y(), 0, zoomed, false);
    if (topLink) {
        // Without turn a channel on top is given angle 0, while a hillslope or impoundment turns
        // with the symbol.
        const float a = isKind(topLink, 'c') ? 0.0f : radians;
        topLink->rotateAbout(dc, topAttachDev().x(), topAttachDev().y(), a, zoomed, false);
    }
    if (channelLink1) channelLink1->rotateAbout(dc, point4Dev.x(), point4Dev.y(), 0, zoomed, false);
}
