// A click on the greyed main window during a slow run: the window manager raises
// the main window, and the progress window, with its year count and Cancel, stays
// above it; for a hillslope run and for a watershed run.

#include <QAction>
#include <QPushButton>
#include <QTimer>

#include "desktop/common/CProgressDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "tests/desktop/shell/windows/WindowsTestSupport.h"

using namespace windows_testing;

namespace {

class ProgressOnTop : public ShellOnDisplay {
protected:
    void SetUp() override {
        ShellOnDisplay::SetUp();
        modals.leaveAlone("CProgressDlg");
        setenv("TROV_STANDIN_FAIL", "slow", 1);
    }
    void TearDown() override {
        unsetenv("TROV_STANDIN_FAIL");
        ShellOnDisplay::TearDown();
    }
    static CProgressDlg* shownProgress() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<CProgressDlg*>(w); progress && progress->isVisible()) return progress;
        return nullptr;
    }
    // Once the run's progress shows, the main window is clicked (raised and activated as the
    // window manager does on a click); what lay above it is seen, then the run is stopped.
    void clickTheFrameDuringTheRun(const std::function<void()>& start, const std::function<void()>& afterStop = {}) {
        answer(QMessageBox::Yes);  // the Cancel question
        if (afterStop) afterStop();
        QTimer::singleShot(1000, frame, [this] {
            CProgressDlg* progress = shownProgress();
            ASSERT_TRUE(progress) << "no progress window";
            tellWindowManager(idOf(frame), "_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME);
            processEventsFor(600);
            const std::vector<x11::WindowId> stacking = ownStacking();
            const auto at = [&](const QWidget* w) { return std::find(stacking.begin(), stacking.end(), idOf(w)); };
            ASSERT_NE(at(progress), stacking.end());
            progressAboveFrame = at(progress) > at(frame);
            if (const char* dir = std::getenv("FRAME_PNG_DIR"))
                QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(dir) + "/progress-on-top.png");
            progress->cancelButton()->click();
        });
        start();
        EXPECT_TRUE(modals.idle());
    }

    std::optional<bool> progressAboveFrame;
};

}  // namespace

TEST_F(ProgressOnTop, AHillslopeRunsProgressStaysAboveTheClickedMainWindow) {
    app->OpenDocumentFile((install / "data" / "projects" / "irrigated-corn.prj").string());
    auto* view = area()->activeSubWindow()->findChild<CHollinView*>();
    ASSERT_TRUE(view);
    answer(QMessageBox::Yes);  // to run the years the climate holds
    clickTheFrameDuringTheRun([view] { click(view->findChild<QPushButton*>(res::controlName(CHollinView::RunButton))); });
    ASSERT_TRUE(progressAboveFrame.has_value());
    EXPECT_TRUE(*progressAboveFrame);
}

TEST_F(ProgressOnTop, AWatershedRunsProgressStaysAboveTheClickedMainWindow) {
    app->OpenDocumentFile((install / "data" / "projects" / "fernhall-creek.prw").string());
    auto* watershed = area()->activeSubWindow()->findChild<CWaterView*>();
    ASSERT_TRUE(watershed && watershed->getProject());
    watershed->getProject()->runOptions().simulationYears = 2;
    clickTheFrameDuringTheRun([this] { frame->action(cmd::RunWatershed)->trigger(); },
                              [this] { answer(QMessageBox::Ok); });  // the run's "cancelled" box
    ASSERT_TRUE(progressAboveFrame.has_value());
    EXPECT_TRUE(*progressAboveFrame);
}
