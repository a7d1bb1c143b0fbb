// The main frame's own commands as a user reaches them: the project set
// commands without a window open, the preferences for the active window,
// Ctrl+F4 and the View menu's ticks for the bars.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/projectset/projDlg.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/COptionProp.h"
#include "desktop/shell/CPageView.h"
#include "desktop/shell/CTrovStatusBar.h"
#include "desktop/shell/ShellFixture.h"
#include "platform/qt/DocManager.h"

using namespace shell_fixture;

namespace {

// Fixture that starts the shell for each test and drives it through its menu entries. A test that
// expects a modal dialog queues its answer with modals.then before triggering the command, because
// the trigger does not return until the dialog has closed.
class MainFrameCommands : public StartedShell {
protected:
    void SetUp() override {
        // The base must be set up first, since start() and app come from it. A failed ASSERT
        // leaves SetUp at once, so frame is read only from a shell that has started.
        StartedShell::SetUp();
        ASSERT_TRUE(runs(start()));
        frame = app->mainFrame();
    }
    void TearDown() override {
        // A set window left open by a test goes before the shell does. Closing may only schedule
        // the deletion, and no event loop runs here, so the deferred deletes are delivered by hand
        // while the application still exists.
        if (projDlg* set = projDlg::current()) set->closeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StartedShell::TearDown();
    }
    // Closes the documents and delivers the pending deletes, so that afterwards the frame is back
    // to the state without a window, with its own menu.
    void closeAllWindows() {
        app->docManager().closeAllDocuments();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QMdiArea* area() const { return frame->mdiArea(); }
    // Gives null when the window holds another kind of view; the tests dereference the result
    // directly, so they pass only project windows.
    static CHollinView* viewOf(QMdiSubWindow* window) { return qobject_cast<CHollinView*>(window->widget()); }
    // Triggers the entry as the user does once the menu has opened: only an enabled entry acts.
    ::testing::AssertionResult choose(const QStringList& path) {
        // A missing or grey entry comes back as a failure naming its path, because triggering a
        // disabled action would do nothing and the test would fail later for an unclear reason.
        QAction* a = entry(path);
        if (!a) return ::testing::AssertionFailure() << "no entry " << path.join('|').toStdString();
        if (!a->isEnabled()) return ::testing::AssertionFailure() << path.join('|').toStdString() << " is grey";
        a->trigger();
        return ::testing::AssertionSuccess();
    }

    // Null until SetUp has started the shell; borrowed from app and not deleted here.
    CMainFrame* frame = nullptr;
};

}  // namespace

TEST_F(MainFrameCommands, WithNoWindowOpenTheProjectSetCommandsOpenTheSetWindow) {
    closeAllWindows();
    // Makes sure the entries chosen below come from the frame's own menu and not from a project
    // window's.
    ASSERT_EQ(frame->currentMenu(), res::MainFrame);

    ASSERT_TRUE(choose({"&File", "New Project Set"}));
    ASSERT_TRUE(projDlg::current());
    EXPECT_EQ(projDlg::current()->setPath(), gDirectories.getProjectsDir() + "/Unnamed.prs");
    EXPECT_EQ(projDlg::current()->projectRowCount(), 0);
    projDlg::current()->closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The first set window has to be gone before the next command, since an open one keeps its
    // set, as the end of this test shows.
    ASSERT_FALSE(projDlg::current());

    const std::string set = (install / "data" / "projects" / "sample-set.prs").string();
    QString title;
    // The handler captures locals by reference, so it must run before the test returns; the idle
    // check after the command confirms that it did. An ASSERT inside leaves only the handler, not
    // the test.
    modals.then([&](QWidget* w) {
        auto* chooser = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(chooser) << w->metaObject()->className();
        title = chooser->windowTitle();
        chooser->selectFile(QString::fromStdString(set));
        // QFileDialog::accept is protected, so it is invoked by name through the meta-object.
        QMetaObject::invokeMethod(chooser, "accept");
    });
    ASSERT_TRUE(choose({"&File", "Open Project Set"}));
    EXPECT_TRUE(modals.idle());
    EXPECT_EQ(title, "Select a TROV Project Set:");
    ASSERT_TRUE(projDlg::current());
    EXPECT_EQ(projDlg::current()->setPath(), set);
    EXPECT_GT(projDlg::current()->projectRowCount(), 0);
    // A second set waits until the first window has gone.
    ASSERT_TRUE(choose({"&File", "New Project Set"}));
    // The path is still that of the opened set, not Unnamed.prs, so the command left the first
    // window as it was.
    EXPECT_EQ(projDlg::current()->setPath(), set);
}

TEST_F(MainFrameCommands, OpenProjectSetRefusesAFileThatIsNoSetWithABoxAndNoWindow) {
    closeAllWindows();
    // A project file that exists but is of another kind, so the refusal concerns what the file is
    // and not that it is absent.
    const std::string watershed = (install / "data" / "projects" / "kestrel-farm.prw").string();
    modals.then([&](QWidget* w) {
        qt_testing::chooseInFileDialog(qobject_cast<QFileDialog*>(w), QString::fromStdString(watershed));
    });
    // Drops what was reported during start and closing, so that the count of one below covers this
    // command alone.
    rec.clear();
    ASSERT_TRUE(choose({"&File", "Open Project Set"}));
    EXPECT_TRUE(modals.idle());
    EXPECT_FALSE(projDlg::current());
    const auto& told = rec.entries();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, trov::RecordingReporter::Kind::Error);
    EXPECT_NE(told[0].text.find(watershed), std::string::npos) << told[0].text;
    EXPECT_NE(told[0].text.find("not a TROV project set"), std::string::npos) << told[0].text;
}

// The frame's sheet serves every window: its changes reach the window the user is in.
TEST_F(MainFrameCommands, PreferencesReachTheActiveWindowNotTheOldest) {
    ASSERT_EQ(area()->subWindowList().size(), 1);
    QMdiSubWindow* oldest = area()->subWindowList().front();
    app->OpenDocumentFile((install / "data" / "projects" / "irrigated-corn.prj").string());
    ASSERT_EQ(area()->subWindowList().size(), 2);
    QMdiSubWindow* active = area()->activeSubWindow();
    // The test means something only if the newly opened window is the active one; otherwise both
    // names would stand for the same window.
    ASSERT_NE(active, oldest);
    const bool metric = viewOf(active)->isMetric();
    // Both windows start with the same units, so after the change exactly one of them must differ.
    ASSERT_EQ(viewOf(oldest)->isMetric(), metric);

    modals.then([](QWidget* w) {
        auto* sheet = qobject_cast<COptionProp*>(w);
        ASSERT_TRUE(sheet) << w->metaObject()->className();
        // A click flips the box whatever its state, which is why the expectation below is !metric
        // and not a fixed value.
        sheet->findChild<QCheckBox*>(res::controlName(CPageView::EnglishUnits))->click();
        sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_TRUE(choose({"&View", "&Preferences"}));
    EXPECT_TRUE(modals.idle());
    EXPECT_EQ(viewOf(active)->isMetric(), !metric);
    EXPECT_EQ(viewOf(oldest)->isMetric(), metric);
    EXPECT_EQ(area()->activeSubWindow(), active);
}

TEST_F(MainFrameCommands, CtrlF4ClosesTheActiveWindowOnly) {
    QMdiSubWindow* first = area()->subWindowList().front();
    app->OpenDocumentFile((install / "data" / "projects" / "irrigated-corn.prj").string());
    ASSERT_EQ(area()->subWindowList().size(), 2);
    ASSERT_NE(area()->activeSubWindow(), first);
    type(Qt::Key_F4, Qt::ControlModifier);
    // The closed window leaves the list only once it is deleted, so the deferred deletes are
    // delivered before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(area()->subWindowList().size(), 1);
    EXPECT_EQ(area()->subWindowList().front(), first);

    // A window with changes asks first; Cancel keeps it.
    viewOf(first)->GetDocument()->setModifiedFlag(true);
    QString asked;
    modals.then([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box) << w->metaObject()->className();
        asked = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    type(Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modals.idle());
    EXPECT_EQ(asked, "Save changes to TROV project?");
    EXPECT_EQ(area()->subWindowList().size(), 1);
    // Clears the mark so that closing at teardown does not ask again with no answer queued.
    viewOf(first)->GetDocument()->setModifiedFlag(false);
}

TEST_F(MainFrameCommands, TheViewMenuTicksTheBarsThatShow) {
    struct Bar {
        const char* caption;
        QWidget* bar;
    };
    // Each bar is hidden and shown again through its entry, ending as it began. The entry is
    // looked up anew after each trigger, so the tick read is the one the menu gives at that
    // moment.
    for (const Bar& b : {Bar{"&Toolbar", frame->mainToolBar()}, Bar{"&Status Bar", frame->trovStatusBar()}}) {
        SCOPED_TRACE(b.caption);
        QAction* a = entry({"&View", b.caption});
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isCheckable());
        EXPECT_TRUE(a->isChecked());
        a->trigger();
        // isHidden reports the bar's own hidden state, whereas isVisible would also depend on
        // whether the frame is on screen.
        EXPECT_TRUE(b.bar->isHidden());
        EXPECT_FALSE(entry({"&View", b.caption})->isChecked());
        entry({"&View", b.caption})->trigger();
        EXPECT_FALSE(b.bar->isHidden());
        EXPECT_TRUE(entry({"&View", b.caption})->isChecked());
    }
}
