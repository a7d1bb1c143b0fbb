/*
 * Computes the form's rectangles from sizes alone, touching no widget, so the caller must apply
 * the result.
 */
#include "desktop/hillslope/window/HillslopeFormLayout.h"

HillslopeFormLayout layoutHillslopeForm(const HillslopeFormInputs& in) {
    HillslopeFormLayout out;
    const int w = in.client.width();
    const int h = in.client.height();
    const int p = in.lowerPanelHeight;
    const int rowY = h - in.rowSizes[0].height() - 5;
    int x = 0;
    for (std::size_t i = 0; i < in.rowSizes.size(); ++i) {
        out.rowPositions[i] = {x, rowY};
        x += in.rowSizes[i].width() + HillslopeFormLayout::kGap;
    }
    // Leaves placed false; only the row positions are valid then.
    if (!in.gridsBuilt) return out;
    out.placed = true;
    if (in.showSummaryGrid)
        out.summaryGrid = QRect(QPoint(w - in.summaryGridSize.width() - 10, 28), in.summaryGridSize);
    if (in.inputSelections) {
        // With h = 700 and p = 150 the frame spans y 10 to 560, where the section grids begin;
        // they are 105 high and end at 665. Its left edge, 230, is the side panel's 5 + 225.
        out.drawingFrame = QRect(230, 10, w - 235, h - p);
        const int gridWidth = w / 2 - 10;
        out.managementGrid = QRect(5, h - p + 10, gridWidth, p - 45);
        out.soilGrid = QRect(w / 2 + 10, h - p + 10, gridWidth, p - 45);
        out.sidePanel = QRect(5, 5, HillslopeFormLayout::kSidePanelWidth, h - p);
    } else {
        out.drawingFrame = QRect(10, 10, w - 10, rowY - 20);
    }
    return out;
}
