// The Watershed Summary as a run opens it: tall enough for its rows while the
// screen has room, and reopened by the side panel's Summary button after a
// run of the pivot sample as after a watershed run.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include "tests/desktop/watershed/WatershedViewTestSupport.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/watershed/runs/CShedOutput.h"
#include "desktop/watershed/runs/ShedSummaryModel.h"

namespace {

using namespace map_view_testing;

// Opens the summary in a real watershed view and measures or reopens it. The first test hands
// results to the project directly, so it needs no model run; the second runs the pivot sample,
// closes the window and gets it back through the side panel's button, which summaryButton finds by
// its control name.
class WatershedSummaryWindow : public WatershedViewTest {
protected:
    static QPushButton* summaryButton(CWaterView* view) {
        return view->getLayoutView()->findChild<QPushButton*>(res::controlName(CLayoutView::SummaryButton));
    }
};

TEST_F(WatershedSummaryWindow, OpensWithEveryRowInViewWhileTheScreenHasRoom) {
    for (const char* name : {"fernhall-creek.prw", "brackenmoor-vale.prw"}) {
        SCOPED_TRACE(name);
        CWaterView* view = open(projects() + "/" + name);
        ASSERT_TRUE(view);
        giveResults(*view->getProject(), std::vector<std::string>(11, "1 120 2500 300 1800"));
        view->showWatershedSummary();
        CShedOutput* summary = view->summaryWindow();
        ASSERT_TRUE(summary);
        // The show and layout events must be handled first, or the row positions and heights below
        // would be measured too early.
        QCoreApplication::processEvents();
        const QTableView& grid = *summary->grid();
        const int last = summary->model().rowCount() - 1;
        const int lastBottom = grid.rowViewportPosition(last) + grid.rowHeight(last);
        const int room = summary->screen()->availableGeometry().height();
        // The rows count as fitting when they and the frame's two edges stay under nine tenths of
        // the screen, 900 of 1000 pixels for instance. Then the last row must end inside the
        // viewport, with no scrolling; otherwise the window only has to stay within the screen.
        if (lastBottom + 2 * grid.frameWidth() < room * 9 / 10)
            EXPECT_LE(lastBottom, grid.viewport()->height());
        else
            EXPECT_LE(summary->height(), room);
        EXPECT_GE(summary->height(), CShedOutput::kOpeningHeight);
        desktop_testing::grabToDir(*summary, std::string("summary-") + name);
        view->closeWatershedSummary();
    }
}

TEST_F(WatershedSummaryWindow, SummaryReopensThePivotFieldsResults) {
    CWaterView* view = openForTwoYears(pivotSample());
    ASSERT_TRUE(view);
    QPushButton* button = summaryButton(view);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled());
    docOf(view).onCommand(cmd::RunWatershed);
    ASSERT_TRUE(view->summaryWindow());
    EXPECT_TRUE(button->isEnabled());

    view->summaryWindow()->close();
    // Closing leaves the window's deletion as a posted event. Sending it here makes the view
    // forget the window, so the click has to open a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(view->summaryWindow(), nullptr);
    button->click();
    CShedOutput* again = view->summaryWindow();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->note()->text().contains("The watershed itself is not run when it has a center pivot"));
}

}  // namespace
