// The watershed summary belongs to the main frame: a click that brings the
// frame forward leaves the summary above it instead of burying it, and it shows
// only while its own watershed's map is the active window.

#include <QAction>

#include "desktop/common/CommandIds.h"
#include "desktop/shell/CTrovStatusBar.h"
#include "desktop/watershed/runs/CShedOutput.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "tests/desktop/shell/windows/WindowsTestSupport.h"

using namespace windows_testing;

namespace {

class WatershedSummaryOnTop : public ShellOnDisplay {
protected:
    // Opens the sample watershed in front and runs it for two years; its map view.
    CWaterView* openAndRun() {
        app->OpenDocumentFile((install / "data" / "projects" / "fernhall-creek.prw").string());
        QMdiSubWindow* window = area()->activeSubWindow();
        auto* view = window ? window->findChild<CWaterView*>() : nullptr;
        if (!view || !view->getProject()) return nullptr;
        view->getProject()->runOptions().simulationYears = 2;
        if (!settle([&] { return inFront(window); })) return nullptr;
        frame->action(cmd::RunWatershed)->trigger();
        return view;
    }
};

}  // namespace

TEST_F(WatershedSummaryOnTop, TheSummaryStaysAboveTheFrameWhenTheFrameIsClicked) {
    CWaterView* view = openAndRun();
    ASSERT_TRUE(view);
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

// Another document window brought forward hides the summary; its own map brings
// it back above the frame, with the focus left on the map.
TEST_F(WatershedSummaryOnTop, TheSummaryFloatsAboveItsOwnWatershedOnly) {
    app->OpenDocumentFile((install / "data" / "projects" / "kestrel-farm.prw").string());
    QMdiSubWindow* other = area()->activeSubWindow();
    CWaterView* view = openAndRun();
    ASSERT_TRUE(view);
    QMdiSubWindow* own = area()->activeSubWindow();
    ASSERT_TRUE(other && own && other != own);
    CShedOutput* summary = view->summaryWindow();
    ASSERT_TRUE(summary);
    ASSERT_TRUE(settle([&] { return summary->isVisible(); }));
    // The run's windows took the focus away from the map, not its scale.
    EXPECT_TRUE(frame->trovStatusBar()->isScaleOwnerDrawn());
    const auto shown = [&] {
        const std::vector<x11::WindowId> s = ownStacking();
        return std::find(s.begin(), s.end(), idOf(summary)) != s.end();
    };

    frame->activateWindow();
    ASSERT_TRUE(settle([&] { return x11::activeWindow() == idOf(frame); }));
    // Ctrl+F6 steps through every document window and back to the watershed's own.
    bool otherSeen = false;
    const qsizetype windows = area()->subWindowList().size();
    for (qsizetype step = 0; step < windows; ++step) {
        QMdiSubWindow* before = area()->activeSubWindow();
        type(Qt::Key_F6, Qt::ControlModifier);
        ASSERT_TRUE(settle([&] { return area()->activeSubWindow() != before; })) << step;
        QMdiSubWindow* active = area()->activeSubWindow();
        const std::string title = active->windowTitle().toStdString();
        otherSeen = otherSeen || active == other;
        if (active == own) {
            ASSERT_TRUE(settle([&] { return shown(); })) << "the summary did not come back";
            const std::vector<x11::WindowId> stacking = ownStacking();
            const auto at = [&](const QWidget* w) { return std::find(stacking.begin(), stacking.end(), idOf(w)); };
            EXPECT_GT(at(summary), at(frame)) << "the summary came back behind the frame";
            EXPECT_EQ(x11::activeWindow(), idOf(frame)) << "the summary took the focus from the map";
        } else {
            EXPECT_TRUE(settle([&] { return !shown(); })) << "the summary stays above " << title;
            EXPECT_FALSE(summary->isVisible()) << title;
        }
    }
    EXPECT_TRUE(otherSeen);
    EXPECT_EQ(area()->activeSubWindow(), own);
    EXPECT_EQ(view->summaryWindow(), summary);
}
