// The run commands on a fake run window: the side panel's Run goes through
// the frame's Run entry when the window hands an enabled one, else straight
// to Run (Total Watershed), which without a project says so and leaves the
// window alone; on a copy of the sample watershed, the climate's years and
// the network are checked before a run, and a run of the years the climate
// has shows the summary.

#include <gtest/gtest.h>

#include <QAction>

#include <memory>
#include <string>

#include "desktop/watershed/printing/WatershedReport.h"
#include "desktop/watershed/runs/WatershedRunCommands.h"
#include "desktop/watershed/runs/WatershedRunWindow.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "tests/desktop/common/DesktopTestApp.h"
#include "tests/desktop/watershed/TopicFakes.h"
#include "tests/desktop/watershed/WatershedWindowTestSupport.h"

using watershed_topic_testing::FakeRunWindow;
using watershed_topic_testing::FakeSidePanel;

TEST(WatershedRunCommands, ThePanelsRunTakesTheFramesEntryOnlyWhenItIsEnabled) {
    struct Case {
        const char* what;
        bool hasEntry;
        bool enabled;
        bool throughEntry;
    };
    desktop_testing::ensureApplication();  // a QAction needs the application, in a process of its own too
    for (const Case& c : {Case{"enabled entry", true, true, true}, Case{"disabled entry", true, false, false},
                          Case{"no entry (window not active)", false, false, false}}) {
        SCOPED_TRACE(c.what);
        trov::RecordingReporter reporter;
        FakeRunWindow window;
        int triggered = 0;
        if (c.hasEntry) {
            window.run = std::make_unique<QAction>();
            window.run->setEnabled(c.enabled);
            QObject::connect(window.run.get(), &QAction::triggered, [&] { ++triggered; });
        }
        WatershedRunFlags flags;
        WatershedRunCommands(nullptr, false, flags, window).runFromPanel();
        EXPECT_EQ(triggered, c.throughEntry ? 1 : 0);
        if (c.throughEntry) {
            EXPECT_TRUE(reporter.entries().empty());
        } else {
            ASSERT_EQ(reporter.entries().size(), 1u);
            EXPECT_EQ(reporter.entries()[0].caption, "No watershed project active");
        }
        EXPECT_TRUE(window.calls.empty());
        EXPECT_FALSE(flags.hasResults);
        EXPECT_TRUE(flags.changedSinceRun);
    }
}

namespace {

class RunCommandsTopic : public watershed_window_testing::WatershedSessionTest {
protected:
    // The project of the file, read as the window reads it.
    static std::unique_ptr<ProjectNet> read(const std::string& path) {
        auto net = std::make_unique<ProjectNet>(path);
        EXPECT_TRUE(net->isReadWhole()) << path;
        return net;
    }
    void runTotalWatershed(ProjectNet& net) {
        WatershedRunCommands(&net, true, flags, window).runTotalWatershed();
    }

    FakeSidePanel panel;
    FakeRunWindow window;
    WatershedRunFlags flags;
};

}  // namespace

TEST_F(RunCommandsTopic, TheYearsAndTheNetworkAreCheckedBeforeARun) {
    window.panel = &panel;
    const std::unique_ptr<ProjectNet> net = read(withoutPivot());
    const int climateYears = net->getClimate()->getYears();
    net->runOptions().simulationYears = climateYears + 5;
    reporter.answerYesNo(false);
    runTotalWatershed(*net);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, trov::strprintf("There are only %d years of climate data", climateYears));
    EXPECT_EQ(reporter.entries()[0].text, trov::strprintf("Simulation will end after %d years of %d, Run anyway?",
                                                          climateYears, climateYears + 5));
    EXPECT_TRUE(window.calls.empty());
    EXPECT_FALSE(flags.hasResults);
    EXPECT_TRUE(flags.changedSinceRun);

    // An outlet without inputs is refused with the element named; nothing runs.
    std::string text = testing_support::readText(withoutPivot());
    text.replace(text.find("C1 (H1, 0, 0,   C2,"), 19, "C1 (0, 0, 0,   0,");
    testing_support::writeText(projects() + "/bare.prw", text);
    const std::unique_ptr<ProjectNet> bare = read(projects() + "/bare.prw");
    bare->runOptions().simulationYears = 1;
    reporter.clear();
    runTotalWatershed(*bare);
    EXPECT_TRUE(reporter.hasError("Can not run simulation", "Element C1 has no hillslope, channel or impoundment inputs"));
    EXPECT_EQ(bare->yearsRun(), 0);
    EXPECT_FALSE(flags.running);

    // Yes runs the years the climate has, and the report's title says so; the summary shows.
    const auto reportTitle = [&net] {
        for (const auto& t : watershed_report::reportTexts(*net, true, {}, ""))
            if (t.line.text.startsWith("Watershed Summary")) return t.line.text.toStdString();
        return std::string();
    };
    EXPECT_EQ(reportTitle(), trov::strprintf("Watershed Summary for %d Year Simulation", climateYears + 5));
    reporter.clear();
    reporter.answerYesNo(true);
    flags = {};
    window.calls.clear();
    runTotalWatershed(*net);
    ASSERT_TRUE(flags.hasResults);
    EXPECT_FALSE(flags.changedSinceRun);
    EXPECT_EQ(net->yearsRun(), climateYears);
    EXPECT_EQ(reportTitle(), trov::strprintf("Watershed Summary for %d Year Simulation", climateYears));
    EXPECT_EQ(window.calls, (std::vector<std::string>{"programs", "show summary", "layers"}));
    EXPECT_EQ(panel.summaryEnabled, true);
}
