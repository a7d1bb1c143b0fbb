/*
 * Does the plane geometry of the map objects on whole-pixel points. Angles are in radians and grow
 * counter-clockwise on a screen whose y runs downward. Rotation and the mapping of one segment
 * onto another share turned(), which rounds once at the end.
 */
#include "desktop/map/objects/MapGeometry.h"

#include <cmath>
#include <cstdint>

#include "desktop/map/drawing/MapTransform.h"

namespace map_geometry {

namespace {
// The step is cut towards a: from 10 to 15 at 0.5 gives 12, from 15 to 10 gives 13.
int along(int a, int b, float t) {
    if (a < b) return a + static_cast<int>(static_cast<float>(b - a) * t);
    return a - static_cast<int>(static_cast<float>(a - b) * t);
}

QPoint turned(QPoint offset, QPoint c, double s, double k, double scale) {
    // At a quarter turn and scale 1 the offset (10, 0) becomes (0, -10), up on the screen.
    const double x = offset.x() * scale, y = offset.y() * scale;
    return {c.x() + MapTransform::roundHalfAway(x * k + y * s), c.y() + MapTransform::roundHalfAway(-x * s + y * k)};
}
}  // namespace

QPoint midPoint(QPoint a, QPoint b) { return {(a.x() + b.x()) / 2, (a.y() + b.y()) / 2}; }

QPoint pointAlong(QPoint a, QPoint b, float t) { return {along(a.x(), b.x(), t), along(a.y(), b.y(), t)}; }

float angleBetween(QPoint a, QPoint b) {
    // Coincident points give 0.
    return static_cast<float>(std::atan2(static_cast<double>(a.y() - b.y()), static_cast<double>(b.x() - a.x())));
}

float distanceBetween(QPoint a, QPoint b) {
    // The squares are taken in 64 bits: 50000 squared already exceeds a 32-bit int.
    const std::int64_t dx = b.x() - a.x(), dy = b.y() - a.y();
    return static_cast<float>(std::sqrt(static_cast<double>(dy * dy + dx * dx)));
}

QPoint rotatePoint(QPoint p, QPoint c, float radians) {
    return turned(p - c, c, std::sin(radians), std::cos(radians), 1.0);
}

QPoint transformBySegments(QPoint p, QPoint c, QPoint e, QPoint g) {
    const float from = distanceBetween(c, e);
    // A segment of no length gives no scale, so 1 is used.
    const double scale = from > 0 ? distanceBetween(c, g) / from : 1.0;
    const double angle = static_cast<double>(angleBetween(c, g)) - static_cast<double>(angleBetween(c, e));
    return turned(p - c, c, std::sin(angle), std::cos(angle), scale);
}

QPoint pointInDirection(QPoint from, float radians, float length) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {from.x() + MapTransform::roundHalfAway(c * length), from.y() - MapTransform::roundHalfAway(s * length)};
}

}  // namespace map_geometry
