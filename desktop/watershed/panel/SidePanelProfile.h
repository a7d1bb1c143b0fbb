#pragma once
// The slope profile the side panel charts for the selected hillslope or
// channel: 20 positions down the profile ending at elevation 0, or, on one
// scale for all elements, those between the watershed's largest drop and its
// largest element size; in metres or feet.

#include <optional>
#include <string>
#include <vector>

struct SidePanelElement;

namespace side_panel {

inline constexpr int kProfilePositions = 20;
inline constexpr int kChartFontSize = 6;

struct ProfileChart {
    std::string title;
    // Empty when the element has no profile.
    std::vector<float> x, y;
    std::string xLabel, yLabel;
};

// Nothing for an impoundment, a pivot or no element: the panel shows no chart then.
std::optional<ProfileChart> profileChart(const SidePanelElement* element, bool metric, bool normalizedScale);

}  // namespace side_panel
