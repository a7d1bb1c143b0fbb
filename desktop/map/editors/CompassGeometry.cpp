/*
 * Converts between points on the direction dialog's compass and directions in degrees. A click is
 * tested with inside and turned into a direction by directionOf; needleFor and labelFor turn a
 * direction back into pixels through along. Screen y grows downward, so "up" is subtracted from y
 * throughout.
 */
#include "desktop/map/editors/CompassGeometry.h"

#include <cmath>

namespace compass_geometry {

namespace {

double degreesOfRatio(int a, int b) {
    // The ratio in single precision, the angle in double.
    return std::atan(static_cast<double>(static_cast<float>(a) / static_cast<float>(b))) * 180.0 / kPi;
}

QPoint along(QPoint c, double radians, int distance, int sign) {
    return {c.x() + sign * static_cast<int>(distance * std::sin(radians)),
            c.y() - sign * static_cast<int>(distance * std::cos(radians))};
}

}  // namespace

QPoint centre(QSize client, int buttonHeight) {
    return {client.width() / 2, (client.height() - (buttonHeight + 15)) / 2};
}

bool inside(QPoint c, QPoint p) { return std::hypot(p.x() - c.x(), p.y() - c.y()) < kRadius; }

// The strict comparisons leave the axes to the later branches, so no ratio divides by zero. With
// the centre at (50, 50), the point (60, 70) gives ax 10 and ay 20, hence 90 + atan(2), about
// 153.4 degrees.
std::optional<float> directionOf(QPoint c, QPoint p) {
    const int ax = std::abs(p.x() - c.x());
    const int ay = std::abs(p.y() - c.y());
    double d = 0;
    if (p.x() > c.x() && p.y() < c.y())
        d = degreesOfRatio(ax, ay);
    else if (p.x() > c.x() && p.y() > c.y())
        d = 90 + degreesOfRatio(ay, ax);
    else if (p.x() < c.x() && p.y() > c.y())
        d = 180 + degreesOfRatio(ax, ay);
    else if (p.x() < c.x() && p.y() < c.y())
        d = 270 + degreesOfRatio(ay, ax);
    else if (p.x() == c.x() && p.y() < c.y())
        d = 0;
    else if (p.y() == c.y() && p.x() > c.x())
        d = 90;
    else if (p.x() == c.x() && p.y() > c.y())
        d = 180;
    else if (p.y() == c.y() && p.x() < c.x())
        d = 270;
    else
        return std::nullopt;
    if (d >= 360) d -= 360;
    return static_cast<float>(d);
}

Needle needleFor(QPoint c, float degrees, double pi) {
    const double r = degrees / 180.0 * pi;
    return {along(c, r, kNeedle, 1), along(c, r, kNeedle, -1)};
}

// At 45 degrees from (50, 50) the anchor is (72, 28); a text 12 high then starts at (72, 16), its
// lower left corner on the anchor.
QPoint labelFor(QPoint c, float degrees, QSize text) {
    const double r = degrees / 180.0 * kPi;
    QPoint at = along(c, r, kLabelDistance, 1);
    if (degrees == 0 || degrees == 180)
        at.rx() -= text.width() / 2;
    else if (degrees > 180 && degrees < 360)
        at.rx() -= text.width();
    if (degrees == 90 || degrees == 270)
        at.ry() -= text.height() / 2;
    else if (degrees < 90 || degrees > 270)
        at.ry() -= text.height();
    return at;
}

}  // namespace compass_geometry
