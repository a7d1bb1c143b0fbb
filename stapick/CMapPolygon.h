#pragma once
// One ring of a state or county outline on the picker's map: its corners in
// degrees and in map units of the view's scale, its degree bounds, and the pen
// of its kind.

#include <QPainter>
#include <QRect>

#include <span>

#include "desktop/map/outline/CHillPolygon.h"
#include "stapick/CMapPoint.h"

class CMapPolygon : public CHillPolygon {
public:
    enum Kind { kState = 0, kCounty = 1 };

    CMapPolygon(int kind, const stapick::MapScale* view) : kind_(kind), view_(view) {}
    // From parallel arrays (county rings).
    CMapPolygon(std::span<const float> longitudes, std::span<const float> latitudes, int kind,
                const stapick::MapScale* view);
    // From interleaved longitude, latitude pairs (state outlines).
    CMapPolygon(std::span<const float> pairs, int kind, const stapick::MapScale* view);

    // The closed ring through the points (a repeated closing point dropped,
    // the order turned counter-clockwise); false, nothing set, without points.
    bool setOutline(std::span<const float> longitudes, std::span<const float> latitudes);
    bool setOutlinePairs(std::span<const float> pairs);
    bool empty() const { return getVertexCount() == 0; }

    void getDegreeBounds(float& west, float& north, float& east, float& south) const;
    // Whether the bounds meet the painter's visible area (map units).
    bool isVisible(const QPainter& painter) const;
    void placeVertex(CMapPoint& point) const;
    void rescale();
    void draw(QPainter& painter, bool highlight) override;
    int kind() const { return kind_; }

    // The signed area of a ring in degrees (positive counter-clockwise with
    // y north): single-precision differences, the rest in double.
    static double signedArea(std::span<const float> lon, std::span<const float> lat);

private:
    void computeDegreeBounds();

    int kind_;
    const stapick::MapScale* view_;
    float west_ = 0, east_ = 0, north_ = 0, south_ = 0;
};

// The visible part of the map under a painter, in map units.
QRect visibleMapRect(const QPainter& painter);
