/*
 * Keeps a channel's pixel positions on the map in step with its element, which holds the head,
 * direction and length. Changes of angle or position go to the element first; recompute then reads
 * it back and passes both ends through setHeadTail, which also derives the side points. Objects
 * linked to the channel are placed by slot, at a side point or at the tail.
 */
#include "desktop/map/objects/CChannelObject.h"

#include <cmath>
#include <stdexcept>

#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/watershed/WsChannel.h"

unsigned char gMatchHillslopeLength = 0;

namespace {
// Runs in the constructor's initializer list, so a null node or one without a channel throws
// before the object exists. The other methods can therefore use channel without a null check.
WsChannel* channelOf(NetworkNode* n) {
    WsChannel* c = n ? n->channelElement() : nullptr;
    if (!c) throw std::invalid_argument("a channel map object needs a channel node");
    return c;
}
}  // namespace

CChannelObject::CChannelObject(NetworkNode* networkNode, float scale)
    : MapSegmentObject(scale), channel(channelOf(networkNode)) {
    node = networkNode;
    recomputeTail();
}

CChannelObject::~CChannelObject() = default;

void CChannelObject::setHeadTail(QPoint head, QPoint tail) {
    point1 = point2 = head;
    point3 = point4 = tail;
    computeSides();
}

// The offset is perpendicular to the channel. At direction 0, with the channel running right, s is
// 0 and k is 10: the left point lies 10 pixels above the middle, the right point 10 below.
void CChannelObject::computeSides() {
    const float t = getAngleRadians();
    const QPoint middle = midPoint(point2, point4);
    const int s = roundHalfAway(static_cast<float>(sideOffset) * std::sin(t));
    const int k = roundHalfAway(static_cast<float>(sideOffset) * std::cos(t));
    leftPoint = QPoint(middle.x() - s, middle.y() - k);
    rightPoint = QPoint(middle.x() + s, middle.y() + k);
}

QPoint CChannelObject::tailFromHead(QPoint head, float radians, float lengthPixels) const {
    return map_geometry::pointInDirection(head, radians, lengthPixels);
}

// Adds the length in metres before rounding, while recompute adds it in pixels to the truncated
// head, so the tails can differ by a pixel. At 1 metre per pixel, head x 10.6, length 5 and
// direction 0, the tail x is 16 here and 15 there.
void CChannelObject::recomputeTail() {
    float hx = 0, hy = 0;
    channel->getHead(hx, hy);
    const float t = getAngleRadians();
    const float length = channel->length();
    const QPoint head(MapTransform::truncateToInt(hx / metresPerPixel), MapTransform::truncateToInt(hy / metresPerPixel));
    const QPoint tail(worldToPixel(hx + std::cos(t) * length), worldToPixel(hy - std::sin(t) * length));
    setHeadTail(head, tail);
}

void CChannelObject::recompute(int) {
    float hx = 0, hy = 0;
    channel->getHead(hx, hy);
    const QPoint head(MapTransform::truncateToInt(hx / metresPerPixel), MapTransform::truncateToInt(hy / metresPerPixel));
    setHeadTail(head, tailFromHead(head, getAngleRadians(), worldToPixelF(channel->length())));
}

void CChannelObject::shiftWorld(float dx, float dy) {
    shiftEnds(*channel, dx, dy);
    recompute(0);
}

void CChannelObject::toDeviceSides(const MapSurface& dc) {
    leftDev = dc.toDevice(leftPoint);
    rightDev = dc.toDevice(rightPoint);
}

void CChannelObject::setAngle(float degrees) {
    channel->setDirection(degrees);
    recompute(0);
}

float CChannelObject::getAngle() const { return channel->direction(); }
float CChannelObject::getAngleRadians() const { return channel->directionRadians(); }
float CChannelObject::getLength() const { return static_cast<float>(worldToPixel(channel->length())); }
float CChannelObject::getWidth() const { return static_cast<float>(worldToPixel(channel->length())); }
std::string CChannelObject::getName() const { return channel->elementName(); }
std::string CChannelObject::getLabel() const { return channel->name(); }
std::string CChannelObject::getDefinitionName() const { return channel->definitionName(); }

// Has to cover each slot forEachLink visits; a slot missing here would read as empty, and its
// object would stay behind in moveTo.
MapObject* CChannelObject::linkIn(Slot s) const {
    switch (s) {
    case Slot::Right: return rightLink;
    case Slot::Channel2: return channelLink2;
    case Slot::Top: return topLink;
    case Slot::Channel1: return channelLink1;
    case Slot::Left: return leftLink;
    }
    return nullptr;
}

QPoint CChannelObject::attachDev(Slot s) const {
    if (s == Slot::Right) return rightDev;
    if (s == Slot::Left) return leftDev;
    // The top slot and both channel slots share the tail.
    return tailDev;
}

QPoint CChannelObject::attachPoint(Slot s) const {
    if (s == Slot::Right) return rightPoint;
    if (s == Slot::Left) return leftPoint;
    return point4;
}

void CChannelObject::moveTo(int x, int y) {
    channel->setHead(pixelToWorld(static_cast<float>(x)), pixelToWorld(static_cast<float>(y)));
    recompute(0);
    // The element's tail goes where the map draws it, or the file disagrees with the map.
    channel->setTail(pixelToWorld(static_cast<float>(point4.x())), pixelToWorld(static_cast<float>(point4.y())));
    // Runs after recompute because attachPoint reads the new side points and tail. A linked
    // channel does the same for its own links, so the move travels on through the network, and the
    // links must not form a loop.
    forEachLink([&](Slot s, MapObject* link) { link->moveTo(attachPoint(s).x(), attachPoint(s).y()); });
}
