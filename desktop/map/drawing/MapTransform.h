#pragma once
// The watershed map's three coordinate spaces and their integer rounding:
// world metres (the elements), map pixels (metres divided by the metres per
// pixel; the logical units of the 3000 by 3000 map) and device pixels (map
// pixels through the view's isotropic mapping of 3000 onto trunc(3000 x zoom),
// shifted by the scroll position or a page offset).

#include <QPoint>
#include <QPointF>
#include <QTransform>

#include "engine/projects/watershed/MapExtent.h"

class MapTransform {
public:
    static constexpr int kMapExtent = kWatershedMapExtent;

    // Half away from zero with 0.4999999, so an exact half rounds toward zero
    // (2.5 gives 2, -2.5 gives -2). Computed in double precision.
    static int roundHalfAway(double v);
    // Toward zero, held inside int (NaN gives 0).
    static int truncateToInt(double v);
    // The map's extent in device pixels at a zoom (the viewport of its mapping
    // and the scrolled size): trunc(3000 x zoom), the product in single precision.
    static int viewportExtent(float zoom);

    // Zoom 1, one metre per pixel, device origin at map (0, 0).
    MapTransform() = default;
    // `origin` is the device point of map (0, 0): minus the scroll position on
    // screen, the picture's corner on a printed page.
    MapTransform(float zoom, QPoint origin = {}, float metresPerPixel = 1.0f);

    float zoom() const { return zoom_; }
    QPoint origin() const { return origin_; }
    float metresPerPixel() const { return metresPerPixel_; }
    // Device pixels per map pixel: trunc(3000 x zoom) / 3000.
    double scale() const { return scale_; }

    // World metres and map pixels.
    int worldToPixel(float metres) const;
    float worldToPixelF(float metres) const;
    float pixelToWorld(float pixels) const;

    // Map pixels and device pixels (the device context's LPtoDP and DPtoLP,
    // rounded to the nearest pixel).
    QPoint toDevice(QPoint map) const;
    QPoint toMap(QPoint device) const;
    // The painter transform that draws map pixels at their device pixels.
    QTransform painterTransform() const;

private:
    float zoom_ = 1.0f;
    QPoint origin_;
    float metresPerPixel_ = 1.0f;
    double scale_ = 1.0;
};
