/*
 * Turns a head point, an angle and a size in pixels into the corners of a rotated rectangle, and
 * cuts that rectangle into bands for layer fills. The bands are interpolated between the rounded
 * corners, so neighbouring bands share their edge points. A separate function holds a dragged
 * handle to a line of given direction.
 */
#include "desktop/map/objects/HillslopeGeometry.h"

#include <cmath>

#include "desktop/map/objects/MapGeometry.h"
#include "desktop/map/drawing/MapTransform.h"

namespace {
int r(float v) { return MapTransform::roundHalfAway(v); }
}  // namespace

HillslopeRectangle HillslopeRectangle::from(QPoint head, float radians, float widthPixels, float lengthPixels) {
    // (a, b) is half the width across the slope. With head (100, 100), angle 0, width 40 and
    // length 60 it is (0, 20): the right corners are (100, 120) and (160, 120), the left ones
    // (100, 80) and (160, 80).
    const float s = std::sin(radians), c = std::cos(radians);
    const float a = s * widthPixels / 2, b = c * widthPixels / 2;
    HillslopeRectangle g;
    g.head = head;
    g.tail = QPoint(head.x() + r(c * lengthPixels), head.y() - r(s * lengthPixels));
    g.headRight = QPoint(head.x() + r(a), head.y() + r(b));
    g.headLeft = QPoint(head.x() - r(a), head.y() - r(b));
    g.tailRight = QPoint(head.x() + r(c * lengthPixels + a), head.y() - r(s * lengthPixels - b));
    g.tailLeft = QPoint(head.x() + r(c * lengthPixels - a), head.y() - r(s * lengthPixels + b));
    g.leftControl = map_geometry::midPoint(g.headLeft, g.tailLeft);
    g.rightControl = map_geometry::midPoint(g.headRight, g.tailRight);
    return g;
}

QPolygon HillslopeRectangle::ring() const { return QPolygon({headLeft, headRight, tailRight, tailLeft, headLeft}); }

QPoint HillslopeRectangle::centre() const { return map_geometry::pointAlong(tailLeft, headRight, 0.5f); }

bool HillslopeRectangle::marksInside() const {
    // With those corners u = (0, -40) and v = (-60, 0), so the cross product is -2400 and the
    // result true.
    const QPoint u = headLeft - headRight, v = headRight - tailRight;
    return static_cast<long long>(u.x()) * v.y() - static_cast<long long>(u.y()) * v.x() < 0;
}

QPolygon HillslopeRectangle::band(float fromTail, float toTail) const {
    const auto at = [](QPoint from, QPoint to, float f) { return f <= 0 ? from : map_geometry::pointAlong(from, to, f); };
    const QPoint a = at(tailLeft, headLeft, fromTail), b = at(tailRight, headRight, fromTail);
    const QPoint a2 = at(tailLeft, headLeft, toTail), b2 = at(tailRight, headRight, toTail);
    return QPolygon({a, a2, b2, b, a});
}

std::vector<QPolygon> HillslopeRectangle::bands(std::span<const float> ends) const {
    std::vector<QPolygon> out;
    out.reserve(ends.size());
    float from = 0;
    for (float end : ends) {
        out.push_back(band(from, end));
        from = end;
    }
    return out;
}

QPoint handleDragOffset(QPoint grabbed, QPoint reference, float radians, int dx, int dy) {
    const QPoint p = grabbed + QPoint(dx, dy);
    const double t = std::tan(radians);
    const double s = std::sin(radians), c = std::cos(radians);
    // Steep lines are solved from y and flat ones from x, so the divisor, sine or cosine, is never
    // near zero. At angle 0 the offset is (x, 0).
    if (t >= 1 || t <= -1) {
        const int y = p.y() - reference.y();
        return {MapTransform::truncateToInt(c / -s * y), y};
    }
    const int x = p.x() - reference.x();
    return {x, MapTransform::truncateToInt(-s / c * x)};
}
