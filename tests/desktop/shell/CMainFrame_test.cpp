/*
 * Drives the main frame of a started application: its menus, status bar, commands and document
 * windows. SetUp starts the application, which opens one hillslope window with the default
 * project, and most tests go on from there by opening, closing or switching windows. Menus are
 * filled only when they are about to open, so a test that looks at their items calls openMenus()
 * first. Command states are refreshed by updateCommandStates(), and closed windows are really gone
 * only after the deferred deletions have been sent.
 */
#include "desktop/shell/CMainFrame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/tools/ExternalTools.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/shell/CTrovStatusBar.h"
#include "desktop/shell/MainMenus.h"
#include "desktop/shell/ShellFixture.h"
#include "desktop/shell/SoilTools.h"
#include "desktop/watershed/editing/EditCommandIds.h"
#include "desktop/watershed/elements/ElementCommands.h"
#include "platform/qt/DocManager.h"
#include "platform/qt/RecentFileList.h"

using namespace shell_fixture;

namespace {

class CMainFrameTest : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        // If the start fails, the test ends here and frame stays null.
        ASSERT_TRUE(runs(start()));
        frame = app->mainFrame();
    }
    QStringList topMenus() const {
        QStringList out;
        for (QAction* a : frame->menuBar()->actions()) out << a->text();
        return out;
    }
    // Each menu on the bar opened as the user opens it, which gives it its items.
    void openMenus() const {
        // Emitting the signal fills the menus without showing a popup that would wait for the
        // user.
        for (QAction* a : frame->menuBar()->actions()) emit a->menu()->aboutToShow();
    }
    CMainFrame* frame = nullptr;
};

}  // namespace

// The calculation is static, so this runs without a frame. At 1.5 per pixel fifty pixels cover 75,
// which becomes 80, and 80 / 1.5 gives a segment of 53 whole pixels.
TEST(MapScale, TheSegmentIsARoundLengthOfAboutFiftyPixels) {
    struct Case {
        float perPixel;
        int metric;
        float factor;
        int value, pixels;
        QStringList labels;
    };
    // Feet in a metre, about 3.28. In the sixth case 75 m are 246 ft, which become 200 ft, and 200
    // / (1.5 * 3.28) gives 40 whole pixels.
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
        // The labels stand for one and two segments. In metric units 80 is still written in
        // metres, while 100 is already "0.1km".
        EXPECT_EQ(CTrovStatusBar::scaleLabels(s.value, s.metric), c.labels) << c.perPixel;
    }
}

TEST_F(CMainFrameTest, TheScalePaneIsDrawnOnlyWhileAMapHasSetAScale) {
    CTrovStatusBar* bar = frame->trovStatusBar();
    EXPECT_FALSE(bar->isScaleOwnerDrawn());
    // The same scale as the first case of the table above, hence the value 80 and the 53 pixels
    // below.
    frame->setMapScale(1.5f, 1);
    EXPECT_TRUE(bar->isScaleOwnerDrawn());
    EXPECT_EQ(bar->paneWidth(CTrovStatusBar::Scale), 131);
    EXPECT_EQ(bar->scaleValue(), 80);
    EXPECT_EQ(bar->segmentPixels(), 53);
    // A negative scale means that there is no map, and the pane goes back to ordinary drawing.
    frame->setMapScale(-1, 1);
    EXPECT_FALSE(bar->isScaleOwnerDrawn());

    frame->setStatusText("Ready");
    EXPECT_EQ(bar->paneText(CTrovStatusBar::Message), "Ready");
    bar->setPaneText(CTrovStatusBar::X, "X:12");
    // Hiding disables both coordinate panes and also clears their text, so that no old position is
    // left to read.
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
    // Opening the watershed switches the menu and enables the zoom commands without a call to
    // updateCommandStates().
    EXPECT_EQ(frame->currentMenu(), res::WatershedDocument);
    EXPECT_TRUE(frame->action(cmd::ZoomIn)->isEnabled());
    EXPECT_TRUE(frame->action(cmd::ZoomOut)->isEnabled());
    // The map's tools are on its Tools menu and reach the map.
    for (const int id : {cmd::Measure, map_menu::ScaleMap, element_cmd::SetDirection}) {
        ASSERT_NE(frame->action(id), nullptr) << id;
        EXPECT_TRUE(frame->action(id)->isEnabled()) << id;
    }
    frame->action(cmd::Measure)->trigger();
    // The check mark follows the map's current tool only when the states are refreshed.
    frame->updateCommandStates();
    EXPECT_TRUE(frame->action(cmd::Measure)->isChecked());

    const auto closeAll = [&] {
        frame->mdiArea()->closeAllSubWindows();
        // A closed window is deleted by a posted event; sending it here makes the frame's menu and
        // window list final before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    closeAll();
    EXPECT_EQ(frame->currentMenu(), res::MainFrame);
    EXPECT_FALSE(frame->action(cmd::ZoomIn)->isEnabled());
    EXPECT_FALSE(topMenus().contains("&Option"));
    // A menu gets its items when it first opens; a command's keys work before.
    type(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(frame->currentMenu(), res::HillslopeDocument);
    closeAll();
    openMenus();
    // Only the menus of the frame's own menu are left: File, View, Tools with Database Maintenance, Help.
    EXPECT_EQ(frame->menuBar()->findChildren<QMenu*>().size(), 5);
    QStringList file;
    // Hidden actions are left out and separators become "-", so the list reads as the user sees
    // the menu.
    for (QAction* a : frame->menuBar()->actions().front()->menu()->actions())
        if (a->isVisible()) file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    ASSERT_GE(file.size(), 9);
    // Only the first eight entries and the last are fixed, as the number of recent files between
    // them can vary.
    EXPECT_EQ(file.mid(0, 8).join(", ").toStdString(),
              "&New, &Open..., -, Open Project Set, New Project Set, -, Open Watershed, -");
    EXPECT_EQ(file.back(), "E&xit");
}

// Tools loaded after a run reach the frame's own Tools > External Programs submenu
// when that menu first opens.
TEST_F(CMainFrameTest, ExternalProgramsLoadedBeforeTheMenuOpensAreOnItWhenItOpens) {
    const std::string tools = gDirectories.getToolsDir();
    // The tool is an empty script made executable, enough for a menu entry to refer to; nothing
    // here runs it.
    testing_support::writeText(tools + "/wb", "#!/bin/sh\n");
    std::filesystem::permissions(tools + "/wb", std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    testing_support::writeText(tools + "/tools.txt", "H \"Check Water\" \"wb\"\nH \"Second Check\" \"wb\"\n");
    // ExternalTools is one object for the whole process, so tools left by an earlier test are
    // dropped before this list is loaded, and this list is dropped again at the end.
    ExternalTools::instance().reset();
    // The tools are loaded while the Tools menu has no items yet, so they must be kept until the
    // submenu is made.
    ExternalTools::instance().buildMenu(frame);
    QMenu* external = nullptr;
    for (QAction* top : frame->menuBar()->actions()) {
        if (top->text() != "&Tools") continue;
        emit top->menu()->aboutToShow();  // the Tools menu alone opens
        for (QAction* a : top->menu()->actions())
            if (a->menu() && a->text() == "External Programs") external = a->menu();
    }
    ASSERT_TRUE(external);
    QStringList items;
    for (QAction* a : external->actions()) items << a->text();
    EXPECT_EQ(items.join(", ").toStdString(), "Check Water, Second Check");
    ExternalTools::instance().reset();
}

TEST_F(CMainFrameTest, FileNewOpensTheTemplateProjectAndItJoinsTheRecentFiles) {
    // The start window holds the default project, which is the template as well.
    app->docManager().closeAllDocuments();
    // The window list is checked next, so the closed windows must be deleted first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frame->mdiArea()->subWindowList().empty());
    frame->routeCommand(cmd::FileNew);
    const std::string expected = gDirectories.getProjectsDir() + "/default.prj";
    ASSERT_EQ(frame->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(rec.errors().empty()) << rec.errors().front().text;
    // The list must not be empty before its first entry is read.
    ASSERT_FALSE(app->recentFiles().files().empty());
    EXPECT_EQ(app->recentFiles().files().front(), expected);
    // The recent file entries are brought up to date when the File menu opens.
    openMenus();
    EXPECT_TRUE(frame->action(cmd::FileMru1)->isVisible());
    // The entry may have other text in front of the path, so only its end is compared.
    EXPECT_TRUE(frame->action(cmd::FileMru1)->text().endsWith(QString::fromStdString(expected)));
}

TEST_F(CMainFrameTest, DatabaseMaintenanceWaitsUntilEveryProjectWindowIsClosed) {
    // The hillslope window opened by the start is still there, which is enough for the command to
    // be refused.
    frame->routeCommand(cmd::DatabaseMaintenance);
    EXPECT_TRUE(rec.hasError("Warning", "Please first close all project windows."));
}

TEST_F(CMainFrameTest, AMissingSoilImportLibraryIsReported) {
    // The library is taken away after the start, so the message shows that it is looked for when
    // an import begins.
    std::filesystem::remove(install / "trovdesk" / "profimport.so");
    runSoilDatabaseImport((install / "data" / "soils" / "gleba.mdb").string());
    EXPECT_TRUE(rec.hasError("Can't Open Database", "Could not find profimport.dll"));
}

TEST_F(CMainFrameTest, ClosingTheFrameClosesTheDocumentWindows) {
    // close() returns true only if the frame accepted the closing, so a document that objected
    // would show here.
    EXPECT_TRUE(frame->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app->docManager().hasOpenDocuments());
}

// The window that was active before a run is active after it, the progress window
// having disabled and enabled the frame meanwhile.
TEST_F(CMainFrameTest, TheWindowRunIsStillActiveAfterTheRun) {
    QMdiArea* area = frame->mdiArea();
    ASSERT_EQ(area->subWindowList().size(), 1);
    QMdiSubWindow* first = area->subWindowList().front();
    app->OpenDocumentFile((install / "data" / "projects" / "irrigated-corn.prj").string());
    ASSERT_EQ(area->subWindowList().size(), 2);
    // Opening the second project made its window active, so the first is activated again before
    // its run.
    area->setActiveSubWindow(first);
    auto* view = qobject_cast<CHollinView*>(first->widget());
    ASSERT_TRUE(view);
    rec.answerYesNo(true);  // to run the years the sample climate holds
    view->doRun();
    // An activation that arrives late, through posted events, gets the chance to happen before the
    // active window is checked.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // Shows that the run really took place; without it the window checks would prove nothing.
    EXPECT_TRUE(view->resultsValid());
    EXPECT_EQ(area->activeSubWindow(), first);
    EXPECT_TRUE(frame->isEnabled());
}

// Every command of the hillslope window's menu is enabled with a project open, but for
// the recent files when none is listed and the steps to another window when there is none.
TEST_F(CMainFrameTest, EveryHillslopeMenuCommandIsEnabledWithAProjectOpen) {
    ASSERT_EQ(frame->currentMenu(), res::HillslopeDocument);
    frame->updateCommandStates();
    // Collects every failing entry, so that one failure message names them all.
    QStringList greyed;
    for (const MenuEntry& e : menuResource(res::HillslopeDocument)) {
        // An id of 0 belongs to an entry without a command of its own.
        if (e.id == 0 || e.id == cmd::FileMru1 || e.id == cmd::WindowNext || e.id == cmd::WindowPrevious) continue;
        QAction* a = frame->action(e.id);
        // A command that has no action at all counts as greyed, too.
        if (!a || !a->isEnabled()) greyed << QString::fromLatin1(e.path);
    }
    EXPECT_TRUE(greyed.isEmpty()) << greyed.join(", ").toStdString();
}

// The Window menu lists the open windows with the active one checked, steps between them
// with Ctrl+F6 and Ctrl+Tab, and minimised windows shrink to their title bars side by side.
TEST_F(CMainFrameTest, TheWindowMenuListsStepsAndArrangesTheWindows) {
    QMdiArea* area = frame->mdiArea();
    app->OpenDocumentFile((install / "data" / "projects" / "irrigated-corn.prj").string());
    app->OpenDocumentFile((install / "data" / "projects" / "shortgrass-range.prj").string());
    const QList<QMdiSubWindow*> windows = area->subWindowList();
    ASSERT_EQ(windows.size(), 3);
    // Gives the visible entries as text, "* " in front of the checked one. The menus are opened at
    // each call, as that is when the list is refreshed.
    const auto listed = [this] {
        openMenus();
        QStringList out;
        // The window entries have consecutive ids from WindowList on, and those without a window
        // are hidden.
        for (int i = 0; i < cmd::kWindowListSize; ++i) {
            QAction* a = frame->action(cmd::WindowList + i);
            if (a->isVisible()) out << (a->isChecked() ? "* " : "  ") + a->text();
        }
        return out;
    };
    area->setActiveSubWindow(windows[1]);
    // Each window has the name of its project from the start.
    EXPECT_EQ(listed(), (QStringList{"  &1 " + windows[0]->windowTitle(), "* &2 irrigated-corn",
                                     "  &3 shortgrass-range"}));
    // The entries follow the order of the windows, so the first stands for windows[0].
    frame->action(cmd::WindowList)->trigger();
    EXPECT_EQ(area->activeSubWindow(), windows[0]);
    EXPECT_TRUE(frame->action(cmd::WindowNext)->isEnabled());
    EXPECT_TRUE(frame->action(cmd::WindowNext)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Tab)));
    EXPECT_EQ(frame->action(cmd::WindowNext)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F6));
    // Which window comes next is left open here; it must be another one, and the step back must
    // return to the first.
    frame->action(cmd::WindowNext)->trigger();
    EXPECT_NE(area->activeSubWindow(), windows[0]);
    frame->action(cmd::WindowPrevious)->trigger();
    EXPECT_EQ(area->activeSubWindow(), windows[0]);

    frame->action(cmd::WindowTile)->trigger();
    // After tiling no window may reach beyond the visible area.
    for (QMdiSubWindow* w : windows) EXPECT_TRUE(area->viewport()->rect().contains(w->geometry())) << w->windowTitle().toStdString();
    for (QMdiSubWindow* w : windows) w->showMinimized();
    QCoreApplication::processEvents();
    for (int i = 0; i < windows.size(); ++i) {
        // The limits are loose on purpose: they tell a title bar from a full window without fixing
        // its exact size.
        EXPECT_LT(windows[i]->height(), 80) << i;
        EXPECT_LT(windows[i]->width(), 400) << i;
        // Compares each pair once; for three windows these are 0-1, 0-2 and 1-2.
        for (int j = i + 1; j < windows.size(); ++j)
            EXPECT_FALSE(windows[i]->geometry().intersects(windows[j]->geometry())) << i << " " << j;
    }
    // The picture is saved only when the environment variable names a folder for it.
    if (const char* dir = std::getenv("HILLSLOPE_PNG_DIR")) frame->grab().save(QString::fromLocal8Bit(dir) + "/minimised.png");
    // Choosing a minimised window from the list must restore it as well as activate it.
    frame->action(cmd::WindowList + 2)->trigger();
    EXPECT_FALSE(windows[2]->isMinimized());
    EXPECT_EQ(area->activeSubWindow(), windows[2]);
}

// Ctrl+Tab and Ctrl+F6 typed in the frame step to the next window, with Shift back again.
TEST_F(CMainFrameTest, CtrlTabAndCtrlF6SwitchTheActiveWindow) {
    QMdiArea* area = frame->mdiArea();
    app->OpenDocumentFile((install / "data" / "projects" / "irrigated-corn.prj").string());
    app->OpenDocumentFile((install / "data" / "projects" / "shortgrass-range.prj").string());
    const QList<QMdiSubWindow*> windows = area->subWindowList();
    ASSERT_EQ(windows.size(), 3);
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        // The index in windows of the window that must be active after the key.
        int active;
    };
    // The steps build on each other: from window 0 to 1, 2, back to 1 and to 0. Shift with Tab
    // reaches Qt as Key_Backtab, so the last step uses that key.
    const Step steps[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                          {Qt::Key_F6, Qt::ControlModifier, 2},
                          {Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, 1},
                          {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0}};
    // Opening the projects made the last one active, so the walk is put at its starting point
    // first.
    area->setActiveSubWindow(windows[0]);
    ASSERT_EQ(area->activeSubWindow(), windows[0]);
    for (const Step& step : steps) {
        type(step.key, step.modifiers);
        EXPECT_EQ(area->activeSubWindow(), windows[step.active]) << step.key << " " << step.modifiers.toInt();
    }
}
