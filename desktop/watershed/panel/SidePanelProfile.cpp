/*
 * Builds the chart data for one selected hillslope or channel: it looks up the slope, samples it
 * in metres, optionally adds two outer points for a shared scale, and converts to feet last. A
 * missing element yields no chart, while an element without a slope yields a chart with title and
 * axis labels but no points.
 */
#include "desktop/watershed/panel/SidePanelProfile.h"

#include <array>

#include "desktop/common/Units.h"
#include "desktop/watershed/panel/SidePanelElement.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"

namespace side_panel {

namespace {

constexpr auto kFeetPerMetre = static_cast<float>(units::kFeetPerMetreShort);

slope* profileOf(const SidePanelElement& e) {
    if (e.hillslope) {
        const project* p = e.hillslope->getProject();
        return p ? p->profile() : nullptr;
    }
    return e.channel ? e.channel->profile() : nullptr;
}

// Needs a hillslope or a channel to be set; profileChart checks that before it calls.
const ProjectNet& ownerOf(const SidePanelElement& e) {
    return e.hillslope ? e.hillslope->owner() : e.channel->owner();
}

}  // namespace

std::optional<ProfileChart> profileChart(const SidePanelElement* e, bool metric, bool normalizedScale) {
    if (!e || !(e->hillslope || e->channel)) return std::nullopt;
    ProfileChart chart;
    chart.title = e->channel ? e->definitionName + "_" + e->label : e->definitionName;
    chart.xLabel = metric ? "L e n g t h ( m )" : "L e n g t h ( f t )";
    chart.yLabel = metric ? "E l e v a t i o n ( m )" : "E l e v a t i o n ( f t )";
    slope* profile = profileOf(*e);
    if (!profile) return chart;

    std::array<float, kProfilePositions> x{}, y{};
    profile->computeProfile(kProfilePositions, 0, x, y);
    slope::shiftToEndZero(kProfilePositions, y);
    // The two extra points, (0, drop) and (size, 0), make 22 in all. They go in before the
    // conversion to feet, so they end up in the same unit as the samples.
    if (normalizedScale) {
        // Brackets of the largest drop and the largest size give every element one scale.
        float drop = 0, size = 0;
        ownerOf(*e).maxElementSize(1, drop);
        ownerOf(*e).maxElementSize(0, size);
        chart.x.push_back(0);
        chart.y.push_back(drop);
        chart.x.insert(chart.x.end(), x.begin(), x.end());
        chart.y.insert(chart.y.end(), y.begin(), y.end());
        chart.x.push_back(size);
        chart.y.push_back(0);
    } else {
        chart.x.assign(x.begin(), x.end());
        chart.y.assign(y.begin(), y.end());
    }
    if (!metric) {
        for (float& v : chart.x) v *= kFeetPerMetre;
        for (float& v : chart.y) v *= kFeetPerMetre;
    }
    return chart;
}

}  // namespace side_panel
