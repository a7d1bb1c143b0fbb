/*
 * Measures rings, tests points against lines, crosses lines and lists a line's pixels, working on
 * plain points with no stored state. Cross products and line coefficients are held in 64 bits;
 * doubles serve for the area and the final division of a crossing. The edge test and the crossing
 * treat lines as endless, so a caller that means a segment has to check the extent itself, for
 * which the header has withinBox.
 */
#include "desktop/map/outline/OutlineGeometry.h"

#include <cstdint>
#include <cstdlib>

namespace outline_geometry {

double signedArea(std::span<const QPoint> ring) {
    double area = 0;
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        const QPoint a = ring[i];
        const QPoint b = ring[(i + 1) % n];
        // A vertical edge has no slope and no width to integrate over; the zero-length edge of a
        // repeated closing point is skipped here too. The ring (0, 0), (0, 10), (10, 10), (10, 0)
        // gets 100 from its edge at y = 10 and 0 from the one at y = 0.
        if (b.x() == a.x()) continue;
        const double x0 = a.x(), x1 = b.x();
        const double slope = (b.y() - a.y()) / (x1 - x0);
        const double c = a.y() - x0 * slope;
        area += x1 * (x1 * slope / 2 + c) - x0 * (x0 * slope / 2 + c);
    }
    return area;
}

namespace {

std::int64_t cross(QPoint a, QPoint b) {
    return static_cast<std::int64_t>(a.x()) * b.y() - static_cast<std::int64_t>(a.y()) * b.x();
}

// The diagonal step that carries a point just off the line over to its other
// side, chosen by the side it lies on and the quadrant of its offset.
QPoint crossingStep(std::int64_t k0, QPoint a) {
    if (k0 > 0) {
        if (a.y() > 0) return a.x() > 0 ? QPoint(-2, 2) : QPoint(-2, -2);
        return a.x() < 0 ? QPoint(2, -2) : QPoint(2, 2);
    }
    if (a.y() > 0) return a.x() > 0 ? QPoint(2, -2) : QPoint(2, 2);
    return a.x() < 0 ? QPoint(-2, 2) : QPoint(-2, -2);
}

}  // namespace

bool isOnEdge(QPoint fromStart, QPoint toEnd) {
    const std::int64_t k0 = cross(fromStart, toEnd);
    if (k0 == 0) return true;
    // A near miss counts when the step changes the sign of the cross product. For the edge (0, 0)
    // to (10, 0), the point (5, 1) has k0 = -10 and the step (2, -2) gives k1 = 10, a hit; (5, 2)
    // lands exactly on the line with k1 = 0, a miss.
    const QPoint d = crossingStep(k0, fromStart);
    const std::int64_t k1 = cross(fromStart + d, toEnd - d);
    return (k0 < 0 && k1 > 0) || (k0 > 0 && k1 < 0);
}

Crossing intersectLines(QPoint p1, QPoint p2, QPoint p3, QPoint p4, QPoint& out) {
    // Products of map coordinates outgrow 32 bits on a large map.
    const std::int64_t a1 = p2.y() - p1.y(), b1 = p1.x() - p2.x();
    const std::int64_t c1 = a1 * p1.x() + b1 * p1.y();
    const std::int64_t a2 = p4.y() - p3.y(), b2 = p3.x() - p4.x();
    const std::int64_t c2 = a2 * p3.x() + b2 * p3.y();
    const std::int64_t det = b1 * a2 - a1 * b2;
    if (det != 0) {
        const double d = static_cast<double>(det);
        // The casts cut toward zero: (0, 0)-(3, 3) and (0, 3)-(3, 0) cross at (1.5, 1.5) and give
        // (1, 1).
        out.setY(static_cast<int>(static_cast<double>(c1 * a2 - a1 * c2) / d));
        out.setX(static_cast<int>(static_cast<double>(c1 * b2 - b1 * c2) / -d));
        return Crossing::Point;
    }
    // Parallel lines coincide only when both offsets agree (level and upright
    // lines agree in one of them whatever their distance).
    if (c1 * a2 != a1 * c2 || c1 * b2 != b1 * c2) return Crossing::Parallel;
    if (p1 == p3 || p1 == p4)
        out = p1;
    else if (p2 == p3 || p2 == p4)
        out = p2;
    else {
        const QPoint sum = p1 + p2 + p3 + p4;
        out = QPoint(sum.x() / 4, sum.y() / 4);
    }
    return Crossing::Coincident;
}

std::vector<QPoint> rasteriseLine(int x0, int y0, int x1, int y1) {
    const int dx = x1 - x0, dy = y1 - y0;
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const int ax = std::abs(dx), ay = std::abs(dy);
    const bool xMajor = ax >= ay;
    const int major = xMajor ? ax : ay, minor = xMajor ? ay : ax;
    std::vector<QPoint> points;
    points.reserve(static_cast<size_t>(major) + 1);
    if (dx == 0 || dy == 0) {
        for (int k = 0; k <= major; ++k) points.emplace_back(x0 + (dx ? sx * k : 0), y0 + (dy ? sy * k : 0));
        return points;
    }
    int m = 0;
    // The sign decides when the minor axis steps: from (0, 0) to (5, 2) it starts at -1 and m runs
    // 0, 0, 1, 1, 2, 2. Zero steps too, so direction matters: (0, 0) to (2, 1) passes (1, 1), the
    // way back passes (1, 0).
    int decision = 2 * minor - major;
    for (int k = 0; k <= major; ++k) {
        points.push_back(xMajor ? QPoint(x0 + sx * k, y0 + sy * m) : QPoint(x0 + sx * m, y0 + sy * k));
        if (decision < 0) {
            decision += 2 * minor;
        } else {
            ++m;
            decision += 2 * minor - 2 * major;
        }
    }
    return points;
}

}  // namespace outline_geometry
