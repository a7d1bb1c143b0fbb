// After a watershed run its summary window is in front, above the frame, and
// the watershed window is the one in front in the frame.

#include <QAction>

#include "desktop/common/CommandIds.h"
#include "desktop/watershed/CShedOutput.h"
#include "desktop/watershed/CWaterView.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "tests/desktop/shell/windows/WindowsTestSupport.h"

using namespace windows_testing;

namespace {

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

    for (int run = 0; run < 2; ++run) {
        frame->action(cmd::RunWatershed)->trigger();
        CShedOutput* summary = view->summaryWindow();
        ASSERT_TRUE(summary) << run;
        EXPECT_TRUE(settle([&] { return QApplication::activeWindow() == summary; })) << run;
        EXPECT_TRUE(inFront(window)) << run << ": " << inFront(window).message();
        EXPECT_EQ(x11::activeWindow(), idOf(summary)) << run;
        const std::vector<x11::WindowId> stacking = ownStacking();
        const auto at = [&](const QWidget* w) { return std::find(stacking.begin(), stacking.end(), idOf(w)); };
        ASSERT_NE(at(summary), stacking.end()) << run;
        EXPECT_GT(at(summary), at(frame)) << run;
    }
}
