/*
 * Converts angles to degrees, minutes and seconds, and measures the distance between two such
 * positions on a sphere, in single precision apart from the trigonometry.
 */
#include "stapick/MapGeometry.h"

namespace {

// Truncates at each step, so nothing is rounded up to 60: 42.75 gives 42, 45, 0.
void split(float degrees, int& d, int& m, int& s) {
    const float v = std::fabs(degrees);
    d = static_cast<int>(v);
    const float minutes = (v - static_cast<float>(d)) * 60.0f;
    m = static_cast<int>(minutes);
    s = static_cast<int>((minutes - static_cast<float>(m)) * 60.0f);
}

float radians(int d, int m, int s) {
    const float r = (static_cast<float>(d) + static_cast<float>(m) / 60.0f + static_cast<float>(s) / 3600.0f) *
                    0.017453292f;
    return d < 0 ? -r : r;
}

}  // namespace

DmsPosition& degreesToDms(DmsPosition& out, float latitude, float longitude) {
    split(latitude, out.latDegrees, out.latMinutes, out.latSeconds);
    split(longitude, out.lonDegrees, out.lonMinutes, out.lonSeconds);
    return out;
}

// Spherical law of cosines: x is the cosine of the angle between the positions, and the angle
// times the radius is the distance.
float greatCircleDistance(const DmsPosition& a, const DmsPosition& b, char unit) {
    float radius = 0.0f;
    switch (unit) {
    case 'k': radius = 6378.0f; break;
    case 'm': radius = 3963.0f; break;
    case 'n': radius = 3444.0f; break;
    default: return 0.0f;
    }
    const float latA = radians(a.latDegrees, a.latMinutes, a.latSeconds);
    const float lonA = radians(a.lonDegrees, a.lonMinutes, a.lonSeconds);
    const float latB = radians(b.latDegrees, b.latMinutes, b.latSeconds);
    const float lonB = radians(b.lonDegrees, b.lonMinutes, b.lonSeconds);
    const float x = static_cast<float>(std::cos(static_cast<double>(latA)) * std::cos(static_cast<double>(latB)) *
                                           std::cos(static_cast<double>(lonB - lonA)) +
                                       std::sin(static_cast<double>(latA)) * std::sin(static_cast<double>(latB)));
    // Equal positions can round to slightly above 1, which would put a negative number under the
    // root below.
    if (x >= 1.0f) return 0.0f;
    const double pi = 3.1415927410125732;
    const double xd = x;
    // Arccosine by way of atan. The second term is 0 for positive x and pi for negative x: 0.5
    // gives 1.0472, and -0.5 gives -1.0472 + 3.1416 = 2.0944.
    const double angle = std::atan(std::sqrt(1.0 - xd * xd) / xd) + (xd - std::fabs(xd)) * pi / (2.0 * xd);
    return static_cast<float>(angle) * radius;
}
