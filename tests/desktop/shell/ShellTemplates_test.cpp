/*
 * Checks which kind of frame the program builds around each kind of document, and how the side
 * pane of the split frames behaves. Each test starts the program with a hillslope project, then
 * climbs from a document's first view to its frame and inspects that. The hillslope frame holds
 * its view directly, while the watershed and DEM frames hold a splitter with the view first and
 * the pane second. The pane's width is shared by the frames, so the order of the steps in the
 * second test matters.
 */
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "desktop/common/AppServices.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/shell/CHollinApp.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "desktop/shell/DemWindow.h"
#include "engine/projects/hillslope/Project.h"
#include "tests/desktop/shell/ShellFixture.h"

namespace {

using namespace shell_fixture;

class ShellTemplatesTest : public StartedShell {
protected:
    // Starts at the view itself and follows the parents, because in a split frame the splitter
    // sits between view and frame. Null when there is no document, no view or no such frame above
    // it.
    CChildFrame* frameOf(trov::qt::Document* doc) {
        if (!doc || !doc->firstView()) return nullptr;
        for (QWidget* w = doc->firstView(); w; w = w->parentWidget())
            if (auto* frame = dynamic_cast<CChildFrame*>(w)) return frame;
        return nullptr;
    }
    std::string projects() const { return (install / "data" / "projects").string(); }
};

TEST_F(ShellTemplatesTest, TheStartProjectOpensInAHillslopeFrame) {
    ASSERT_TRUE(runs(start({"concave-three-soils.prj"})));
    auto* view = appServices().hillslopeView();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->getProject());
    EXPECT_EQ(view->getProject()->filePath(), projects() + "/concave-three-soils.prj");
    CChildFrame* frame = frameOf(view->document());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->kind(), CChildFrame::HillslopeKind);
    EXPECT_EQ(frame->splitter(), nullptr);
    EXPECT_EQ(frame->widget(), view);
}

TEST_F(ShellTemplatesTest, WatershedAndDemWindowsSplitWithASidePaneWhoseWidthIsRemembered) {
    ASSERT_TRUE(runs(start({"concave-three-soils.prj"})));
    CChildFrame* watershed = frameOf(app->OpenDocumentFile(projects() + "/fernhall-creek.prw"));
    ASSERT_TRUE(watershed);
    EXPECT_EQ(watershed->kind(), CChildFrame::WatershedKind);
    EXPECT_TRUE(watershed->isMaximized());
    QSplitter* split = watershed->splitter();
    ASSERT_TRUE(split);
    ASSERT_EQ(split->count(), 2);
    EXPECT_TRUE(dynamic_cast<CWaterView*>(split->widget(0)));
    // A hidden pane stays in the splitter with width 0, so the count is 2 even before it is shown.
    EXPECT_EQ(split->sizes().value(1), 0);

    watershed->showSidePane(true);
    EXPECT_EQ(split->sizes().value(1), CChildFrame::kInitialPaneWidth);
    // The two sizes must add up to the width without the handle, or Qt would scale them: with a
    // width of 1000 and a handle of 5 they are 745 and 250.
    split->setSizes({split->width() - split->handleWidth() - 250, 250});
    watershed->showSidePane(false);
    EXPECT_EQ(split->sizes().value(1), 0);
    watershed->showSidePane(true);
    EXPECT_EQ(split->sizes().value(1), 250);
    watershed->showSidePane(false);

    // An empty file is enough here, as only the window around the document is tested.
    testing_support::writeText(install / "data" / "map.prd", "");
    CChildFrame* dem = frameOf(app->OpenDocumentFile((install / "data" / "map.prd").string()));
    ASSERT_TRUE(dem);
    EXPECT_EQ(dem->kind(), CChildFrame::DemKind);
    ASSERT_TRUE(dem->splitter());
    EXPECT_TRUE(dem->splitter()->widget(1)->objectName() == "dialog376");
    dem->showSidePane(true);
    // The width chosen in the first window holds in the next.
    EXPECT_EQ(dem->splitter()->sizes().value(1), 250);
    // The remembered width is static and would carry 250 into later tests in the same process,
    // where a pane shown for the first time is expected at the initial width.
    CChildFrame::setRememberedPaneWidth(CChildFrame::kInitialPaneWidth);
}

}  // namespace
