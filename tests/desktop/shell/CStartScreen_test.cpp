/*
 * Exercises the start screen on a started application: its summary text, picture buttons and
 * don't-show box, then the tasks it shares with the Tools menu's task selector. The dialogs are
 * modal, so a test queues handlers with modals.then before the call that brings the windows up,
 * and the handlers meet the windows in the order queued. What happened is then read from the
 * session configuration, the profile file and the main frame's list of MDI windows.
 */
#include "desktop/shell/CStartScreen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/projectset/projDlg.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/hillslope/wizard/CProjWizard.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/ShellFixture.h"
#include "engine/config/session/Configuration.h"
#include "platform/qt/DocManager.h"

using namespace shell_fixture;
using res::controlName;
using testing_support::readText;

namespace {

// A fatal failure in SetUp keeps gtest from running the test body, so the tests can count on a
// start that succeeded.
class CStartScreenTest : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        ASSERT_TRUE(runs(start()));
    }
    // Reads the profile on disk, not the configuration in memory, so it tells whether the setting
    // was saved. The match is on the exact text, spaces around the equals sign included.
    bool profileSaysStartScreen() const { return readText(profilePath()).find("startScreen = yes") != std::string::npos; }
};

}  // namespace

TEST_F(CStartScreenTest, SummarisesTheSessionAndPicksATaskByItsPictureButton) {
    CStartScreen screen;
    const QString summary = screen.findChild<QLabel*>(controlName(CStartScreen::SummaryText))->text();
    EXPECT_TRUE(summary.startsWith("Target TROV Version: 2024\nTarget TROV Management File Version: 98.4\n\nDirectories:\n"));
    EXPECT_TRUE(summary.contains(QString::fromStdString("  Install: " + install.str() + "\n")));
    EXPECT_TRUE(summary.endsWith("water redistribution)."));

    struct Case {
        int picture;
        int code;
    };
    // One screen serves all five cases, so a click has to replace the choice before it. The codes
    // do not follow the order of the pictures: a new project is 7 while the open tasks are 2, 3
    // and 4.
    for (const Case& c : {Case{CStartScreen::DefaultProjectPicture, 1}, Case{CStartScreen::NewProjectPicture, 7},
                          Case{CStartScreen::OpenProjectPicture, 2}, Case{CStartScreen::OpenProjectSetPicture, 3},
                          Case{CStartScreen::OpenWatershedPicture, 4}}) {
        screen.findChild<QToolButton*>(controlName(c.picture))->click();
        screen.accept();
        EXPECT_EQ(screen.taskCode(), c.code) << c.picture;
    }
}

TEST_F(CStartScreenTest, CancelWithDontShowAgainStillTurnsTheStartScreenOff) {
    // The session starts with the screen off. It is switched on in memory first, or the check
    // after Cancel would pass without anything having changed.
    ASSERT_TRUE(gConfiguration->getStartScreen() == false);
    gConfiguration->setStartScreen(true);
    modals.then([](QWidget* w) {
        w->findChild<QCheckBox*>(controlName(CStartScreen::DontShowBox))->setChecked(true);
        w->findChild<QPushButton*>("IDCANCEL")->click();
    });
    runStartScreen();
    EXPECT_FALSE(gConfiguration->getStartScreen());
    EXPECT_FALSE(profileSaysStartScreen());

    // Shown with the box checked; unchecking it turns the start screen back on.
    bool shownChecked = false;
    modals.then([&](QWidget* w) {
        auto* box = w->findChild<QCheckBox*>(controlName(CStartScreen::DontShowBox));
        shownChecked = box->isChecked();
        box->setChecked(false);
        w->findChild<QRadioButton*>(controlName(CStartScreen::NewProjectRadio))->setChecked(true);
        w->findChild<QPushButton*>("IDOK")->click();
    });
    // The new-project task starts the project wizard; cancelling it opens nothing.
    bool wizardShown = false;
    modals.then([&](QWidget* w) {
        wizardShown = qobject_cast<CProjWizard*>(w) != nullptr;
        qt_testing::ModalDriver::reject(w);
    });
    // This one call uses both queued handlers, the start screen's and then the wizard's. The flags
    // they capture by reference are still in scope because the call returns after both windows
    // have closed.
    runStartScreen();
    EXPECT_TRUE(wizardShown);
    EXPECT_TRUE(shownChecked);
    EXPECT_TRUE(gConfiguration->getStartScreen());
    EXPECT_TRUE(profileSaysStartScreen());
}

// Tools > Show Task Selector: each task does what the start screen's same task does,
// on the window that is open.
TEST_F(CStartScreenTest, EveryTaskOfTheTaskSelectorDoesTheStartScreensWork) {
    CMainFrame* frame = app->mainFrame();
    QMdiArea* area = frame->mdiArea();
    ASSERT_EQ(area->subWindowList().size(), 1);
    auto* view = qobject_cast<CHollinView*>(area->subWindowList().front()->widget());
    ASSERT_TRUE(view);
    // Queues the answer to the selector and returns; the command that shows it comes afterwards.
    // The handler copies radio because the parameter is gone by the time it runs.
    const auto chooseTask = [this](int radio) {
        modals.then([radio](QWidget* w) {
            w->findChild<QRadioButton*>(controlName(radio))->setChecked(true);
            w->findChild<QPushButton*>("IDOK")->click();
        });
    };
    struct Case {
        int radio;
        bool wizard;        // the project wizard comes up, else a file chooser
        const char* title;  // the chooser's title
    };
    const Case cases[] = {
        {CStartScreen::NewProjectRadio, true, ""},
        {CStartScreen::OpenProjectRadio, false, "Select a project file:"},
        {CStartScreen::OpenProjectSetRadio, false, "Select a TROV Project Set:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        chooseTask(c.radio);
        // Stays empty when neither a wizard nor a file chooser comes up, which fails the
        // comparison below, since no case expects an empty text.
        QString shown;
        modals.then([&](QWidget* w) {
            if (qobject_cast<CProjWizard*>(w)) shown = "wizard";
            if (auto* chooser = qobject_cast<QFileDialog*>(w)) shown = chooser->windowTitle();
            qt_testing::ModalDriver::reject(w);
        });
        frame->onCommand(cmd::TaskSelector);
        EXPECT_TRUE(modals.idle());
        EXPECT_EQ(shown.toStdString(), c.wizard ? std::string("wizard") : std::string(c.title));
        EXPECT_EQ(area->subWindowList().size(), 1);
    }
    // The default project: the open window's project runs; no other copy opens.
    ASSERT_FALSE(view->resultsValid());
    rec.answerYesNo(true);  // to run the years the sample climate holds
    chooseTask(CStartScreen::DefaultProjectRadio);
    // The results were not valid a moment ago, so their being valid afterwards shows that this
    // command ran the project.
    frame->onCommand(cmd::TaskSelector);
    // The run ends before the command returns.
    EXPECT_TRUE(view->resultsValid());
    EXPECT_EQ(area->subWindowList().size(), 1);
}

// With no window open the open tasks are the main window's own: their file dialog comes up
// and its Cancel leaves no window behind.
TEST_F(CStartScreenTest, WithNoWindowOpenAnOpenTaskAsksForItsFileAndCancelLeavesNoWindow) {
    CMainFrame* frame = app->mainFrame();
    app->docManager().closeAllDocuments();
    // Objects given to deleteLater wait for an event loop, which the test does not run, so pending
    // deletions are delivered by hand before the window list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
    const std::pair<int, const char*> cases[] = {
        {CStartScreen::OpenProjectRadio, "Select a project file:"},
        {CStartScreen::OpenProjectSetRadio, "Select a TROV Project Set:"},
        {CStartScreen::OpenWatershedRadio, "Select a watershed project file:"},
    };
    for (const auto& [radio, title] : cases) {
        SCOPED_TRACE(title);
        // Copied by an initialiser because C++17 does not let a lambda capture a structured
        // binding by name.
        modals.then([radio = radio](QWidget* w) {
            w->findChild<QRadioButton*>(controlName(radio))->setChecked(true);
            w->findChild<QPushButton*>("IDOK")->click();
        });
        QString shown;
        modals.then([&shown](QWidget* w) {
            if (auto* chooser = qobject_cast<QFileDialog*>(w)) shown = chooser->windowTitle();
            qt_testing::ModalDriver::reject(w);
        });
        // Goes through the menu item and not onCommand, which also shows that the selector is
        // enabled with no window open.
        QAction* selector = entry({"&Tools", "Show Task Selector"});
        ASSERT_TRUE(selector && selector->isEnabled());
        selector->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(modals.idle());
        EXPECT_EQ(shown.toStdString(), title);
        EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
        EXPECT_FALSE(projDlg::current());
    }
}
