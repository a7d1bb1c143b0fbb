// The watershed summary belongs to the main frame: a click that brings the
// frame forward leaves the summary above it instead of burying it.

#include <QAction>

#include "desktop/common/CommandIds.h"
#include "desktop/watershed/runs/CShedOutput.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "tests/desktop/shell/windows/WindowsTestSupport.h"

using namespace windows_testing;

namespace {

class WatershedSummaryOnTop : public ShellOnDisplay {};

}  // namespace

TEST_F(WatershedSummaryOnTop, TheSummaryStaysAboveTheFrameWhenTheFrameIsClicked) {
    app->OpenDocumentFile((install / "data" / "projects" / "fernhall-creek.prw").string());
    QMdiSubWindow* window = area()->activeSubWindow();
    auto* view = window ? window->findChild<CWaterView*>() : nullptr;
    ASSERT_TRUE(view && view->getProject());
    view->getProject()->runOptions().simulationYears = 2;
    ASSERT_TRUE(settle([&] { return inFront(window); }));

    frame->action(cmd::RunWatershed)->trigger();
    CShedOutput* summary = view->summaryWindow();
    ASSERT_TRUE(summary);
    ASSERT_TRUE(settle([&] { return QApplication::activeWindow() == summary; }));
    EXPECT_EQ(summary->parentWidget(), frame);
    EXPECT_TRUE(summary->isWindow());

    // What a click on the frame does under the window manager: it is raised and made active.
    frame->raise();
    frame->activateWindow();
    ASSERT_TRUE(settle([&] { return x11::activeWindow() == idOf(frame); }));
    const std::vector<x11::WindowId> stacking = ownStacking();
    const auto at = [&](const QWidget* w) { return std::find(stacking.begin(), stacking.end(), idOf(w)); };
    ASSERT_NE(at(summary), stacking.end());
    EXPECT_GT(at(summary), at(frame)) << "the summary went behind the frame";
    EXPECT_TRUE(summary->isVisible());

    // Closed by hand it goes, and the view forgets it.
    x11::WindowId id = idOf(summary);
    closeWindow(id);
    EXPECT_TRUE(settle([&] { return view->summaryWindow() == nullptr; }));
}
