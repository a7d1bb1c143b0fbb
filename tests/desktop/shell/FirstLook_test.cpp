// What a new user meets first: the splash over the frame, the frame on the
// screen, the status bar's texts, the toolbars' pictures and names, the window
// icons, the default project and the file dialogs' filters.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolBar>
#include <map>

#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/CTrovStatusBar.h"
#include "desktop/shell/CommandIcons.h"
#include "desktop/shell/MainMenus.h"
#include "desktop/shell/ShellFixture.h"
#include "desktop/watershed/WatershedCommands.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/qt/DocManager.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/Document.h"

using namespace shell_fixture;
using qt_testing::ModalDriver;

namespace {

// Gives the tests the running frame, the path of the first window's project and the buttons of a
// toolbar. The frame comes up when a test calls startFrame, so a test can first remove a file or
// queue an answer that the start will meet.
class FirstLook : public StartedShell {
protected:
    // Returns null when the start did not lead to a running program, so callers assert the result
    // before using it.
    CMainFrame* startFrame(std::vector<std::string> arguments = {}) {
        const auto outcome = start(std::move(arguments));
        return runs(outcome) ? app->mainFrame() : nullptr;
    }
    // The file of the first hillslope window.
    // The file of the project the first hillslope window opened.
    std::string firstProjectPath() const {
        // Takes the first document template as the hillslope one. The result is an empty string
        // when there is no template, no document, a document of another type or no project in it.
        const auto& templates = app->docManager().templates();
        if (templates.empty() || templates.front()->documents().empty()) return {};
        const auto* doc = dynamic_cast<const CHollinDoc*>(templates.front()->documents().front());
        return doc && doc->getProject() ? doc->getProject()->filePath() : std::string();
    }
    static std::vector<QAction*> buttons(QToolBar* bar) {
        std::vector<QAction*> out;
        // Separators are actions too and would otherwise fail the picture and name checks.
        for (QAction* a : bar->actions())
            if (!a->isSeparator()) out.push_back(a);
        return out;
    }
};

}  // namespace

TEST_F(FirstLook, TheSplashStaysAboveTheFrameThatComesUpAfterIt) {
    CMainFrame* frame = startFrame();
    ASSERT_TRUE(frame);
    CSplashWnd* splash = CSplashWnd::current();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(FirstLook, TheFrameComesUpActiveWithItsFirstWindowFocusedBeforeItPaints) {
    CMainFrame* frame = startFrame();
    ASSERT_TRUE(frame);
    // Before any event: the window system has not been heard yet.
    EXPECT_EQ(QApplication::activeWindow(), frame);
    QMdiSubWindow* first = frame->mdiArea()->activeSubWindow();
    ASSERT_TRUE(first);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_TRUE(first->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(FirstLook, TheFrameIsPlacedByItsOuterCornerWithinTheScreen) {
    CMainFrame* frame = startFrame();
    ASSERT_TRUE(frame);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame sits one pixel in from the top left of the area that taskbars leave free. Both
    // pos() and frameGeometry() include the window's border, so the outer frame is what is
    // measured.
    EXPECT_EQ(frame->pos(), screen.topLeft() + QPoint(1, 1));
    EXPECT_TRUE(screen.contains(frame->frameGeometry()));
}

TEST_F(FirstLook, TheStatusBarSaysReadyShowsPromptsAndNamesItsMapPanes) {
    CMainFrame* frame = startFrame();
    ASSERT_TRUE(frame);
    CTrovStatusBar* bar = frame->trovStatusBar();
    EXPECT_EQ(bar->paneText(CTrovStatusBar::Message), "Ready");
    EXPECT_EQ(bar->paneText(CTrovStatusBar::Scale), "SCALE");
    // The coordinate panes are empty until a map sets them, though sized for them.
    EXPECT_EQ(bar->paneText(CTrovStatusBar::X), "");
    EXPECT_EQ(bar->paneText(CTrovStatusBar::Y), "");
    // Six digits must fit without clipping, so the width is compared with the text measured in the
    // bar's own font.
    EXPECT_GE(bar->paneWidth(CTrovStatusBar::X), bar->fontMetrics().horizontalAdvance("X:123456"));

    // A menu item's prompt while the pointer is on it, then the idle text again.
    QAction* open = frame->action(cmd::FileOpen);
    EXPECT_FALSE(open->statusTip().isEmpty());
    open->showStatusText(frame);
    EXPECT_EQ(bar->currentMessage(), open->statusTip());
    // An empty status tip is what Qt sends when the pointer leaves an item; it clears the
    // temporary message and lets the idle text show again.
    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(frame, &leave);
    EXPECT_TRUE(bar->currentMessage().isEmpty());
    EXPECT_EQ(bar->paneText(CTrovStatusBar::Message), "Ready");

    frame->hideCoordinatePanes();
    EXPECT_TRUE(bar->paneText(CTrovStatusBar::X).isEmpty());
}

TEST_F(FirstLook, EveryToolbarButtonHasAPictureAndKeepsItsNameWhicheverWindowIsActive) {
    CMainFrame* frame = startFrame();
    ASSERT_TRUE(frame);
    std::map<int, QString> before;
    for (QToolBar* bar : {frame->mainToolBar(), frame->watershedToolBar()})
        for (QAction* a : buttons(bar)) {
            // The command id follows a seven-character prefix in the object name, so mid(7) leaves
            // the digits.
            const int id = a->objectName().mid(7).toInt();
            SCOPED_TRACE(id);
            EXPECT_FALSE(a->icon().isNull());
            EXPECT_FALSE(a->icon().pixmap(24, 24).isNull());
            EXPECT_FALSE(a->toolTip().isEmpty());
            before[id] = a->toolTip();
        }
    // Ids are the map's keys, so 14 and 17 buttons give 31 entries when no id is repeated; an id
    // on both bars would make the count fall short.
    EXPECT_EQ(before.size(), 14u + 17u);
    EXPECT_EQ(before[cmd::LayoutView], "Layout View");
    EXPECT_EQ(before[watershed_cmd::ChangeClimate], "Change Climate");
    EXPECT_EQ(commandCaption(watershed_cmd::RunChannelsOnly), "Run TROV (Channels Only)");
    EXPECT_EQ(commandCaption(watershed_cmd::ExportWatershed), "Watershed Project");
    EXPECT_EQ(before[cmd::RunOptions], "TROV Run Options");

    // Opening a watershed project brings its own window and menu to the front; the names recorded
    // while the hillslope window was active must survive that.
    app->OpenDocumentFile((install / "data" / "projects" / "fernhall-creek.prw").string());
    ASSERT_EQ(frame->currentMenu(), res::WatershedDocument);
    for (QToolBar* bar : {frame->mainToolBar(), frame->watershedToolBar()})
        for (QAction* a : buttons(bar)) EXPECT_EQ(a->toolTip(), before[a->objectName().mid(7).toInt()]);
}

// A command has one text wherever it is listed, so no label changes with the active window.
TEST(MainMenus, ACommandHasOneCaptionInEveryMenu) {
    std::map<int, std::string> captions;
    for (int resource : {res::MainFrame, res::HillslopeDocument, res::WatershedDocument})
        for (const MenuEntry& e : menuResource(resource)) {
            if (e.id == 0) continue;
            const std::string path(e.path);
            // The caption is the part after the last bar: "&File|Import|Project" gives "Project".
            // Without a bar rfind yields npos, and npos + 1 wraps to 0, so the whole path is the
            // caption.
            const std::string caption = path.substr(path.rfind('|') + 1);
            // emplace leaves an existing entry alone, so later menus are compared with the caption
            // first seen for the id.
            const auto [it, added] = captions.emplace(e.id, caption);
            EXPECT_EQ(it->second, caption) << e.id;
            EXPECT_EQ(commandCaption(e.id), caption) << e.id;
        }
}

TEST(CommandIcons, TheSystemsOwnPicturesAreThere) {
    qt_testing::application();
    for (int resource : {res::MainFrame, res::WatershedDocument})
        for (int id : toolbarResource(resource))
            if (hasOwnPicture(id)) {
                // Asking for a pixmap makes the icon render; an icon object that has nothing to
                // draw gives a null pixmap.
                EXPECT_FALSE(commandIcon(id, *qApp->style()).pixmap(24, 24).isNull()) << id;
            }
}

TEST_F(FirstLook, EveryWindowCarriesTheProgramsIcon) {
    CMainFrame* frame = startFrame();
    ASSERT_TRUE(frame);
    const QIcon program = QApplication::windowIcon();
    ASSERT_FALSE(program.isNull());
    EXPECT_FALSE(program.pixmap(32, 32).isNull());
    // Copies of a QIcon share a cache key, so equality shows the same icon and not merely a
    // similar one.
    EXPECT_EQ(frame->windowIcon().cacheKey(), program.cacheKey());
    ASSERT_FALSE(frame->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(frame->mdiArea()->subWindowList().front()->windowIcon().cacheKey(), program.cacheKey());
}

TEST_F(FirstLook, TheDefaultProjectIsShippedAndOpensInTheFirstWindow) {
    ASSERT_TRUE(startFrame());
    const std::string path = gDirectories.getProjectsDir() + "/" + gConfiguration->getDefaultProject();
    EXPECT_EQ(gConfiguration->getTemplate(), gConfiguration->getDefaultProject());
    // Loaded separately from the running window, so the file itself is shown to be valid.
    const project shipped(path);
    EXPECT_TRUE(shipped.isValid());
    EXPECT_EQ(firstProjectPath(), path);
    EXPECT_TRUE(rec.empty() || rec.errors().empty());
}

TEST_F(FirstLook, TheCommandLinesProjectOpensInTheFirstWindow) {
    const std::string named = (install / "data" / "projects" / "single-storm.prj").string();
    ASSERT_TRUE(startFrame({named}));
    EXPECT_EQ(firstProjectPath(), named);
    EXPECT_TRUE(rec.errors().empty());
}

TEST_F(FirstLook, AMissingStartProjectIsNamedAndAnotherOffered) {
    // The file is removed and the answer queued before the start, since the question comes up
    // while the program starts.
    fs::remove(install / "data" / "projects" / "default.prj");
    rec.answerYesNo(false);
    ASSERT_TRUE(startFrame());
    bool asked = false;
    // Other boxes may be recorded as well, so the question is looked for by kind, caption and
    // text.
    for (const auto& e : rec.entries())
        if (e.kind == trov::RecordingReporter::Kind::Question &&
            e.caption == "Project refers to a file that does not exist" &&
            e.text.find("The project file " + gDirectories.getProjectsDir() + "/default.prj could not be found.") !=
                std::string::npos)
            asked = true;
    EXPECT_TRUE(asked);
    // Declined, the program runs on with no window rather than an empty one.
    EXPECT_TRUE(app->mainFrame()->mdiArea()->subWindowList().isEmpty());
}

TEST_F(FirstLook, FileDialogsShowEachFilterOnce) {
    CMainFrame* frame = startFrame();
    ASSERT_TRUE(frame);
    QStringList filters;
    // Queued before the command, because the file dialog is modal and has to be answered while the
    // command runs. The filters are read while the dialog still exists, then it is rejected so
    // that no file opens.
    modals.then([&](QWidget* w) {
        if (auto* dialog = qobject_cast<QFileDialog*>(w)) filters = dialog->nameFilters();
        ModalDriver::reject(w);
    });
    frame->routeCommand(cmd::FileOpen);
    // The whole list is compared, so a repeated filter fails.
    EXPECT_EQ(filters, QStringList{"TROV Project Files(*.prj)"});
}
