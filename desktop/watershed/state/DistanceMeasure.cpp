/*
 * Measures a polyline as it is clicked and words the result. Each fixed segment adds its length in
 * metres and a signed area term in map pixels to running sums, and the sign is dropped only when
 * an area is reported. The expected order is reset, begin, then moveTo and fix for each point, and
 * finish at the end.
 */
#include "desktop/watershed/state/DistanceMeasure.h"

#include <cmath>
#include <cstdlib>

#include "desktop/common/Units.h"
#include "platform/core/Format.h"

namespace map_measure {

// Dividing by the zoom turns device pixels into map pixels: 30 across and 40 down is 50, at zoom 2
// it is 25, and at 4 metres per pixel 100 metres.
double segmentLength(QPoint p, QPoint c, float zoom, float metresPerPixel) {
    const double dx = std::abs(std::abs(p.x()) - std::abs(c.x()));
    const double dy = std::abs(std::abs(p.y()) - std::abs(c.y()));
    return std::sqrt(dx * dx + dy * dy) / zoom * metresPerPixel;
}

// The term is signed by direction, so around a closed polyline the parts outside cancel. For the
// square (0,0), (10,0), (10,10), (0,10) the terms are 0, 0, -100 and 0, and the absolute sum is
// 100.
double areaTerm(QPoint p, QPoint c) {
    if (c.x() == p.x()) return 0;
    // The slope in real numbers: a whole-number slope would lose most of the area.
    const double k = static_cast<double>(c.y() - p.y()) / (c.x() - p.x());
    const double m = p.y() - p.x() * k;
    return c.x() * (c.x() * k / 2 + m) - p.x() * (p.x() * k / 2 + m);
}

bool nearStart(QPoint s, QPoint p) {
    return p.x() >= s.x() - 2 && p.x() < s.x() + 2 && p.y() >= s.y() - 2 && p.y() < s.y() + 2;
}

std::string statusText(double length, double area, bool closing, bool metric) {
    if (!closing) return metric ? trov::strprintf("%.2f meters", length) : trov::strprintf("%.2f feet", units::toFeet(length));
    // The comparison is strict, so exactly one hectare is still written in m^2.
    if (metric)
        return area > units::kSquareMetresPerHectare
                   ? trov::strprintf("%.2f meters, Area is %.2f Hectare", length, area / units::kSquareMetresPerHectare)
                   : trov::strprintf("%.2f meters, Area is %.2f m^2", length, area);
    // An area takes the length factor twice.
    const double feet = area * units::kFeetPerMetre * units::kFeetPerMetre;
    return feet > units::kSquareFeetPerAcre
               ? trov::strprintf("%.2f feet, Area is %.2f Acre", units::toFeet(length), feet / units::kSquareFeetPerAcre)
               : trov::strprintf("%.2f feet, Area is %.2f ft^2", units::toFeet(length), feet);
}

std::string totalText(double distance, double area, bool closed, bool metric) {
    if (!closed)
        return metric ? trov::strprintf("Total distance is % 8.2f meters", distance)
                      : trov::strprintf("Total distance is % 8.2f feet", units::toFeet(distance));
    if (metric)
        return area > units::kSquareMetresPerHectare
                   ? trov::strprintf("Total distance is % 8.2f meters\nArea is % 10.2f Hectare", distance,
                                     area / units::kSquareMetresPerHectare)
                   : trov::strprintf("Total distance is % 8.2f meters\nArea is % 10.2f m^2", distance, area);
    const double feet = area * units::kFeetPerMetre * units::kFeetPerMetre;
    return feet > units::kSquareFeetPerAcre
               ? trov::strprintf("Total distance is % 8.2f feet\nArea is % 10.2f Acre", units::toFeet(distance),
                                 feet / units::kSquareFeetPerAcre)
               : trov::strprintf("Total distance is % 8.2f feet\nArea is % 10.2f ft^2", units::toFeet(distance), feet);
}

void Measure::reset() { *this = Measure(); }

// Count, distance and area are left as they are, so the sums of an earlier polyline carry on
// unless reset() ran first.
void Measure::begin(QPoint p) {
    start_ = previous_ = current_ = p;
    fixed_ = {p};
}

double Measure::areaWith(QPoint p, const MapTransform& t) const {
    const double mpp = t.metresPerPixel();
    // The new term joins the signed sum before abs; taking abs of each part would add areas that
    // should cancel. Square metres need the scale squared.
    return std::abs(areaTerm(t.toMap(previous_), t.toMap(p)) + area_) * mpp * mpp;
}

std::string Measure::moveTo(QPoint p, const MapTransform& t, bool metric) {
    // Remembered because fix() takes its end point from here, not from the click.
    current_ = p;
    const double length = segmentLength(previous_, p, t.zoom(), t.metresPerPixel());
    return statusText(length, areaWith(p, t), closesAt(p), metric);
}

void Measure::fix(const MapTransform& t) {
    area_ += areaTerm(t.toMap(previous_), t.toMap(current_));
    distance_ += segmentLength(previous_, current_, t.zoom(), t.metresPerPixel());
    ++count_;
    // Moves on only after both sums have used the old start of the segment.
    previous_ = current_;
    fixed_.push_back(current_);
}

std::string Measure::finish(QPoint p, float metresPerPixel, bool metric) {
    // The stored sum loses its sign here, so a later fix() would no longer add up correctly. No
    // segment to p is added.
    area_ = std::abs(area_);
    const double mpp = metresPerPixel;
    return totalText(distance_, area_ * mpp * mpp, closesAt(p), metric);
}

}  // namespace map_measure
