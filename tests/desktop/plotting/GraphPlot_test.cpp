// The chart's set-up, and what happens when gnuplot is missing, fails to start
// or hangs: a box, no image, and never the image of an earlier chart.

#include <gtest/gtest.h>

#include <QImage>

#include "tests/desktop/plotting/ChartSandbox.h"
#include "desktop/plotting/GraphPlot.h"
#include "platform/qt/QtTestSupport.h"

using namespace std::chrono_literals;
using chart_testing::ChartSandbox;
using chart_testing::PathOverride;
namespace fs = std::filesystem;

// Goes through the setters without running gnuplot: which series numbers are accepted, how lengths
// are settled and how texts are cut.
TEST(GraphPlotSetup, SeriesTitleAndLabels) {
    GraphPlot chart(400, 300);
    EXPECT_FALSE(chart.title().has_value());
    EXPECT_EQ(chart.style(), GraphPlot::kLines);
    const std::vector<float> x{1, 2, 3}, y{4, 5, 6};
    chart.setSeries(2, x, y);
    // Series are numbered 1 to 3, and a number on either side changes nothing.
    for (int ignored : {0, 4}) chart.setSeries(ignored, x, y);
    chart.setSeries(3, std::span(x).first(1), y);
    EXPECT_EQ(chart.pointCount(2), 3);
    EXPECT_EQ(std::vector<float>(chart.seriesY(2).begin(), chart.seriesY(2).end()), y);
    EXPECT_EQ(chart.pointCount(3), 1);  // the shorter of the two arrays counts
    EXPECT_EQ(chart.pointCount(1), 0);
    // Empty arrays clear a series that had points.
    chart.setSeries(2, {}, {});
    EXPECT_EQ(chart.pointCount(2), 0);

    chart.setTitle("Graph");
    EXPECT_EQ(chart.title(), "Graph");
    chart.setTitle("");
    EXPECT_FALSE(chart.title().has_value());
    chart.setXLabel(std::string(300, 'x'));
    EXPECT_EQ(chart.xLabel().size(), GraphPlot::kLabelLength);
    // These are 256 bytes. The first byte of the last character would still fit and the second
    // would not, so the cut goes back to 254 and the text stays valid UTF-8.
    chart.setYLabel(std::string(254, 'y') + "\xC3\xA9");  // a two-byte character across the limit is left out
    EXPECT_EQ(chart.yLabel(), std::string(254, 'y'));

    chart.setPlotStyle(1, GraphPlot::kPoints);
    chart.setPlotStyle(2, GraphPlot::kBoxes);
    EXPECT_EQ(chart.style(), GraphPlot::kBoxes);  // one style: the last call wins
    EXPECT_EQ(chart.setBackColor(0x123456), 0x123456u);
}

namespace {

// Starts each test with a file already lying at the image path, so that a failed rendering which
// merely wrote nothing would be noticed.
class FailingGnuplot : public ::testing::Test {
protected:
    void SetUp() override {
        qt_testing::application();
        box.makeGnuplotFolder();
        testing_support::writeText(box.imagePath(), "an earlier chart");
        chart.setSeries(1, x, y);
    }
    // Both halves matter: the chart must not claim an image, and the file must be gone so that
    // nobody can load the earlier one.
    void expectNoStaleImage() const {
        EXPECT_FALSE(chart.holdsImage());
        EXPECT_FALSE(fs::exists(box.imagePath()));
    }

    ChartSandbox box;
    trov::RecordingReporter rec;
    const std::vector<float> x{1, 2, 3}, y{4, 5, 6};
    GraphPlot chart{200, 100};
};

}  // namespace

TEST_F(FailingGnuplot, MissingProgramIsReportedOnceForRepeatedPaintsAndOnEveryWindow) {
    // The sandbox has no program in its bin folder, and this keeps the gnuplot of the machine from
    // being found instead.
    PathOverride path((box.tmp.path() / "empty").string());
    chart.renderToImage(nullptr, nullptr, true, 6);
    chart.renderToImage(nullptr, nullptr, true, 6);  // a paint handler asks again
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_TRUE(rec.hasError("Graph Error", "gnuplot was not found in " + box.gnuplotDir() + "/bin/gnuplot"));
    expectNoStaleImage();
    EXPECT_EQ(chart.plotWithY2Axis(0), 0);
    EXPECT_EQ(chart.plotSharedRange("y"), 0);
    // One box for the two paints together, then one for each window routine, as those are asked
    // for by the user and not by a repaint.
    EXPECT_EQ(rec.errors().size(), 3u);
}

TEST_F(FailingGnuplot, AProgramThatCannotStartIsReported) {
    // The file is there and is found, but its interpreter is not, so the failure comes only at the
    // start.
    box.installProgram("#!/no/such/interpreter\n");
    chart.resizeAndRender(200, 100, true, 6);
    EXPECT_TRUE(rec.hasError("Graph Error", "could not be started"));
    expectNoStaleImage();
}

TEST_F(FailingGnuplot, AHangingRenderingIsStoppedAtTheLimit) {
    const std::string pidFile = (box.tmp.path() / "pid").string();
    box.installProgram("#!/bin/sh\nsleep 30 &\necho $! > '" + pidFile + "'\nwait\n");
    // The limit is shared by all charts, so the old value is put back straight after the rendering
    // and before any check.
    const auto old = GraphPlot::setRenderTimeLimit(300ms);
    const auto started = std::chrono::steady_clock::now();
    chart.renderToImage(nullptr, nullptr, true, 6);
    GraphPlot::setRenderTimeLimit(old);
    // The script would wait 30 seconds, so staying under 5 shows that it was stopped, with room
    // for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_TRUE(rec.hasError("Graph Error", "did not finish the chart within 0.3 seconds"));
    expectNoStaleImage();
}

TEST_F(FailingGnuplot, AFailureAfterAGoodChartLeavesNoImage) {
    chart.renderToImage(nullptr, nullptr, true, 6);  // the real gnuplot
    ASSERT_TRUE(chart.holdsImage());
    ASSERT_TRUE(rec.empty());
    box.installProgram("#!/bin/sh\nexit 1\n");  // runs, writes nothing
    // Here the file to be removed is the chart's own good image, not the one from SetUp.
    chart.resizeAndRender(200, 100, true, 6);
    expectNoStaleImage();
}
