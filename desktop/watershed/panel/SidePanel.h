#pragma once
// The side panel as the map's topics see it: the selected element's details
// and slope profile, the outlet's brief results, the Summary button and the
// layers' legend. The window hands the topics this, never the panel's widget.

#include <optional>
#include <string_view>

#include "desktop/map/drawing/MapLegendPanel.h"
#include "desktop/watershed/panel/SidePanelElement.h"

class SidePanel : public MapLegendPanel {
public:
    virtual void showComponentDetails(std::optional<SidePanelElement> element) = 0;
    virtual void plotSlopeProfile() = 0;
    virtual void showBriefResults(const SidePanelElement& outlet) = 0;
    virtual void enableSummaryButton(bool enable) = 0;
    virtual void clearLegend() = 0;
    virtual void setLegendTitle(std::string_view title) = 0;
    // Shows the legend grid when its switch is on; false hides it.
    virtual void showLegendPane(bool show = true) = 0;
    virtual void setMetric(bool metric) = 0;
};
