/*
 * Converts between metres, map pixels and device pixels with one scale taken from the truncated
 * viewport size. Conversions that return whole pixels end in truncateToInt, which keeps NaN and
 * huge values inside int.
 */
#include "desktop/map/drawing/MapTransform.h"

#include <cmath>

namespace {
// Exact halves go away from zero here: 2.5 gives 3 and -2.5 gives -3, unlike roundHalfAway.
int roundNearest(double v) { return MapTransform::truncateToInt(v >= 0 ? v + 0.5 : v - 0.5); }
}  // namespace

int MapTransform::roundHalfAway(double v) {
    // A scale of 0 or a broken element gives no finite value: keep it inside int.
    if (std::isnan(v)) return 0;
    return truncateToInt(v >= 0 ? v + 0.4999999 : v - 0.4999999);
}

int MapTransform::truncateToInt(double v) {
    if (std::isnan(v)) return 0;
    // Converting a double outside int's range is undefined in C++, so both ends are caught before
    // the cast.
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

int MapTransform::viewportExtent(float zoom) {
    return truncateToInt(static_cast<double>(static_cast<float>(kMapExtent) * zoom));
}

MapTransform::MapTransform(float zoom, QPoint origin, float metresPerPixel)
    : zoom_(zoom), origin_(origin), metresPerPixel_(metresPerPixel) {
    const int viewport = viewportExtent(zoom);
    // An empty viewport keeps scale 1, so toMap has no division by zero. At zoom 0.3335 the
    // viewport is 1000, and the scale 1000 / 3000 rather than the zoom itself.
    scale_ = viewport > 0 ? static_cast<double>(viewport) / kMapExtent : 1.0;
}

int MapTransform::worldToPixel(float metres) const { return roundHalfAway(metres / metresPerPixel_); }
float MapTransform::worldToPixelF(float metres) const { return metres / metresPerPixel_; }
float MapTransform::pixelToWorld(float pixels) const { return pixels * metresPerPixel_; }

QPoint MapTransform::toDevice(QPoint map) const {
    // The origin is added after rounding, so scrolling moves all points by the same whole pixels.
    return {roundNearest(map.x() * scale_) + origin_.x(), roundNearest(map.y() * scale_) + origin_.y()};
}

QPoint MapTransform::toMap(QPoint device) const {
    return {roundNearest((device.x() - origin_.x()) / scale_), roundNearest((device.y() - origin_.y()) / scale_)};
}

QTransform MapTransform::painterTransform() const {
    return QTransform(scale_, 0, 0, scale_, origin_.x(), origin_.y());
}
