// The graphics-output choices without the window, on small hand-written
// graphics files; gnuplot is the recording stand-in.

#include <gtest/gtest.h>

#include "tests/desktop/plotting/ChartSandbox.h"
#include "tests/desktop/plotting/GraphOutputFixture.h"
#include "desktop/plotting/GraphOutputBrowser.h"

using chart_testing::ChartSandbox;
using chart_testing::filesStarting;
using chart_testing::fixtureValue;
using chart_testing::graphOutputText;
using chart_testing::GraphOutputShape;

namespace {

// Each test writes small graphics files into the sandbox and drives the browser as a user would.
// The recorder stands in for gnuplot, so displaying a chart leaves files that can be counted or
// read.
class Browser : public ::testing::Test {
protected:
    void SetUp() override {
        box.makeGnuplotFolder();
        box.installRecorder();
    }
    std::string output(const std::string& name, const GraphOutputShape& shape = {}) const {
        const std::string path = box.install.string() + "/output/" + name;
        testing_support::writeText(path, graphOutputText(shape));
        return path;
    }
    // Counts the files that begin with GC_ in the gnuplot folder; tests compare the number before
    // and after a step to see how many charts it started.
    std::size_t chartsStarted() const { return filesStarting(box.gnuplotDir(), "GC_").size(); }
    static std::vector<float> values(std::span<const float> s) { return {s.begin(), s.end()}; }
    // Builds the 365 daily values of one element and variable, cast to float as in the chart, so
    // whole series can be compared for equality.
    static std::vector<float> expected(int element, int variable) {
        std::vector<float> v;
        for (int d = 1; d <= 365; ++d) v.push_back(static_cast<float>(fixtureValue(d, element, variable)));
        return v;
    }

    ChartSandbox box;
    trov::RecordingReporter rec;
};

}  // namespace

TEST_F(Browser, DefaultsThenTheUsersChoicesMakeTheChart) {
    GraphOutputBrowser b([](int) { return true; });
    b.addGraphicsFile("C:\\data\\projects\\corn.prj", output("grph_3.txt"), true);
    ASSERT_TRUE(b.dataLoaded());
    EXPECT_EQ(b.fileName(0), "corn");
    ASSERT_EQ(b.variables().size(), 4u);
    EXPECT_EQ(b.variables()[2].name, "Runoff (mm)");
    EXPECT_EQ(b.variables()[2].index, 2);
    EXPECT_EQ(b.ofeCount(), 2);
    // A reference to the browser's own slot, so the checks after the selections see the updated
    // state.
    const GraphSlot& s = b.slot(0);
    EXPECT_EQ(s.xVariable, 0);
    EXPECT_EQ(s.y2Variable, -1);

    b.selectY(3);
    b.selectY2(3);  // None, then the variables: row 3 is Runoff
    b.selectStyle(2);
    b.setOfe(2);
    b.setOfe(3);  // beyond the file's elements
    b.display();
    // The slot has a chart once display() has run, so this check must come before the chart is
    // used.
    ASSERT_TRUE(s.chart);
    GraphPlot& chart = s.chart->chart();
    EXPECT_EQ(chart.title(), "Graph 1 - corn (OFE 2)");
    EXPECT_EQ(chart.xLabel(), "Julian day (day)");
    EXPECT_EQ(chart.yLabel(), "Canopy cover (fraction)");
    EXPECT_EQ(chart.y2Label(), "Runoff (mm)");
    EXPECT_EQ(chart.style(), GraphPlot::kBoxes);
    EXPECT_EQ(values(chart.seriesX(1)), expected(2, 0));
    EXPECT_EQ(values(chart.seriesY(1)), expected(2, 3));
    EXPECT_EQ(values(chart.seriesY(2)), expected(2, 2));
    EXPECT_TRUE(s.displayed);
    // The recorder runs as a separate process, so its script can be read only after waiting for
    // it.
    ASSERT_TRUE(box.waitForRecorder());
    EXPECT_NE(box.recordedScript().find("set y2label \"Runoff (mm)\""), std::string::npos);

    // Back to no y' variable: one series, no second axis.
    b.selectY2(0);
    // The same chart is drawn again, so the points of its second series have to be cleared and not
    // just left out of the script.
    b.display();
    EXPECT_EQ(chart.pointCount(2), 0);
    EXPECT_TRUE(rec.empty());
}

TEST_F(Browser, OnlyVariablesWithTheirGraphicsOptionOnAreOffered) {
    // Variables 0 and 3 are switched off, so the two rows offered stand for variables 1 and 2. Row
    // number and variable index therefore differ.
    GraphOutputBrowser b([](int i) { return i != 0 && i != 3; });
    b.addGraphicsFile("corn.prj", output("grph_1.txt"), true);
    ASSERT_EQ(b.variables().size(), 2u);
    EXPECT_EQ(b.variables()[0].index, 1);
    EXPECT_EQ(b.variables()[1].index, 2);
    EXPECT_EQ(b.slot(0).xVariable, 1);  // the first hillslope variable is not offered: the first row
}

TEST_F(Browser, DaysInSimulationIsCaptionedAsJulian) {
    struct Case {
        std::string name, caption;
    };
    // The name is matched without regard to case on its first 16 characters, "days in simulati".
    // The third name has 15 of them and keeps its own text.
    for (const Case& c : {Case{"days in SIMULATI", "Days In Simulation (Julian)"},
                          Case{"Days in simulation (day)", "Days In Simulation (Julian)"},
                          Case{"Days In Simulat", "Days In Simulat"}}) {
        GraphOutputShape shape;
        // The first hillslope variable is the default x variable, so its name ends up as the x
        // label without any selection.
        shape.hill[0] = c.name;
        GraphOutputBrowser b([](int) { return true; });
        b.addGraphicsFile("p.prj", output("grph_9.txt", shape), true);
        b.display();
        EXPECT_EQ(b.slot(0).chart->chart().xLabel(), c.caption) << c.name;
    }
}

TEST_F(Browser, NewFilesGoToTheFirstGraphNotShownYet) {
    GraphOutputBrowser b([](int) { return true; });
    b.addGraphicsFile("a.prj", output("grph_1.txt"), true);
    b.display();
    // Graph 1 is already displayed, so the new file goes to graph 2 and that becomes the current
    // one.
    b.addGraphicsFile("a2.prj", output("grph_2.txt"), true);  // another project, though its name begins the same
    EXPECT_EQ(b.fileCount(), 2);
    EXPECT_EQ(b.currentSlot(), 1);
    EXPECT_EQ(b.slot(1).fileIndex, 1);
    // With false as the last argument the file is not listed.
    b.addGraphicsFile("ignored.prj", output("grph_0.txt"), false);
    EXPECT_EQ(b.fileCount(), 2);

    // Graph 3 on its first visit shows its file's variables with default choices.
    b.selectGraph(2);
    EXPECT_TRUE(b.dataLoaded());
    EXPECT_EQ(b.slot(2).fileIndex, 0);
    EXPECT_EQ(b.slot(2).y2Variable, -1);

    // Graph 1 was displayed earlier, so after this loop all four graphs are in use and none is
    // left for a new file.
    for (int g = 1; g < 4; ++g) {
        b.selectGraph(g);
        b.display();
    }
    b.addGraphicsFile("c.prj", output("grph_4.txt"), true);  // listed, no graph takes it
    EXPECT_EQ(b.fileCount(), 3);
    EXPECT_EQ(b.currentSlot(), 3);
    EXPECT_NE(b.slot(3).fileIndex, 2);
    // Nine more projects are added to the three listed, each with a new name because a known
    // project would not add an entry. The list stops growing at kMaxFiles.
    for (int i = 4; i <= 12; ++i) b.addGraphicsFile("p" + std::to_string(i) + ".prj", output("g.txt"), true);
    EXPECT_EQ(b.fileCount(), GraphOutputBrowser::kMaxFiles);
}

TEST_F(Browser, ASecondRunReplotsItsGraphsAndKeepsTheCurrentGraph) {
    GraphOutputBrowser b([](int) { return true; });
    const std::string corn = output("grph_1.txt");
    b.addGraphicsFile("corn.prj", corn, true);
    b.display();  // graph 1: corn
    b.addGraphicsFile("wheat.prj", output("grph_2.txt"), true);
    b.display();  // graph 2: wheat
    b.selectGraph(2);
    b.selectFile(0);
    b.setOfe(2);
    b.display();  // graph 3: corn, OFE 2
    b.selectGraph(3);
    b.selectFile(1);  // graph 4: wheat, not shown
    // Taken after the displays above, so that the difference counts just the charts started by the
    // second run.
    const std::size_t before = chartsStarted();

    // The project is recognised despite the capitals, so the file count stays at 2. Graphs 1 and 3
    // show corn and are drawn again, while graph 4 stays current with wheat and graph 3 keeps its
    // OFE 2.
    b.addGraphicsFile("CORN.prj", corn, true);
    EXPECT_EQ(chartsStarted(), before + 2);  // graphs 1 and 3
    EXPECT_EQ(b.fileCount(), 2);
    EXPECT_EQ(b.currentSlot(), 3);
    EXPECT_EQ(b.slot(3).fileIndex, 1);
    EXPECT_EQ(b.slot(2).ofe, 2);
    EXPECT_TRUE(b.dataLoaded());
    EXPECT_TRUE(rec.empty());

    // A second run whose output is damaged: one box, no chart, no earlier data.
    testing_support::writeText(corn, graphOutputText({}).substr(0, 4000));
    // Two graphs use this file, yet the failed read must report once and start no chart.
    b.addGraphicsFile("corn.prj", corn, true);
    EXPECT_EQ(chartsStarted(), before + 2);
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_TRUE(rec.hasError(GraphOutputBrowser::kNoDataCaption, GraphOutputBrowser::kNoDataText));
    EXPECT_TRUE(rec.hasError(GraphOutputBrowser::kNoDataCaption, corn));
    EXPECT_FALSE(b.slot(0).graphicsFile);
    b.selectGraph(0);
    EXPECT_FALSE(b.dataLoaded());
    EXPECT_TRUE(b.variables().empty());
    // Without data, display() shows a box again, which makes two errors in all, and still starts
    // nothing.
    b.display();
    EXPECT_EQ(rec.errors().size(), 2u);
    EXPECT_EQ(chartsStarted(), before + 2);
}

TEST_F(Browser, WithoutAFileDisplayShowsTheBox) {
    GraphOutputBrowser b([](int) { return true; });
    b.display();
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].text, GraphOutputBrowser::kNoDataText);
    EXPECT_EQ(chartsStarted(), 0u);
}
