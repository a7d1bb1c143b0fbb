/*
 * Multiplies the zoom by a step factor and hands back the result only when it lies in range,
 * limits included.
 */
#include "desktop/watershed/state/ZoomSteps.h"

namespace map_zoom {

namespace {
std::optional<float> within(float zoom) {
    // From 7, zooming in gives 8.75 and is refused; NaN fails too.
    if (!(zoom >= kSmallest && zoom <= kLargest)) return std::nullopt;
    return zoom;
}
}  // namespace

std::optional<float> zoomIn(float zoom) { return within(zoom * kInFactor); }
std::optional<float> zoomOut(float zoom) { return within(zoom * kOutFactor); }

int scrollExtent(float zoom) { return MapTransform::viewportExtent(zoom); }

}  // namespace map_zoom
