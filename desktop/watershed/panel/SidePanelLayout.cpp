/*
 * Computes the rectangles in one pass down the panel, with y as the running top of the next pane.
 * A pane that is off still gets a rectangle at the current y but does not advance it, so the next
 * pane takes its place.
 */
#include "desktop/watershed/panel/SidePanelLayout.h"

namespace side_panel {

namespace {

// A narrow panel keeps the buttons 5 pixels apart; otherwise a third of the
// free width goes before, between and after them.
int buttonGap(int width, int buttons) {
    const int free = width - buttons;
    // At 16 free pixels a third is already 5, so the gap never drops below the margin; 60 free
    // pixels give gaps of 20.
    return free < 16 ? kMargin : free / 3;
}

}  // namespace

PaneGeometry placePanes(const PaneSwitches& on, const PaneSizes& sizes, int width) {
    PaneGeometry g;
    const int gap = buttonGap(width, sizes.runButton.width() + sizes.summaryButton.width());
    g.run = QRect(QPoint(gap, sizes.buttonTop), sizes.runButton);
    // QRect::right() is the last pixel inside, hence the 1 added.
    g.summary = QRect(QPoint(g.run.right() + 1 + gap, sizes.buttonTop), sizes.summaryButton);

    const int paneWidth = width - kMargin;
    int y = g.run.bottom() + 1 + kMargin;
    const auto stack = [&](bool shown, int height) {
        const QRect r(kMargin, y, paneWidth, height);
        if (shown) y += height + kMargin;
        return r;
    };
    g.siteDescription = stack(on.siteDescription, kSiteDescriptionHeight);
    g.tabs = QRect(kMargin, y, paneWidth, sizes.tabHeight);
    // No margin here: the tabs sit directly on the details grid.
    if (on.componentDetails) y += sizes.tabHeight;
    g.details = stack(on.componentDetails, sizes.detailsHeight);
    g.profileFrame = QRect(QPoint((width - sizes.profileFrame.width()) / 2, y), sizes.profileFrame);
    if (on.slopeProfile) y += sizes.profileFrame.height() + kMargin;
    g.legend = stack(on.legend, sizes.legendHeight);
    for (QRect& line : g.summaryLines) {
        line = QRect(kMargin, y, paneWidth, sizes.summaryLineHeight);
        if (on.outputSummary) y += sizes.summaryLineHeight + kSummaryLineGap;
    }
    return g;
}

}  // namespace side_panel
