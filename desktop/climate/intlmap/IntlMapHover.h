#pragma once
// What the international station map knows of the pointer: where a point of
// the drawn picture lies in degrees, which station is near it, and the texts
// shown under the map. The pointer leaving the map forgets the station, so a
// click elsewhere never picks the one last passed over.

#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <optional>
#include <string>
#include <vector>

#include "desktop/climate/intlmap/IntlMapData.h"

class IntlMapHover {
public:
    // A station counts when |dlat| + |dlon| lies below this.
    static constexpr double kHitDistance = 0.6;

    IntlMapHover(IntlMapExtents extents, std::vector<IntlMapStation> stations);

    // The picture's size fitted into the frame, keeping its aspect ratio.
    static QSize fittedSize(QSize frame, QSize picture);

    // Degrees at a point of the drawn picture (its own coordinates).
    double latitudeAt(QPointF point, QSizeF drawn) const;
    double longitudeAt(QPointF point, QSizeF drawn) const;
    // The nearest station (the first of equals) when it counts, else nothing.
    std::optional<int> stationNear(double latitude, double longitude) const;

    void pointerMoved(QPointF point, QSizeF drawn);
    void pointerLeft();

    int hoveredIndex() const { return hovered_; }
    const IntlMapStation* hoveredStation() const;
    const std::vector<IntlMapStation>& stations() const { return stations_; }
    const std::string& latitudeText() const { return latitudeText_; }
    const std::string& longitudeText() const { return longitudeText_; }
    // "Station: " and, over a station, its name and elevation.
    std::string stationText() const;

private:
    IntlMapExtents extents_;
    std::vector<IntlMapStation> stations_;
    int hovered_ = -1;
    std::string latitudeText_, longitudeText_;
};
