#pragma once
// Where the side panel's panes go: the two buttons spread over the width, and
// below them the panes that are switched on, stacked from the top in a fixed
// order 5 pixels apart, each keeping its height.

#include <QRect>
#include <QSize>

#include <array>

namespace side_panel {

// The five pane switches, all off at first.
struct PaneSwitches {
    bool siteDescription = false;
    bool componentDetails = false;
    bool slopeProfile = false;
    bool legend = false;
    bool outputSummary = false;
};

// The sizes the panes keep.
struct PaneSizes {
    QSize runButton;
    QSize summaryButton;
    int buttonTop = 5;
    int tabHeight = 24;
    int detailsHeight = 180;
    QSize profileFrame;
    int legendHeight = 180;
    int summaryLineHeight = 16;
};

struct PaneGeometry {
    QRect run, summary;
    QRect siteDescription;
    QRect tabs, details;
    QRect profileFrame;
    QRect legend;
    std::array<QRect, 4> summaryLines;
};

inline constexpr int kMargin = 5;
inline constexpr int kSiteDescriptionHeight = 50;
inline constexpr int kSummaryLineGap = 3;
// The chart lies inside its frame by this much on every side.
inline constexpr int kChartInset = 4;

// The geometry for a client width; panes that are off keep a place but are hidden.
PaneGeometry placePanes(const PaneSwitches& on, const PaneSizes& sizes, int width);

// The chart's area in a frame.
inline QRect chartArea(const QRect& frame) {
    return frame.adjusted(kChartInset, kChartInset, -kChartInset, -kChartInset);
}

}  // namespace side_panel
