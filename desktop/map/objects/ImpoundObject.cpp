/*
 * Keeps the map triangle of an impoundment in step with its network element. The element holds
 * position, size and direction; setAngle(), moveTo() and shiftWorld() change it first and then
 * call recompute(), which reads it back and derives the points in map pixels. None of these three
 * has a drawing surface, so the device points keep their old values until code with a surface
 * converts them again.
 */
#include "desktop/map/objects/ImpoundObject.h"

#include <cmath>
#include <stdexcept>

#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/watershed/WsImpoundment.h"

namespace {
// Runs in the initialiser list, so a null node or one without an impoundment throws before the
// constructor body uses the element.
WsImpoundment* impoundmentOf(NetworkNode* n) {
    WsImpoundment* m = n ? n->impoundmentElement() : nullptr;
    if (!m) throw std::invalid_argument("an impoundment map object needs an impoundment node");
    return m;
}

// Base / Height; 0 for an impoundment without a Height.
float ratioOf(const WsImpoundment& m) { return m.height() > 0 ? m.base() / m.height() : 0.0f; }
}  // namespace

ImpoundObject::ImpoundObject(NetworkNode* networkNode, float scale)
    : MapSegmentObject(scale), impoundment(impoundmentOf(networkNode)) {
    node = networkNode;
    widthRatio = ratioOf(*impoundment);
    // Comes last because it reads the element and builds the shape; a virtual call in a
    // constructor runs this class's own version.
    recompute(0);
}

ImpoundObject::~ImpoundObject() = default;

void ImpoundObject::readSize() {
    widthPx = worldToPixelF(impoundment->base());
    lengthPx = worldToPixelF(impoundment->height());
}

// Screen y grows downward, hence the minus before the sine terms. With head (100, 100), angle 0,
// length 40, width 20 and a top offset of 10, the tail is (140, 100), the top point (150, 100),
// point4 (140, 90) and point3 (140, 110).
void ImpoundObject::computeShape(float radians) {
    const QPoint head = point2;
    const float c = std::cos(radians), s = std::sin(radians);
    const float l = lengthPx, half = widthPx / 2;
    tail = QPoint(head.x() + roundHalfAway(c * l), head.y() - roundHalfAway(s * l));
    topPoint = QPoint(head.x() + roundHalfAway(c * (l + static_cast<float>(topOffset))),
                      head.y() - roundHalfAway(s * (l + static_cast<float>(topOffset))));
    point4 = QPoint(head.x() + roundHalfAway(c * l - s * half), head.y() - roundHalfAway(s * l + c * half));
    point3 = QPoint(head.x() + roundHalfAway(c * l + s * half), head.y() - roundHalfAway(s * l - c * half));
}

// The head is left out: callers set headDev themselves.
void ImpoundObject::shapeToDevice(const MapSurface& dc) {
    tailDev = dc.toDevice(tail);
    point4Dev = dc.toDevice(point4);
    point3Dev = dc.toDevice(point3);
    topDev = dc.toDevice(topPoint);
}

void ImpoundObject::recompute(int) {
    float hx = 0, hy = 0;
    impoundment->getHead(hx, hy);
    // The head must be set before computeShape(), which starts from point2.
    point1 = point2 = QPoint(worldToPixel(hx), worldToPixel(hy));
    readSize();
    computeShape(getAngleRadians());
}

void ImpoundObject::storeHead() const {
    impoundment->setPosition(pixelToWorld(static_cast<float>(point2.x())), pixelToWorld(static_cast<float>(point2.y())));
}

void ImpoundObject::storeTail() const {
    impoundment->setPosition2(pixelToWorld(static_cast<float>(tail.x())), pixelToWorld(static_cast<float>(tail.y())));
}

void ImpoundObject::setAngle(float degrees) {
    impoundment->setDirection(degrees);
    recompute(0);
}

float ImpoundObject::getAngle() const { return impoundment->direction(); }
float ImpoundObject::getAngleRadians() const {
    return static_cast<float>(impoundment->direction() * map_geometry::kPi / 180);
}
std::string ImpoundObject::getName() const { return impoundment->name(); }
std::string ImpoundObject::getLabel() const { return impoundment->displayLabel(); }
std::string ImpoundObject::getDefinitionName() const { return impoundment->definition(); }

QPoint ImpoundObject::topAttach() const { return isKind(topLink, 'h') ? topPoint : tail; }
QPoint ImpoundObject::topAttachDev() const { return isKind(topLink, 'h') ? topDev : tailDev; }

void ImpoundObject::shiftWorld(float dx, float dy) {
    shiftEnds(*impoundment, dx, dy);
    recompute(0);
}

void ImpoundObject::moveTo(int x, int y) {
    impoundment->setPosition(pixelToWorld(static_cast<float>(x)), pixelToWorld(static_cast<float>(y)));
    recompute(0);
    // Links are placed after recompute(), so that they land on the new corners.
    if (channelLink2) channelLink2->moveTo(point3.x(), point3.y());
    if (topLink) topLink->moveTo(topAttach().x(), topAttach().y());
    if (channelLink1) channelLink1->moveTo(point4.x(), point4.y());
}
