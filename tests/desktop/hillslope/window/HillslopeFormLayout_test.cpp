/*
 * Checks the rectangles and button positions that layoutHillslopeForm works out from plain sizes
 * and flags, so no window is needed. Each test takes the inputs() baseline, changes what it is
 * about, and compares the result with sums written out from the client size. Optional parts of the
 * result are empty when that part is not shown.
 */
#include <gtest/gtest.h>

#include "desktop/hillslope/window/HillslopeFormLayout.h"

namespace {

HillslopeFormInputs inputs(QSize client, bool selections, bool grid) {
    HillslopeFormInputs in;
    in.client = client;
    in.inputSelections = selections;
    in.showSummaryGrid = grid;
    // The summary grid keeps this size wherever it is placed, so in a 1000 wide client its left
    // edge is 1000 - 300 - 10 = 690.
    in.summaryGridSize = {300, 120};
    in.gridsBuilt = true;
    in.rowSizes.fill({100, 30});
    in.rowSizes[6] = {60, 30};
    return in;
}

TEST(HillslopeFormLayout, ButtonRowRunsLeftToRightAlongTheBottom) {
    const HillslopeFormLayout out = layoutHillslopeForm(inputs({1000, 700}, false, false));
    for (std::size_t i = 0; i < out.rowPositions.size(); ++i) {
        EXPECT_EQ(out.rowPositions[i].y(), 700 - 30 - 5);
        EXPECT_EQ(out.rowPositions[i].x(), static_cast<int>(i) * 110);
    }
}

TEST(HillslopeFormLayout, WithoutSelectionsTheDrawingFillsAboveTheButtons) {
    const HillslopeFormLayout out = layoutHillslopeForm(inputs({1000, 700}, false, true));
    EXPECT_EQ(out.drawingFrame, QRect(10, 10, 990, 665 - 20));
    ASSERT_TRUE(out.summaryGrid);
    EXPECT_EQ(*out.summaryGrid, QRect(1000 - 300 - 10, 28, 300, 120));
    EXPECT_FALSE(out.sidePanel);
    EXPECT_FALSE(out.soilGrid);
    EXPECT_FALSE(out.managementGrid);
}

TEST(HillslopeFormLayout, WithSelectionsThePanelAndSectionGridsShow) {
    HillslopeFormInputs in = inputs({1400, 800}, true, false);
    in.lowerPanelHeight = 200;
    const HillslopeFormLayout out = layoutHillslopeForm(in);
    // The lower panel takes 200 of the 800, which leaves 600 for the drawing and for the side
    // panel beside it.
    EXPECT_EQ(out.drawingFrame, QRect(230, 10, 1400 - 235, 600));
    EXPECT_FALSE(out.summaryGrid);
    ASSERT_TRUE(out.sidePanel && out.managementGrid && out.soilGrid);
    EXPECT_EQ(*out.sidePanel, QRect(5, 5, 225, 600));
    // The section grids end where the button row begins: 610 + 155 = 765, which is 800 - 30 - 5.
    EXPECT_EQ(*out.managementGrid, QRect(5, 610, 690, 155));
    EXPECT_EQ(*out.soilGrid, QRect(710, 610, 690, 155));
}

// The flags ask for selections and a summary grid, yet without built grids both are ignored and
// the buttons still get their places.
TEST(HillslopeFormLayout, WithoutGridsOnlyTheButtonsArePlaced) {
    HillslopeFormInputs in = inputs({1000, 700}, true, true);
    in.gridsBuilt = false;
    const HillslopeFormLayout out = layoutHillslopeForm(in);
    EXPECT_FALSE(out.placed);
    EXPECT_FALSE(out.summaryGrid);
    EXPECT_EQ(out.rowPositions[1], QPoint(110, 665));
}

}  // namespace
