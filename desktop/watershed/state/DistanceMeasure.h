#pragma once
// Measuring on the watershed map: a polyline drawn with clicks reports its
// length and, once closed on its first point after at least two fixed
// segments, the area it encloses, in metres or feet. The same segment length
// serves the map's rescaling from two clicks. Points are the map widget's
// device pixels; areas are summed in map pixels.

#include <QPoint>

#include <string>
#include <vector>

#include "desktop/map/drawing/MapTransform.h"

namespace map_measure {

// sqrt(dx^2 + dy^2) / zoom x metres per pixel, in metres.
double segmentLength(QPoint previous, QPoint current, float zoom, float metresPerPixel);
// The integral over x of the line through two map points; 0 for a vertical segment.
double areaTerm(QPoint previous, QPoint current);
// Within 2 pixels of the start: the square from start - 2 to start + 2, right and bottom edges out.
bool nearStart(QPoint start, QPoint p);

// The status line while the cursor moves: the segment, and the area when closing.
std::string statusText(double lengthMetres, double areaSquareMetres, bool closing, bool metric);
// The final box: the total distance, and the area of a closed polyline.
std::string totalText(double distanceMetres, double areaSquareMetres, bool closed, bool metric);

// One polyline being measured.
class Measure {
public:
    void reset();
    // The first click.
    void begin(QPoint p);
    // The cursor moved: the status text of the segment to it.
    std::string moveTo(QPoint p, const MapTransform& t, bool metric);
    // A click fixes the current point.
    void fix(const MapTransform& t);
    // The box text of the finished polyline; the double click lies at p.
    std::string finish(QPoint p, float metresPerPixel, bool metric);
    // The closing cursor: near the start with at least two fixed segments.
    bool closesAt(QPoint p) const { return count_ >= 2 && nearStart(start_, p); }

    QPoint start() const { return start_; }
    QPoint previous() const { return previous_; }
    QPoint current() const { return current_; }
    // The start and the points fixed since, in order: the drawn part of the polyline.
    const std::vector<QPoint>& fixedPoints() const { return fixed_; }
    int pointCount() const { return count_; }
    double distance() const { return distance_; }
    double area() const { return area_; }
    // The enclosed area in square metres with the segment to p added.
    double areaWith(QPoint p, const MapTransform& t) const;

private:
    QPoint start_, previous_, current_;
    std::vector<QPoint> fixed_;
    int count_ = 0;
    double distance_ = 0;
    double area_ = 0;
};

}  // namespace map_measure
