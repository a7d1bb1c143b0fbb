#pragma once
// The integer point geometry every map element shares, with the old rounding:
// midpoints and points along a segment truncate, turns round half away from
// zero. Directions are counter-clockwise on the screen (y grows downwards).

#include <QPoint>

namespace map_geometry {

inline constexpr double kPi = 3.1415926535;
inline constexpr double kRadiansToDegrees = 57.29577951471995;

// ((a + b) / 2) per axis, halves truncated toward zero.
QPoint midPoint(QPoint a, QPoint b);
// Per axis a + trunc((b - a) t) when a < b, else a - trunc((a - b) t): the
// fraction is dropped toward a.
QPoint pointAlong(QPoint a, QPoint b, float t);
// atan2(a.y - b.y, b.x - a.x): the direction from a to b, radians.
float angleBetween(QPoint a, QPoint b);
// The squares summed as integers.
float distanceBetween(QPoint a, QPoint b);
// A counter-clockwise turn on the screen of p about c.
QPoint rotatePoint(QPoint p, QPoint c, float radians);
// p carried by the turn and scale about c that take c->e onto c->g.
QPoint transformBySegments(QPoint p, QPoint c, QPoint e, QPoint g);
// The point at `length` from `from` in the direction (cos, -sin), each
// coordinate rounded half away from zero.
QPoint pointInDirection(QPoint from, float radians, float length);

}  // namespace map_geometry
