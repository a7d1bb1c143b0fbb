// After a watershed run its summary window is in front, above the frame, and
// the watershed window is the one in front in the frame; a hillslope window
// opened from the map gives the front back to the watershed when it closes.

#include <QAction>

#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/runs/CShedOutput.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "tests/desktop/shell/windows/WindowsTestSupport.h"

using namespace windows_testing;

namespace {

// Both tests open the same watershed project beside the default window and wait until it is in
// front before acting, so a later change of front comes from the run or the double click. One then
// triggers the run command and compares the active window and the stacking order; the other sends
// mouse events to the map and closes the window they open. Window manager effects arrive late, so
// they are polled with settle.
class WatershedRunWindows : public ShellOnDisplay {};

}  // namespace

TEST_F(WatershedRunWindows, TheSummaryComesUpInFrontOfTheFrameAndTheWatershedWindow) {
    app->OpenDocumentFile((install / "data" / "projects" / "fernhall-creek.prw").string());
    QMdiSubWindow* window = area()->activeSubWindow();
    ASSERT_EQ(area()->subWindowList().size(), 2);
    auto* view = window->findChild<CWaterView*>();
    ASSERT_TRUE(view && view->getProject());
    view->getProject()->runOptions().simulationYears = 2;
    ASSERT_TRUE(settle([&] { return inFront(window); }));

    // Nothing closes the summary between the passes, so the second run starts with the first one's
    // summary still up.
    for (int run = 0; run < 2; ++run) {
        frame->action(cmd::RunWatershed)->trigger();
        // Read straight after trigger() with no wait: the run must have finished and made its
        // summary by the time the action returns.
        CShedOutput* summary = view->summaryWindow();
        ASSERT_TRUE(summary) << run;
        EXPECT_TRUE(settle([&] { return QApplication::activeWindow() == summary; })) << run;
        EXPECT_TRUE(inFront(window)) << run << ": " << inFront(window).message();
        EXPECT_EQ(x11::activeWindow(), idOf(summary)) << run;
        const std::vector<x11::WindowId> stacking = ownStacking();
        const auto at = [&](const QWidget* w) { return std::find(stacking.begin(), stacking.end(), idOf(w)); };
        // The stacking list runs from bottom to top, so frame at 0 and summary at 1 passes. A
        // summary absent from the list would give end(), which also compares greater than the
        // frame's place, hence this check first.
        ASSERT_NE(at(summary), stacking.end()) << run;
        EXPECT_GT(at(summary), at(frame)) << run;
    }
}

TEST_F(WatershedRunWindows, AHillslopeWindowOpenedFromTheMapHandsTheFrontBackToTheWatershedWhenItCloses) {
    app->OpenDocumentFile((install / "data" / "projects" / "fernhall-creek.prw").string());
    QMdiSubWindow* watershed = area()->activeSubWindow();
    ASSERT_EQ(area()->subWindowList().size(), 2) << "the default hillslope window and the watershed";
    auto* view = watershed->findChild<CWaterView*>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(settle([&] { return inFront(watershed); }));

    // A double click on H1 opens its hillslope window in front.
    QWidget* map = view->mapWidget();
    // repaint() paints at once, so the map is drawn before H1's region is read.
    map->repaint();
    const QPoint h1 = view->findObjectByName("H1")->getRegion().boundingRect().center();
    for (auto [type, held] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton}, {QEvent::MouseButtonRelease, Qt::NoButton},
                              {QEvent::MouseButtonDblClick, Qt::LeftButton}, {QEvent::MouseButtonRelease, Qt::NoButton}}) {
        // The held buttons are those after the event, so a release carries none.
        QMouseEvent e(type, QPointF(h1), QPointF(map->mapToGlobal(h1)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(map, &e);
    }
    ASSERT_EQ(area()->subWindowList().size(), 3);
    QMdiSubWindow* hillslope = area()->activeSubWindow();
    ASSERT_NE(hillslope, watershed);
    ASSERT_TRUE(settle([&] { return inFront(hillslope); }));

    hillslope->close();
    EXPECT_TRUE(settle([&] { return area()->subWindowList().size() == 2 && inFront(watershed); }))
        << inFront(watershed).message();
    EXPECT_EQ(frame->currentMenu(), res::WatershedDocument);
    EXPECT_EQ(x11::activeWindow(), idOf(frame));
}
