#pragma once
// The watershed map's zoom steps. Zoom In multiplies by 1.25, Zoom Out by
// 0.8, Undo Zoom goes back to 1. The zoom stays within a range in which the
// map's extent never rounds to nothing and its pixels stay well inside int;
// a step that would leave it is refused and the user told.

#include <optional>
#include <string>

#include "desktop/map/drawing/MapTransform.h"

namespace map_zoom {

inline constexpr float kInFactor = 1.25f;
inline constexpr float kOutFactor = 0.8f;
// 0.8^9 and 1.25^9 still lie inside: nine steps each way from 1.
inline constexpr float kSmallest = 0.125f;
inline constexpr float kLargest = 8.0f;
inline constexpr int kMapExtent = MapTransform::kMapExtent;

inline constexpr const char* kCaption = "Zoom";
inline constexpr const char* kLargestText = "The map is at its largest zoom; it cannot be zoomed in further.";
inline constexpr const char* kSmallestText = "The map is at its smallest zoom; it cannot be zoomed out further.";

// The zoom after a step, or nothing when it would leave the range.
std::optional<float> zoomIn(float zoom);
std::optional<float> zoomOut(float zoom);
// The scrolled extent of the map at a zoom: MapTransform::viewportExtent.
int scrollExtent(float zoom);

}  // namespace map_zoom
