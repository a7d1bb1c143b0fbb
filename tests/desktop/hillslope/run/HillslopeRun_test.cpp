// The Run button of a hillslope window, end to end through the model stand-in.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "desktop/hillslope/run/RunLogScan.h"
#include "desktop/hillslope/tables/HillslopeTables.h"
#include "engine/inputs/Climate.h"
#include "platform/qt/DesktopOpener.h"
#include "tests/desktop/hillslope/HillslopeRunTestSupport.h"
#include "support/ManagementNotes.h"

namespace {

using namespace hillslope_run_testing;
using Kind = trov::RecordingReporter::Kind;

// Runs whole hillslope projects from the window's Run button to its results and compares what the
// user sees with the files the run leaves. The run() helper returns a record of the windows that
// came up, their captions and status lines, and the tests read it beside the view's state and the
// reporter's boxes. Answers to questions are queued before the run that will ask them. Failures
// are picked by name before a run, and the later tests cover cancelling, the visible model window
// and a batch file that cannot be written.
constexpr const char* kNotCompleted = "TROV cannot complete hillslope simulation sucessfully";

bool isNumber(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

class HillslopeRun : public HillslopeRunTest {};

TEST_F(HillslopeRun, ARunFollowsTheModelAndShowsItsResults) {
    CHollinView* view = openSample("default");
    ASSERT_TRUE(view);
    project& p = *view->getProject();
    const RunWatch watch = run(view);

    EXPECT_EQ(watch.captions, QStringList{"Running TROV Hillslope..."});
    ASSERT_FALSE(watch.statuses.isEmpty());
    EXPECT_EQ(watch.statuses.front(), "Year 1 of 2");
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(reporter.empty()) << reporter.entries().front().text;
    EXPECT_TRUE(view->resultsValid());
    EXPECT_FALSE(view->inputsChanged());
    EXPECT_TRUE(outputButtonsEnabled(view));
    EXPECT_EQ(control<QPushButton>(view, V::ReturnPeriodsButton)->isEnabled(), p.wantsReturnPeriods());
    EXPECT_EQ(control<QPushButton>(view, V::GraphicalOutputButton)->isEnabled(), p.wantsGraphOutput());
    EXPECT_TRUE(control<QPushButton>(view, V::RunButton)->isEnabled());
    for (int row = 1; row <= 4; ++row) EXPECT_TRUE(isNumber(summaryValue(view, row))) << row;
    EXPECT_GT(p.summaryValue(0, true), 0.0f);
    // The profile is coloured by the run's soil loss.
    EXPECT_TRUE(view->profileState().resultsShown);
    // grab() paints the frame at once, without waiting for the event loop, and the profile's
    // result is read after that.
    frameOf(view)->grab();
    EXPECT_GT(view->profileResult().soilLoss.count(), 0);
    look(view, "run-results");
    // The model was started on the run's answers through the batch file.
    EXPECT_NE(watch.batches.front().indexOf(QString::fromStdString(p.runFileName(false))), -1);
    EXPECT_TRUE(run_log::scanConsoleLog(p.runErrFileName(true)).completed);
}

TEST_F(HillslopeRun, AShortClimateAsksBeforeItRunsItsYearsOnly) {
    CHollinView* view = openSample("concave-three-soils", 6);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->getProject()->getClimate()->getYears(), 2);
    // An ASSERT that fails in here leaves only the lambda, and the test goes on after the call.
    // The last box is taken because opening the sample may have reported others before it.
    const auto question = [this] {
        const auto boxes = testing_support::boxesBesidesNotes(reporter);
        ASSERT_FALSE(boxes.empty());
        const auto& q = boxes.back();
        EXPECT_EQ(q.kind, Kind::Question);
        EXPECT_EQ(q.caption, "There are only 2 years of climate data");
        EXPECT_EQ(q.text, "Simulation will end after 2 years of 6, Run anyway?");
    };

    reporter.answerYesNo(false);
    const RunWatch declined = run(view);
    question();
    EXPECT_EQ(declined.windows, 0);
    EXPECT_FALSE(fs::exists(install + "/runs/trovbat.bat"));
    EXPECT_FALSE(view->resultsValid());

    reporter.clear();
    reporter.answerYesNo(true);
    const RunWatch taken = run(view);
    question();
    ASSERT_FALSE(taken.statuses.isEmpty());
    // The progress counts the years that will be run: 6 are asked, the climate holds 2, so it says
    // "of 2".
    EXPECT_EQ(taken.statuses.front(), "Year 1 of 2");
    EXPECT_TRUE(view->resultsValid());
    EXPECT_EQ(view->getProject()->simulationYears(), 6);  // the project keeps its own years

    // A single storm is one year and asks nothing.
    CHollinView* storm = openSample("single-storm", 5);
    ASSERT_TRUE(storm);
    reporter.clear();
    const RunWatch one = run(storm);
    // (Its management draws a warning of the management file; no question comes.)
    for (const auto& e : reporter.entries()) EXPECT_NE(e.kind, Kind::Question) << e.text;
    ASSERT_FALSE(one.statuses.isEmpty());
    // The 5 years given to the project do not count for a single storm.
    EXPECT_EQ(one.statuses.front(), "Year 1 of 1");
    EXPECT_TRUE(storm->resultsValid());
    EXPECT_FALSE(control<QPushButton>(storm, V::GraphicalOutputButton)->isEnabled());
}

// Every way the model can fail ends in the failed state with its message,
// shows nothing of the run before it, and leaves a window that runs again.
class HillslopeRunFailure : public HillslopeRunTest, public testing::WithParamInterface<const char*> {};

TEST_P(HillslopeRunFailure, EndsFailedWithoutTheResultsOfTheRunBefore) {
    const std::string how = GetParam();
    CHollinView* view = openSample("default", 1);
    ASSERT_TRUE(view);
    project& p = *view->getProject();
    // A good run comes first so that there is something to lose: valid results, a loss file and a
    // filled grid cell. Without these, finding them gone later would prove nothing.
    run(view);
    ASSERT_TRUE(view->resultsValid());
    ASSERT_TRUE(fs::exists(p.lossFileName(true)));
    ASSERT_FALSE(
        result_grid_testing::cellText(view->soilGrid(), 1, hillslope_tables::kDetachmentColumn).isEmpty());

    modelFails(how.c_str());
    std::vector<QUrl> opened;
    // The opener writes to a local vector, so it is put back right after the run, before a failing
    // ASSERT can leave the test.
    const auto previous = trov::qt::setUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    reporter.clear();
    reporter.answerYesNo(true);  // the messages are looked at when asked
    run(view);
    trov::qt::setUrlOpener(previous);

    EXPECT_FALSE(view->resultsValid());
    EXPECT_TRUE(view->inputsChanged());
    EXPECT_FALSE(outputButtonsEnabled(view));
    EXPECT_FALSE(control<QPushButton>(view, V::GraphicalOutputButton)->isEnabled());
    EXPECT_TRUE(control<QPushButton>(view, V::RunButton)->isEnabled());
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(summaryValue(view, row), QString()) << row;
    EXPECT_EQ(result_grid_testing::cellText(view->soilGrid(), 1, hillslope_tables::kDetachmentColumn),
              QString());
    EXPECT_FALSE(view->profileState().resultsShown);
    // A run that only lacks its completion line may leave a loss file. After the other failures
    // the file of the earlier run must be gone, or old results could pass for new ones.
    if (how != "nocompletion") {
        EXPECT_FALSE(fs::exists(p.lossFileName(true)));
    }
    // One failure brings one box, never both the question about errors and the one about an
    // incomplete run.
    ASSERT_EQ(reporter.entries().size(), 1u);
    const auto& said = reporter.entries().front();
    if (how == "error") {
        EXPECT_EQ(said.kind, Kind::Question);
        EXPECT_EQ(said.caption, "There were simulation errors");
        EXPECT_EQ(said.text, "Do you want to view TROV messages?");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.front().toLocalFile().toStdString(), p.runErrFileName(true));
    } else {
        // The model's log holds what it said before it stopped (a crash too): the user may read it.
        EXPECT_EQ(said.kind, Kind::Question);
        EXPECT_EQ(said.caption, "Error");
        EXPECT_EQ(said.text, std::string(kNotCompleted) + "\n\nDo you want to view TROV messages?");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.front().toLocalFile().toStdString(), p.runErrFileName(true));
    }

    // The same view runs again with the failure lifted, which shows that the failed state does not
    // stick.
    unsetenv("TROV_STANDIN_FAIL");
    reporter.clear();
    run(view);
    EXPECT_TRUE(view->resultsValid());
    EXPECT_TRUE(outputButtonsEnabled(view));
    EXPECT_TRUE(isNumber(summaryValue(view, 1)));
}

// Each name becomes a test of its own with a fresh fixture, so no failure builds on the one
// before.
INSTANTIATE_TEST_SUITE_P(EveryModelFailure, HillslopeRunFailure,
                         testing::Values("nooutput", "error", "nocompletion", "crash"));

TEST_F(HillslopeRun, CancelAsksAndOnYesStopsTheModelAtOnce) {
    // The model has to be still running when both clicks come, so it is slowed down rather than
    // made to fail.
    modelFails("slow");
    CHollinView* view = openSample("default", 2);
    ASSERT_TRUE(view);
    // The answers are used in the order they are queued: no for the first click, yes for the
    // second.
    reporter.answerYesNo(false);  // the first Cancel is taken back
    reporter.answerYesNo(true);
    QElapsedTimer sinceYes;
    const auto cancelTwice = [&](QWidget& window) {
        // The cast to a reference throws if the window is not the progress dialog, so a wrong
        // window cannot pass unnoticed.
        auto& progress = dynamic_cast<CProgressDlg&>(window);
        if (const char* dir = std::getenv("HILLSLOPE_PNG_DIR")) progress.grab().save(QString(dir) + "/run-progress.png");
        progress.cancelButton()->click();
        // The pause lets the run go on after the no before Cancel is pressed again. With the
        // dialog as context the timer does not fire once the dialog is gone, and sinceYes outlives
        // it because run() returns before the test ends.
        QTimer::singleShot(300, &progress, [&progress, &sinceYes] {
            sinceYes.start();
            progress.cancelButton()->click();
        });
    };
    QElapsedTimer whole;
    whole.start();
    const RunWatch watch = run(view, cancelTwice);
    // The clock is started only by the second click, so an invalid one means that click never came
    // and the time below would say nothing.
    ASSERT_TRUE(sinceYes.isValid());
    EXPECT_LT(sinceYes.elapsed(), 1000);
    // Covers the 300 ms pause too, so a run that waited for the slow model to finish would show
    // here.
    EXPECT_LT(whole.elapsed(), 5000);
    EXPECT_EQ(watch.windows, 1);
    ASSERT_EQ(reporter.entries().size(), 2u);
    for (const auto& e : reporter.entries()) {
        EXPECT_EQ(e.kind, Kind::Question);
        EXPECT_EQ(e.text, "Stop TROV from running?");
        EXPECT_EQ(e.caption, "Stop TROV");
    }
    EXPECT_FALSE(view->resultsValid());
    EXPECT_FALSE(outputButtonsEnabled(view));
    EXPECT_TRUE(control<QPushButton>(view, V::RunButton)->isEnabled());
}

TEST_F(HillslopeRun, TheModelWindowShowsTheConsoleInPlaceOfTheProgress) {
    gConfiguration->setTrovDos(true);
    CHollinView* view = openSample("default");
    ASSERT_TRUE(view);
    const RunWatch watch = run(view, [](QWidget& window) {
        if (const char* dir = std::getenv("HILLSLOPE_PNG_DIR")) window.grab().save(QString(dir) + "/run-console.png");
    });
    ASSERT_EQ(watch.windows, 1);  // one run, never a hidden one besides
    EXPECT_TRUE(watch.captions.front().endsWith("/runs/trovbat.bat"));
    // Year lines belong to the progress dialog, which does not come up here.
    EXPECT_TRUE(watch.statuses.isEmpty());
    EXPECT_TRUE(reporter.empty()) << reporter.entries().front().text;
    EXPECT_TRUE(view->resultsValid());
    EXPECT_TRUE(outputButtonsEnabled(view));
    // The console log is kept as in a hidden run, so the run is judged alike.
    EXPECT_TRUE(run_log::scanConsoleLog(view->getProject()->runErrFileName(true)).completed);

    modelFails("crash");
    run(view);
    EXPECT_FALSE(view->resultsValid());
    // The user has already seen the messages in the model's window, so this is a plain error
    // without the offer to open the log that a hidden run makes.
    EXPECT_TRUE(reporter.hasError("Error", kNotCompleted));
}

TEST_F(HillslopeRun, ABatchFileThatCannotBeWrittenFailsTheRunInBothWays) {
    // A folder in the batch file's place that cannot be removed.
    fs::create_directories(install + "/runs/trovbat.bat/held");
    // The folder made above stays through both passes, so the visible run meets the same obstacle
    // as the hidden one.
    for (const bool visible : {false, true}) {
        gConfiguration->setTrovDos(visible);
        CHollinView* view = openSample("default", 1);
        ASSERT_TRUE(view);
        reporter.clear();
        const RunWatch watch = run(view);
        // Neither the progress dialog nor the model window came up, so the run stopped before the
        // model was started.
        EXPECT_EQ(watch.windows, 0) << visible;
        EXPECT_FALSE(view->resultsValid()) << visible;
        EXPECT_FALSE(outputButtonsEnabled(view)) << visible;
        if (!visible) {
            EXPECT_TRUE(reporter.hasError("Could not setup inoput files", "Could not create trovbat"));
        }
    }
}

}  // namespace
