// Texts from projects and model output put into gnuplot scripts: escaped so
// they cannot end their string, and proven inert with the real gnuplot.

#include <gtest/gtest.h>

#include "tests/desktop/plotting/ChartSandbox.h"
#include "desktop/plotting/GnuplotText.h"
#include "desktop/plotting/GraphPlot.h"
#include "desktop/plotting/GraphWindow.h"
#include "platform/core/ChildProcess.h"
#include "platform/qt/QtTestSupport.h"

using namespace std::chrono_literals;
using chart_testing::ChartSandbox;
namespace fs = std::filesystem;

TEST(GnuplotText, EscapesForTheQuotesItStandsIn) {
    struct Case {
        std::string text, doubleQuoted, singleQuoted;
    };
    // In double quotes, backslash, quote and backquote get a backslash, a line break becomes the
    // two characters \n, and carriage return and tab are dropped. In single quotes the apostrophe
    // is doubled and each control character becomes a space, so "\r\t" gives two. Markup such as ^
    // and {} passes unchanged in both.
    const std::vector<Case> cases{
        {"Runoff (mm)", "Runoff (mm)", "Runoff (mm)"},
        {"say \"hi\"", "say \\\"hi\\\"", "say \"hi\""},
        {"C:\\trov\\", "C:\\\\trov\\\\", "C:\\trov\\"},
        {"a\nb\r\tc", "a\\nbc", "a b  c"},
        {"`rm -rf x`", "\\`rm -rf x\\`", "`rm -rf x`"},
        {"it's", "it's", "it''s"},
        {"\"; system(\"touch x\"); \"", "\\\"; system(\\\"touch x\\\"); \\\"", "\"; system(\"touch x\"); \""},
        {"kg/m^2 {x} @y", "kg/m^2 {x} @y", "kg/m^2 {x} @y"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gnuplot_text::doubleQuoted(c.text), c.doubleQuoted) << c.text;
        EXPECT_EQ(gnuplot_text::singleQuoted(c.text), c.singleQuoted) << c.text;
    }
}

namespace {

// Each text carries a command that would create its own marker file if gnuplot ran it, so a
// missing file shows that the text stayed text, and an existing one tells by its number which
// label got through.
class HostileTexts : public ::testing::Test {
protected:
    void SetUp() override {
        qt_testing::application();
        box.makeGnuplotFolder();
    }
    std::string marker(int n) const { return (box.tmp.path() / ("ran" + std::to_string(n))).string(); }
    // Texts that would run commands, or end their string and the command, if written as they are.
    void hostile(GraphPlot& chart) const {
        // The labels try different ways out of a string: backquotes and a closing double quote in
        // the title, a line break in the x label, an apostrophe with a shell line in the y label,
        // and a joined system() call in the y2 label.
        chart.setTitle("T `touch " + marker(1) + "` \\\" \"; system(\"touch " + marker(2) + "\") #");
        chart.setXLabel("x\nsystem(\"touch " + marker(3) + "\")\n");
        chart.setYLabel("Elevation (y'\n!touch " + marker(4) + "\n')");
        chart.setY2Label("z' . system('touch " + marker(5) + "') . '");
        const std::vector<float> x{0, 1, 2}, y{3, 1, 0}, y2{-0.5f, 0.5f, 0};
        chart.setSeries(1, x, y);
        chart.setSeries(2, x, y2);
        chart.setSeries(3, x, y);
    }
    void expectNothingRan() const {
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(fs::exists(marker(n))) << "command " << n << " ran";
    }

    ChartSandbox box;
    trov::RecordingReporter rec;
};

}  // namespace

TEST_F(HostileTexts, ImageScriptsRunNothingAndStillDraw) {
    GraphPlot chart(200, 120);
    hostile(chart);
    chart.renderToImage(nullptr, nullptr, true, 6);
    // The image matters as much as the missing markers: a script that gnuplot gave up on early
    // would run no command either.
    EXPECT_TRUE(chart.holdsImage());
    chart.resizeAndPlotProfile(200, 160, true, 6);
    EXPECT_TRUE(chart.holdsImage());
    chart.setPlotStyle(1, GraphPlot::kPoints);
    chart.resizeAndPlotProfile(200, 160, true, 6);
    EXPECT_TRUE(chart.holdsImage());
    expectNothingRan();
    EXPECT_TRUE(rec.empty());
}

TEST_F(HostileTexts, WindowScriptsRunNothing) {
    // The recorder takes gnuplot's place for the window and keeps the script it is given, which is
    // then run separately.
    box.installRecorder();
    GraphWindow window;
    hostile(window.chart());
    // The recorded window script, drawn by the real gnuplot on its text terminal.
    const auto drawn = [this] {
        EXPECT_TRUE(box.waitForRecorder());
        std::string script = box.recordedScript();
        // Replaces the first line up to its line break, so the rest of the script runs exactly as
        // recorded but needs no display.
        script.replace(0, script.find('\n'), "set terminal dumb");
        testing_support::writeText(box.tmp.path() / "dumb.gp", script);
        // Clears the recording once the script is copied, so that the next drawn() waits for its
        // own script.
        box.forgetRecording();
        trov::ChildProcess gnuplot;
        ASSERT_TRUE(gnuplot.start("/usr/bin/gnuplot", {}, {(box.tmp.path() / "dumb.gp").string(), "/dev/null"}));
        EXPECT_EQ(gnuplot.waitFor(20s), trov::ChildProcess::End::Finished);
        EXPECT_EQ(gnuplot.exitCode(), 0) << script;
    };
    window.show();
    drawn();
    // The caption reaches the script by another path than the labels, so it gets a command of its
    // own to carry.
    window.showSharedRange("caption \" `touch " + marker(1) + "`");
    drawn();
    expectNothingRan();
}
