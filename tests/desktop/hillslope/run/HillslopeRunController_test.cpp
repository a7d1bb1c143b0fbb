// The runs of a hillslope project against a fake of its window and the
// model stand-in: what the window is told to show after a completed run, a
// declined short climate, a failed model and a log with errors, and the Run
// Options dialog.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QUrl>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/run/CRslpdlg.h"
#include "desktop/hillslope/run/HillslopeRunController.h"
#include "desktop/plotting/CGraphDlg1.h"
#include "desktop/plotting/GraphOutputHolder.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/QtTestSupport.h"
#include "support/ManagementNotes.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"
#include "tests/desktop/hillslope/TopicFakes.h"

namespace {

namespace fs = std::filesystem;
using Kind = trov::RecordingReporter::Kind;
using hillslope_topic_testing::Calls;
using hillslope_topic_testing::FakeRunWindow;

// Drives a HillslopeRunController against a fake window and checks three things after a run: the
// calls the window received, the controller's result flags and the boxes left in the recording
// reporter. take() builds a project, a window and a controller anew, and runOnce() empties the
// call list, runs and returns the list for comparison with a fixed sequence. The failure a model
// run is to play is chosen through an environment variable, which set-up and tear-down both clear
// so that it cannot reach another test.
constexpr const char* kRunIncomplete = "TROV cannot complete hillslope simulation sucessfully";

bool allButtonsOff(const HillslopeOutputButtons& b) {
    return !b.textOutput && !b.graphicalOutput && !b.soilLossGraph && !b.returnPeriods;
}

class HillslopeRunControllerTest : public profile_testing::ProfileSampleTest {
protected:
    void SetUp() override {
        ProfileSampleTest::SetUp();
        ASSERT_TRUE(initConfiguration());
        fs::create_directories(install + "/runs");
        // A value inherited from the environment would fail the runs that are expected to
        // complete.
        unsetenv("TROV_STANDIN_FAIL");
        // Opening a log only records its path here, and the true tells the caller that it was
        // opened. The opener replaced is kept for TearDown.
        previousOpener_ = trov::qt::setUrlOpener([this](const QUrl& url) {
            opened.push_back(url.toLocalFile().toStdString());
            return true;
        });
    }
    void TearDown() override {
        // The opener set in SetUp holds a pointer to this fixture, so it must be replaced before
        // the fixture is destroyed.
        trov::qt::setUrlOpener(previousOpener_);
        unsetenv("TROV_STANDIN_FAIL");
        ProfileSampleTest::TearDown();
    }

    // The sample project in a fake window, run for the years given.
    void take(const std::string& name, int years = 1) {
        p_ = open(name + ".prj");
        p_->setSimulationYears(years);
        // The graphics window is the program's: it goes with the last window that holds it.
        run_.reset();
        // The controller was built on a reference to this window, so it goes first. The explicit
        // reset matters too: with the assignment alone, make_unique would build the new window
        // while the old one still lived.
        window_.reset();
        window_ = std::make_unique<FakeRunWindow>(p_.get());
        run_ = std::make_unique<HillslopeRunController>(*window_);
    }
    // Runs and returns what the window was told.
    Calls runOnce() {
        // Only the call list starts afresh; the buttons and flags of an earlier run stay until
        // this run changes them.
        window_->calls.clear();
        run_->OnRun();
        return window_->calls;
    }
    // The last condition tells a failed run from a declined one, which has no results either but
    // leaves the inputs unmarked.
    bool failed() const { return !run_->resultsValid() && !run_->resultsShown() && run_->inputsChanged(); }
    std::string batch() const { return install + "/runs/trovbat.bat"; }

    std::unique_ptr<project> p_;
    std::unique_ptr<FakeRunWindow> window_;
    std::unique_ptr<HillslopeRunController> run_;
    std::vector<std::string> opened;

private:
    trov::qt::UrlOpener previousOpener_;
};

const Calls kCompletedRunCalls{"tools menu", "forget soil loss", "show values", "invalidate"};
// Differs from a completed run by "clear values" alone: the values are emptied before they are
// shown again.
const Calls kFailedRunCalls{"tools menu", "forget soil loss", "clear values", "show values", "invalidate"};

TEST_F(HillslopeRunControllerTest, ACompletedRunShowsItsOutputsAndHandsOnItsGraphs) {
    for (const char* name : {"default", "single-storm"}) {
        SCOPED_TRACE(name);
        take(name);
        // Drops whatever opening the sample reported, so that the boxes counted below come from
        // the run.
        reporter.clear();
        EXPECT_EQ(runOnce(), kCompletedRunCalls);
        EXPECT_TRUE(testing_support::boxesBesidesNotes(reporter).empty());
        EXPECT_TRUE(run_->resultsValid());
        EXPECT_TRUE(run_->resultsShown());
        EXPECT_FALSE(run_->inputsChanged());
        ASSERT_TRUE(window_->buttons);
        const HillslopeOutputButtons& b = *window_->buttons;
        EXPECT_TRUE(b.textOutput && b.soilLossGraph);
        EXPECT_EQ(b.returnPeriods, p_->wantsReturnPeriods());
        // A single storm has no graphs to show, whatever its options ask.
        EXPECT_EQ(b.graphicalOutput, std::string(name) == "default" && p_->wantsGraphOutput());
        // Unlike the button, the hand-over makes no exception for a single storm: if its project
        // asks for graphs, one file is counted while the button stays off.
        EXPECT_EQ(window_->graphFiles(), p_->wantsGraphOutput() ? 1 : 0);
    }

    // An edit leaves the values of the run but no longer colours the profile by them.
    run_->inputsEdited();
    // The controller is still that of the single storm, the last sample of the loop.
    EXPECT_TRUE(run_->resultsValid());
    EXPECT_FALSE(run_->resultsShown());
    EXPECT_TRUE(run_->inputsChanged());

    // Forgetting the run takes everything of it away.
    window_->calls.clear();
    run_->forgetRun();
    EXPECT_EQ(window_->calls, (Calls{"forget soil loss", "clear values", "show values", "invalidate"}));
    EXPECT_TRUE(allButtonsOff(*window_->buttons));
    EXPECT_TRUE(failed());
}

TEST_F(HillslopeRunControllerTest, ADeclinedShortClimateStartsNoModelAndLeavesTheWindowAsItWas) {
    // Six years are asked of a climate that holds two, which is what raises the question.
    take("concave-three-soils", 6);
    ASSERT_EQ(p_->getClimate()->getYears(), 2);
    reporter.answerYesNo(false);
    // The question comes before the window is told to forget anything, so a no leaves just the
    // first call of a run.
    EXPECT_EQ(runOnce(), Calls{"tools menu"});
    const auto boxes = testing_support::boxesBesidesNotes(reporter);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Kind::Question);
    EXPECT_EQ(boxes[0].caption, "There are only 2 years of climate data");
    EXPECT_EQ(boxes[0].text, "Simulation will end after 2 years of 6, Run anyway?");
    EXPECT_FALSE(fs::exists(batch()));
    EXPECT_FALSE(run_->resultsValid());
    // Declining is no failure: the inputs are not marked as changed.
    EXPECT_FALSE(run_->inputsChanged());

    // The same controller runs again, which shows that a declined run does not block the next one.
    reporter.answerYesNo(true);
    EXPECT_EQ(runOnce(), kCompletedRunCalls);
    EXPECT_TRUE(run_->resultsValid());
    EXPECT_EQ(p_->simulationYears(), 6);
}

// Every way a run fails ends in the failed state with its box, the grids
// cleared and no graphs handed on.
TEST_F(HillslopeRunControllerTest, AFailedRunEndsFailedWithItsBox) {
    const std::string question = std::string(kRunIncomplete) + "\n\nDo you want to view TROV messages?";
    // The cases share one body. Where the box is a question, the yes given below opens the log;
    // where it is a plain error, nothing is opened.
    const struct {
        const char* how;  // the stand-in's failure; "batch" a batch file that cannot be written
        bool modelWindow;
        Kind kind;
        const char* caption;
        std::string text;
        bool logOpened;
    } cases[] = {
        {"nooutput", false, Kind::Question, "Error", question, true},
        {"error", false, Kind::Question, "There were simulation errors", "Do you want to view TROV messages?", true},
        {"nocompletion", false, Kind::Question, "Error", question, true},
        {"crash", false, Kind::Question, "Error", question, true},
        // The model's own window showed its messages: only the box says the run failed.
        {"crash", true, Kind::Error, "Error", kRunIncomplete, false},
        {"batch", false, Kind::Error, "Could not setup inoput files", "Could not create trovbat", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.modelWindow ? " in the model window" : ""));
        take("default");
        window_->modelWindow = c.modelWindow;
        const std::string how = c.how;
        // A folder that is not empty takes the batch file's place, so the file can be neither
        // opened for writing nor removed by a plain delete.
        if (how == "batch")
            fs::create_directories(batch() + "/held");
        else
            setenv("TROV_STANDIN_FAIL", c.how, 1);
        reporter.clear();
        reporter.answerYesNo(true);
        opened.clear();

        // The batch case never starts the model and still goes through the whole failed sequence.
        EXPECT_EQ(runOnce(), kFailedRunCalls);
        EXPECT_TRUE(failed());
        ASSERT_TRUE(window_->buttons);
        EXPECT_TRUE(allButtonsOff(*window_->buttons));
        EXPECT_EQ(window_->graphFiles(), 0);
        const auto boxes = testing_support::boxesBesidesNotes(reporter);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, c.kind);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(opened, c.logOpened ? std::vector<std::string>{p_->runErrFileName(true)} : std::vector<std::string>{});

        unsetenv("TROV_STANDIN_FAIL");
        // Needed before the batch case: create_directories cannot make a folder below trovbat.bat
        // while that is a plain file left by an earlier case.
        fs::remove_all(batch());
    }
}

// A model that printed error lines and still completed: the user is asked
// whether to read them, and the run stands either way.
TEST_F(HillslopeRunControllerTest, ALogWithErrorsOfACompletedRunAsksAndKeepsTheRun) {
    const std::string model = gDirectories.getModelExePath();
    ASSERT_TRUE(fs::exists(model));
    fs::rename(model, model + ".real");
    testing_support::writeText(model, "#!/bin/sh\necho ' *** ERROR *** a warning of the model'\nexec \"" + model +
                                          ".real\" \"$@\"\n");
    // A newly written text file is not executable, and the run could not start it.
    fs::permissions(model, fs::perms::owner_all);
    take("default");
    for (const bool read : {false, true}) {
        SCOPED_TRACE(read);
        reporter.clear();
        reporter.answerYesNo(read);
        opened.clear();
        EXPECT_EQ(runOnce(), kCompletedRunCalls);
        const auto boxes = testing_support::boxesBesidesNotes(reporter);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, Kind::Question);
        EXPECT_EQ(boxes[0].caption, "There were simulation errors");
        EXPECT_EQ(opened, read ? std::vector<std::string>{p_->runErrFileName(true)} : std::vector<std::string>{});
        EXPECT_TRUE(run_->resultsValid());
        EXPECT_TRUE(window_->buttons && window_->buttons->textOutput);
    }
}

// OnRun still updates the tools menu before it stops for want of a project, and OnRunOptions adds
// no call of its own.
TEST_F(HillslopeRunControllerTest, WithoutAProjectNothingRuns) {
    FakeRunWindow window(nullptr);
    HillslopeRunController run(window);
    run.OnRun();
    run.OnRunOptions();
    EXPECT_EQ(window.calls, Calls{"tools menu"});
    EXPECT_FALSE(fs::exists(batch()));
    EXPECT_FALSE(run.resultsValid());
}

TEST_F(HillslopeRunControllerTest, RunOptionsMarkTheInputsOnlyWhenAnOptionChanged) {
    take("uniform-corn-soybean");
    // The order counts, as the cases share one project: the first two must leave the options
    // alone, so that the click in the third switches winter output on, as the last check expects.
    const struct {
        const char* what;
        qt_testing::ModalDriver::Handler handler;
        Calls calls;
    } cases[] = {
        {"cancel", qt_testing::ModalDriver::reject, {}},
        {"ok on untouched options", qt_testing::ModalDriver::accept, {"summary titles"}},
        {"winter output checked",
         [](QWidget* w) {
             ASSERT_TRUE(qobject_cast<CRslpdlg*>(w));
             w->findChild<QCheckBox*>(res::controlName(1070))->click();
             qt_testing::ModalDriver::accept(w);
         },
         {"inputs edited", "summary titles"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The handler is queued before the call because a modal dialog holds OnRunOptions until it
        // is closed.
        qt_testing::ModalDriver driver;
        driver.then(c.handler);
        window_->calls.clear();
        run_->OnRunOptions();
        EXPECT_EQ(driver.handled(), 1);
        // OK refreshes the summary titles even with nothing changed; only a real change marks the
        // inputs as edited.
        EXPECT_EQ(window_->calls, c.calls);
    }
    EXPECT_TRUE(p_->wants(ProjectOutput::Winter));
}

}  // namespace
