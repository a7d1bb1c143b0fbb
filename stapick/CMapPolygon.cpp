/*
 * Keeps an outline as a closed ring of CMapPoint corners and draws it when it meets the visible
 * map. Setting an outline drops a repeated end point, settles the direction by signedArea, places
 * the corners at the view's scale and then computes both kinds of bounds. After a scale change
 * rescale has to run, since drawing and visibility use the stored map units.
 */
#include "stapick/CMapPolygon.h"

#include <QPaintDevice>

#include <algorithm>
#include <vector>

CMapPolygon::CMapPolygon(std::span<const float> longitudes, std::span<const float> latitudes, int kind,
                         const stapick::MapScale* view)
    : CMapPolygon(kind, view) {
    setOutline(longitudes, latitudes);
}

CMapPolygon::CMapPolygon(std::span<const float> pairs, int kind, const stapick::MapScale* view)
    : CMapPolygon(kind, view) {
    setOutlinePairs(pairs);
}

double CMapPolygon::signedArea(std::span<const float> lon, std::span<const float> lat) {
    const size_t m = std::min(lon.size(), lat.size());
    double area = 0.0;
    for (size_t i = 0; i < m; ++i) {
        const size_t from = i == 0 ? m - 1 : i - 1;
        const float x0 = lon[from], y0 = lat[from], x1 = lon[i], y1 = lat[i];
        // A vertical edge has no area under it, and its slope would divide by zero.
        if (x1 == x0) continue;
        const double k = static_cast<double>(y1 - y0) / static_cast<double>(x1 - x0);
        const double c = y0 - k * x0;
        // Integral of the edge's line y = kx + c from x0 to x1; from (0, 2) to (4, 2) it adds 2 *
        // 4 = 8, and the same edge walked backwards adds -8.
        area += (k * x1 / 2 + c) * x1 - (k * x0 / 2 + c) * x0;
    }
    return area;
}

bool CMapPolygon::setOutline(std::span<const float> longitudes, std::span<const float> latitudes) {
    size_t count = std::min(longitudes.size(), latitudes.size());
    // Returns before the list is cleared, so an outline set earlier stays as it was.
    if (count < 1) return false;
    size_t m = count;
    if (count > 1 && longitudes[count - 1] == longitudes[0] && latitudes[count - 1] == latitudes[0]) m = count - 1;
    const bool reversed = signedArea(longitudes.first(m), latitudes.first(m)) < 0;
    auto& list = vertexList();
    list.clear();
    auto add = [&](size_t i) {
        auto p = std::make_unique<CMapPoint>(longitudes[i], latitudes[i]);
        placeVertex(*p);
        list.push_back(std::move(p));
    };
    add(0);
    // The first corner stays first in either direction: with m = 4 the reversed order is 0, 3, 2,
    // 1 and then 0 again to close the ring.
    for (size_t k = 1; k < m; ++k) add(reversed ? m - k : k);
    add(0);
    updateBounds();
    computeDegreeBounds();
    return true;
}

bool CMapPolygon::setOutlinePairs(std::span<const float> pairs) {
    std::vector<float> lon, lat;
    // A last value without a partner is ignored.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        lon.push_back(pairs[i]);
        lat.push_back(pairs[i + 1]);
    }
    return setOutline(lon, lat);
}

void CMapPolygon::computeDegreeBounds() {
    const auto& list = vertexList();
    if (list.empty()) return;
    // The casts rely on setOutline putting only CMapPoint objects into the list.
    const auto* first = static_cast<const CMapPoint*>(list.front().get());
    west_ = east_ = first->longitude;
    north_ = south_ = first->latitude;
    for (const auto& v : list) {
        const auto* p = static_cast<const CMapPoint*>(v.get());
        west_ = std::min(west_, p->longitude);
        east_ = std::max(east_, p->longitude);
        north_ = std::max(north_, p->latitude);
        south_ = std::min(south_, p->latitude);
    }
}

void CMapPolygon::getDegreeBounds(float& west, float& north, float& east, float& south) const {
    west = west_;
    north = north_;
    east = east_;
    south = south_;
}

void CMapPolygon::placeVertex(CMapPoint& point) const { point.place(view_ ? view_->value() : 1.0f); }

void CMapPolygon::rescale() {
    // Placed afresh from the degrees, so rounding does not build up over many zooms; the degree
    // bounds do not depend on the scale and stay.
    for (auto& v : vertexList()) placeVertex(static_cast<CMapPoint&>(*v));
    updateBounds();
}

QRect visibleMapRect(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    // The null rectangle intersects nothing, so isVisible then answers false.
    if (!device) return {};
    return painter.transform().inverted().mapRect(QRect(0, 0, device->width(), device->height())).normalized();
}

bool CMapPolygon::isVisible(const QPainter& painter) const {
    return !empty() && bounds().normalized().intersects(visibleMapRect(painter));
}

void CMapPolygon::draw(QPainter& painter, bool highlight) {
    if (!isVisible(painter)) return;
    painter.save();
    if (highlight) {
        painter.setPen(QPen(QColor(0, 255, 0), 3));
        // Combines as (not pen) and destination: the green pen clears the green channel, so white
        // turns magenta, and drawing the line again changes nothing more.
        painter.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination);
    } else if (kind_ == kCounty) {
        // Width 0 is a cosmetic pen, one pixel wide at any zoom.
        painter.setPen(QPen(QColor(0, 0, 255), 0));
    } else {
        painter.setPen(QPen(QColor(255, 0, 0), 2));
    }
    painter.drawPolyline(getPoints());
    painter.restore();
}
