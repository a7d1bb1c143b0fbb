// The main window closed by the window manager's close button while a model
// runs (the slow stand-in): the run is asked to stop first, as its Cancel
// asks; Yes stops it and the program then closes as usual, its session ended
// whole (after the stopped watershed run's box is answered); No lets the run go on
// and the program stays.

#include <QPushButton>
#include <QTimer>

#include "desktop/common/CProgressDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/qt/DocManager.h"
#include "tests/desktop/shell/windows/WindowsTestSupport.h"

using namespace windows_testing;

namespace {

constexpr const char* kStopQuestion = "Stop TROV from running?";

class CloseDuringRun : public ShellOnDisplay {
protected:
    void SetUp() override {
        ShellOnDisplay::SetUp();
        modals.leaveAlone("CProgressDlg");
        setenv("TROV_STANDIN_FAIL", "slow", 1);
        projectFile = (install / "data" / "projects" / "irrigated-corn.prj").string();
        app->OpenDocumentFile(projectFile);
        window = area()->activeSubWindow();
    }
    void TearDown() override {
        unsetenv("TROV_STANDIN_FAIL");
        ShellOnDisplay::TearDown();
    }
    CHollinView* view() const { return window ? qobject_cast<CHollinView*>(window->widget()) : nullptr; }
    // The stop question comes up and is answered.
    void answerStop(QMessageBox::StandardButton button, std::function<void()> after = {}) {
        modals.then([button, after](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box) << w->metaObject()->className();
            EXPECT_EQ(box->text().toStdString(), kStopQuestion);
            EXPECT_EQ(box->windowTitle(), "Stop TROV");
            box->button(button)->click();
            if (after) after();
        });
    }
    // Run pressed; once the model runs, the main window's close button, and the answers queued.
    void runAndCloseMeanwhile(const std::function<void()>& stopAnswers) {
        answer(QMessageBox::Yes);  // to run the years the climate holds
        stopAnswers();
        QTimer::singleShot(1500, frame, [this] { closeWindow(idOf(frame)); });
        auto* run = view()->findChild<QPushButton*>(res::controlName(CHollinView::RunButton));
        ASSERT_TRUE(run);
        click(run);
    }

    std::string projectFile;
    QPointer<QMdiSubWindow> window;
};

TEST_F(CloseDuringRun, YesStopsTheRunAndThenTheProgramCloses) {
    ASSERT_TRUE(view());
    const std::string before = testing_support::readText(projectFile);
    runAndCloseMeanwhile([this] { answerStop(QMessageBox::Yes); });
    EXPECT_TRUE(modals.idle());
    ASSERT_TRUE(view());
    EXPECT_FALSE(view()->resultsValid());  // stopped, not run to its end
    EXPECT_TRUE(settle([this] { return !frame->isVisible(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app->docManager().hasOpenDocuments());
    EXPECT_EQ(testing_support::readText(projectFile), before);
    // The session ends whole: databases and profile are saved.
    EXPECT_EQ(app->ExitInstance(), 0);
}

TEST_F(CloseDuringRun, YesDuringAWatershedRunClosesTheProgramOnceTheRunsCancelledBoxIsAnswered) {
    app->OpenDocumentFile((install / "data" / "projects" / "fernhall-creek.prw").string());
    auto* watershed = area()->activeSubWindow()->findChild<CWaterView*>();
    ASSERT_TRUE(watershed && watershed->getProject());
    watershed->getProject()->runOptions().simulationYears = 2;
    answerStop(QMessageBox::Yes);
    QString told;
    modals.then([&told](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box) << w->metaObject()->className();
        told = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    QTimer::singleShot(1500, frame, [this] { closeWindow(idOf(frame)); });
    frame->action(cmd::RunWatershed)->trigger();
    EXPECT_TRUE(settle([this] { return modals.idle() && !frame->isVisible(); }));
    EXPECT_EQ(told.toStdString(), "Hillslope run cancelled");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app->docManager().hasOpenDocuments());
}

TEST_F(CloseDuringRun, NoLetsTheRunGoOnAndTheProgramStays) {
    ASSERT_TRUE(view());
    // No to the close's question; then Cancel in the progress window, and Yes to its question.
    runAndCloseMeanwhile([this] {
        answerStop(QMessageBox::No, [] {
            QTimer::singleShot(500, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* progress = qobject_cast<CProgressDlg*>(w); progress && progress->isVisible())
                        progress->cancelButton()->click();
            });
        });
        answerStop(QMessageBox::Yes);
    });
    EXPECT_TRUE(modals.idle());
    processEventsFor(500);
    EXPECT_TRUE(frame->isVisible());
    ASSERT_TRUE(view());
    EXPECT_FALSE(view()->resultsValid());
    EXPECT_TRUE(app->docManager().hasOpenDocuments());
}

}  // namespace
