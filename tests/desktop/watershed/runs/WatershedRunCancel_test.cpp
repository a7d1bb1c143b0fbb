// Cancel in the watershed stage of a run: the hillslopes have run, the user
// stops the watershed model from its progress window, and the window says the
// run was cancelled instead of asking about the model's errors (a stage that
// fails by itself still asks: WatershedWindow_test).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include "tests/desktop/watershed/WatershedWindowTestSupport.h"
#include "desktop/common/CProgressDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/watershed/runs/CShedOutput.h"
#include "desktop/watershed/WatershedCommands.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "support/ManagementNotes.h"

namespace {

using namespace watershed_window_testing;

// Lets the hillslope runs go at the stand-in's pace, makes the watershed model
// run long once the last of them is over, and presses Cancel on its window.
class CancelTheWatershedStage : public QObject {
public:
    explicit CancelTheWatershedStage(int hillslopes) : hillslopesLeft_(hillslopes) {
        if (hillslopesLeft_ == 0) slowModel();
        QApplication::instance()->installEventFilter(this);
    }
    ~CancelTheWatershedStage() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* progress = qobject_cast<CProgressDlg*>(watched);
        if (!progress) return false;
        const bool hillslope = progress->windowTitle().startsWith("Running TROV Hillslope");
        if (event->type() == QEvent::Hide && hillslope && --hillslopesLeft_ == 0) slowModel();
        if (event->type() == QEvent::Show && !hillslope) {
            watershedCaptions << progress->windowTitle();
            QTimer::singleShot(300, progress, [progress] { progress->cancelButton()->click(); });
        }
        return false;
    }
    QStringList watershedCaptions;

private:
    static void slowModel() { setenv("TROV_STANDIN_FAIL", "slow", 1); }
    int hillslopesLeft_;
};

class WatershedRunCancel : public WatershedWindowTest {
protected:
    static int hillslopesRun(CWaterView* view) {
        int count = 0;
        for (const auto& h : view->getProject()->hillslopes()) count += h->isRunWithWatershed() ? 1 : 0;
        return count;
    }
};

TEST_F(WatershedRunCancel, CancelInTheWatershedStageSaysTheRunWasCancelled) {
    struct Case {
        const char* what;
        int command;
        bool channelsOnly;
    };
    for (const Case& c : {Case{"whole run", cmd::RunWatershed, false},
                          Case{"channels only", watershed_cmd::RunChannelsOnly, true}}) {
        SCOPED_TRACE(c.what);
        CWaterView* view = openForTwoYears(sample());
        ASSERT_TRUE(view);
        CWaterDoc& doc = docOf(view);
        // A completed run first, so the cancelled one has results to take away.
        doc.onCommand(cmd::RunWatershed);
        ASSERT_TRUE(view->summaryWindow());
        ASSERT_FALSE(doc.runNeeded());
        auto* summaryButton =
            view->getLayoutView()->findChild<QPushButton*>(res::controlName(CLayoutView::SummaryButton));
        ASSERT_TRUE(summaryButton);
        EXPECT_TRUE(summaryButton->isEnabled());

        reporter.clear();
        if (c.channelsOnly) reporter.answerYesNo(true);  // "Partial TROV Channel Simulation"
        reporter.answerYesNo(true);                      // "Stop TROV from running?"
        CancelTheWatershedStage cancel(c.channelsOnly ? 0 : hillslopesRun(view));
        QElapsedTimer clock;
        clock.start();
        doc.onCommand(c.command);
        // The stand-in sleeps 30 s after its first year unless it is ended.
        EXPECT_LT(clock.elapsed(), 25000);
        EXPECT_EQ(cancel.watershedCaptions, QStringList{"Running TROV, merging Hillslopes results..."});

        EXPECT_TRUE(testing_support::errorsBesidesNotes(reporter).empty()) << reporter.errors().front().caption;
        ASSERT_FALSE(reporter.entries().empty());
        std::vector<std::string> captions;
        for (const auto& e : reporter.entries()) captions.push_back(e.caption);
        EXPECT_EQ(std::count(captions.begin(), captions.end(), "Simulation has errors"), 0);
        EXPECT_EQ(reporter.entries()[reporter.entries().size() - 2].text, "Stop TROV from running?");
        EXPECT_EQ(reporter.entries().back().caption, "Watershed run cancelled");
        EXPECT_EQ(reporter.entries().back().text,
                  "The run was cancelled in the watershed simulation; the watershed has no results.");
        EXPECT_EQ(view->summaryWindow(), nullptr);
        EXPECT_EQ(view->getProject()->summaryValue(14, true), 0.0f);
        EXPECT_TRUE(doc.runNeeded());
        // No results left for Summary to show.
        EXPECT_FALSE(summaryButton->isEnabled());

        unsetenv("TROV_STANDIN_FAIL");
        frameOf(view)->closeWithoutAsking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
