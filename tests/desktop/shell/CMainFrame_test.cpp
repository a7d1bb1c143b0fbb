#include "desktop/shell/CMainFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/shell/CTrovStatusBar.h"
#include "desktop/shell/ShellFixture.h"
#include "desktop/shell/SoilTools.h"
#include "platform/qt/DocManager.h"
#include "platform/qt/RecentFileList.h"

using namespace shell_fixture;

namespace {

class CMainFrameTest : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        ASSERT_TRUE(runs(start()));
        frame = app->mainFrame();
    }
    QStringList topMenus() const {
        QStringList out;
        for (QAction* a : frame->menuBar()->actions()) out << a->text();
        return out;
    }
    CMainFrame* frame = nullptr;
};

}  // namespace

TEST(MapScale, TheSegmentIsARoundLengthOfAboutFiftyPixels) {
    struct Case {
        float perPixel;
        int metric;
        float factor;
        int value, pixels;
        QStringList labels;
    };
    const float feet = 1 / 0.3048f;
    const Case cases[] = {
        {1.5f, 1, 1, 80, 53, {"80m", "160m"}},
        {2.5f, 1, 1, 100, 40, {"0.1km", "0.2km"}},
        {50, 1, 1, 3000, 60, {"3.0km", "6.0km"}},
        {300, 1, 1, 15000, 50, {"15.0km", "30.0km"}},
        {0.1f, 1, 1, 5, 50, {"5m", "10m"}},
        {1.5f, 0, feet, 200, 40, {"200ft", "400ft"}},
        {300, 0, feet, 49212, 50, {"49212ft", "98424ft"}},
    };
    for (const Case& c : cases) {
        const auto s = CMainFrame::computeMapScale(c.perPixel, c.metric, c.factor);
        EXPECT_EQ(s.value, c.value) << c.perPixel;
        EXPECT_EQ(s.pixels, c.pixels) << c.perPixel;
        EXPECT_EQ(CTrovStatusBar::scaleLabels(s.value, s.metric), c.labels) << c.perPixel;
    }
}

TEST_F(CMainFrameTest, TheScalePaneIsDrawnOnlyWhileAMapHasSetAScale) {
    CTrovStatusBar* bar = frame->trovStatusBar();
    EXPECT_FALSE(bar->isScaleOwnerDrawn());
    frame->setMapScale(1.5f, 1);
    EXPECT_TRUE(bar->isScaleOwnerDrawn());
    EXPECT_EQ(bar->paneWidth(CTrovStatusBar::Scale), 131);
    EXPECT_EQ(bar->scaleValue(), 80);
    EXPECT_EQ(bar->segmentPixels(), 53);
    frame->setMapScale(-1, 1);
    EXPECT_FALSE(bar->isScaleOwnerDrawn());

    frame->setStatusText("Ready");
    EXPECT_EQ(bar->paneText(CTrovStatusBar::Message), "Ready");
    bar->setPaneText(CTrovStatusBar::X, "X:12");
    frame->hideCoordinatePanes();
    EXPECT_TRUE(bar->isPaneDisabled(CTrovStatusBar::X));
    EXPECT_TRUE(bar->isPaneDisabled(CTrovStatusBar::Y));
    EXPECT_EQ(bar->paneText(CTrovStatusBar::X), "");
}

TEST_F(CMainFrameTest, TheMenuFollowsTheActiveWindowAndZoomOnlyServesMaps) {
    EXPECT_EQ(frame->currentMenu(), res::HillslopeDocument);
    EXPECT_TRUE(topMenus().contains("&Option"));
    frame->updateCommandStates();
    EXPECT_FALSE(frame->action(cmd::ZoomIn)->isEnabled());
    EXPECT_TRUE(frame->action(cmd::FileOpen)->isEnabled());
    EXPECT_TRUE(frame->action(cmd::FileSave)->isEnabled());  // the hillslope view saves its project

    app->OpenDocumentFile((install / "data" / "projects" / "shed.prw").string());
    EXPECT_EQ(frame->currentMenu(), res::WatershedDocument);
    EXPECT_TRUE(frame->action(cmd::ZoomIn)->isEnabled());
    EXPECT_TRUE(frame->action(cmd::ZoomOut)->isEnabled());

    frame->mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->currentMenu(), res::MainFrame);
    EXPECT_FALSE(frame->action(cmd::ZoomIn)->isEnabled());
    EXPECT_FALSE(topMenus().contains("&Option"));
    // Only the menus of the frame's own menu are left: File, View, Tools with Database Maintenance, Help.
    EXPECT_EQ(frame->menuBar()->findChildren<QMenu*>().size(), 5);
}

TEST_F(CMainFrameTest, FileNewOpensTheTemplateProjectAndItJoinsTheRecentFiles) {
    // The start window holds the default project, which is the template as well.
    app->docManager().closeAllDocuments();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frame->mdiArea()->subWindowList().empty());
    frame->routeCommand(cmd::FileNew);
    const std::string expected = gDirectories.getProjectsDir() + "/default.prj";
    ASSERT_EQ(frame->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().text;
    ASSERT_FALSE(app->recentFiles().files().empty());
    EXPECT_EQ(app->recentFiles().files().front(), expected);
    EXPECT_TRUE(frame->action(cmd::FileMru1)->isVisible());
    EXPECT_TRUE(frame->action(cmd::FileMru1)->text().endsWith(QString::fromStdString(expected)));
}

TEST_F(CMainFrameTest, DatabaseMaintenanceWaitsUntilEveryProjectWindowIsClosed) {
    frame->routeCommand(cmd::DatabaseMaintenance);
    EXPECT_TRUE(rec.hasError("Warning", "Please first close all project windows."));
}

TEST_F(CMainFrameTest, AMissingSoilImportLibraryIsReported) {
    std::filesystem::remove(install / "trovdesk" / "profimport.so");
    runSoilDatabaseImport((install / "data" / "soils" / "gleba.mdb").string());
    EXPECT_TRUE(rec.hasError("Can't Open Database", "Could not find profimport.dll"));
}

TEST_F(CMainFrameTest, ClosingTheFrameClosesTheDocumentWindows) {
    EXPECT_TRUE(frame->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app->docManager().hasOpenDocuments());
}
