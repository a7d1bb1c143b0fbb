// The window routines, with a recording stand-in for gnuplot: the script it
// got on standard input, its arguments, and the data files beside it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/desktop/plotting/ChartSandbox.h"
#include "desktop/plotting/GraphPlot.h"
#include "desktop/plotting/GraphWindow.h"
#include "platform/qt/QtTestSupport.h"

using chart_testing::ChartSandbox;
using chart_testing::filesStarting;
using testing_support::readText;
namespace fs = std::filesystem;

namespace {

// Shows charts through GraphWindow while a recorder installed in the gnuplot folder takes
// gnuplot's place, so a test can compare the whole script without a window appearing. Tests go
// through plotted(), which opens, waits, checks the arguments and makes the script comparable.
class WindowPlot : public ::testing::Test {
protected:
    void SetUp() override {
        qt_testing::application();  // the screen the chart window is placed on
        box.makeGnuplotFolder();
        box.installRecorder();
    }
    // Opens the window and gives back the script with the folder's file names put as GA, GB.
    std::string plotted(GraphWindow& window, bool sharedRange = false, const std::string& caption = {}) {
        // Must come before the window is opened, or the wait below could be met by the recording
        // of an earlier showing in the same test.
        box.forgetRecording();
        EXPECT_EQ(sharedRange ? window.showSharedRange(caption) : window.show(), 1);
        // The program runs as a process of its own, and the return of 1 says nothing about whether
        // the script has been read yet.
        EXPECT_TRUE(box.waitForRecorder());
        // With --persist gnuplot leaves its windows open after it has reached the end of the
        // script.
        EXPECT_EQ(box.recordedArgs(), "--persist\n");
        // The position depends on the screen of the machine, so it is checked against the
        // available area and then written as X,Y. If it does not fit, the raw script is used and
        // the comparison in the test shows the difference.
        const auto placed = chart_testing::placedOnScreen(box.recordedScript(), screen());
        EXPECT_TRUE(placed) << box.recordedScript();
        return chart_testing::namedFiles(placed.value_or(box.recordedScript()), box.gnuplotDir());
    }
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The flag sets the second label and the second series together. y2 runs from 0.25 to 2
    // against 10 to 20 for y, two ranges that call for an axis each.
    static void fill(GraphPlot& chart, bool second) {
        const std::vector<float> x{1, 2, 3}, y{10, 20, 15}, y2{0.5f, 0.25f, 2};
        chart.setTitle("Graph 1 - corn (OFE 1)");
        chart.setXLabel("Days In Simulation (Julian)");
        chart.setYLabel("Precipitation (mm)");
        chart.setY2Label(second ? "Runoff (mm)" : "");
        chart.setSeries(1, x, y);
        if (second) chart.setSeries(2, x, y2);
    }

    ChartSandbox box;
    trov::RecordingReporter rec;
};

// The lines that the charts set up by fill() have in common, with the position already in the X,Y
// form that plotted() gives.
constexpr const char* kWindowHead =
    "set terminal qt size 600,400 position X,Y enhanced font \",10\"\n"
    "set size 1,1\n"
    "set title \"Graph 1 - corn (OFE 1)\" noenhanced\n"
    "set xlabel \"Days In Simulation (Julian)\"\n";

}  // namespace

TEST_F(WindowPlot, Y2AxisWithOneSeriesHasNoSecondAxis) {
    GraphWindow window;
    fill(window.chart(), false);
    // With a single series there is nothing to tell apart, so the script has no key, the plot says
    // notitle and none of the y2 lines appear.
    EXPECT_EQ(plotted(window), std::string(kWindowHead) +
                                   "set ylabel \"Precipitation (mm)\"\n"
                                   "set yrange [*:*]\n"
                                   "set xrange [*:*]\n"
                                   "set grid\n"
                                   "plot 'GA' using 1:2 notitle axes x1y1 with lines lc rgb \"red\"\n");
    // The data file holds one point a line, six digits after the point; no second file is made.
    const auto a = filesStarting(box.gnuplotDir(), "GA_");
    // Stops the test here if the count is wrong, since a[0] below would read past an empty list.
    ASSERT_EQ(a.size(), 1u);
    EXPECT_TRUE(std::regex_match(fs::path(a[0]).filename().string(), std::regex("GA_[0-9A-F]+\\.tmp")));
    EXPECT_EQ(readText(a[0]), "1.000000 10.000000\n2.000000 20.000000\n3.000000 15.000000\n");
    EXPECT_TRUE(filesStarting(box.gnuplotDir(), "GB_").empty());
    EXPECT_EQ(filesStarting(box.gnuplotDir(), "GC_").size(), 1u);
    EXPECT_TRUE(rec.empty());
}

TEST_F(WindowPlot, Y2AxisWithTwoSeriesByStyle) {
    struct Case {
        int style;
        std::string preamble, command;
    };
    // The preamble holds settings that have to stand before the plot command, such as the point
    // size for style 3. The command draws series 1 only, as series 2 keeps its blue line in every
    // style.
    const std::vector<Case> cases{
        {1, "", "plot 'GA' using 1:2 title 'Precipitation (mm)' axes x1y1 with lines lc rgb \"red\""},
        {2, "set boxwidth 1\nset style fill solid\nset style line 1 lc rgb \"red\"\n",
         "plot 'GA' using 1:2 title 'Precipitation (mm)' axes x1y1 with boxes lc rgb \"red\""},
        {3, "set pointsize 0.2\n",
         "plot 'GA' using 1:2 title 'Precipitation (mm)' axes x1y1 with points pt 7 lc rgb \"red\""},
        {4, "", "plot 'GA' using 1:2 title 'Precipitation (mm)' axes x1y1 with filledcurves x1 lc rgb \"red\""},
        {7, "", ""},  // an unknown style draws no series 1, the tail still stands
    };
    for (const Case& c : cases) {
        GraphWindow window;
        fill(window.chart(), true);
        // The style is given for series 2 yet changes how series 1 is drawn, because a chart has
        // one style whatever series number is passed.
        window.chart().setPlotStyle(2, c.style);
        EXPECT_EQ(plotted(window), std::string(kWindowHead) +
                                       "set ylabel \"Precipitation (mm)\"\n"
                                       "set yrange [*:*]\n"
                                       "set xrange [*:*]\n"
                                       "set grid\n"
                                       "set y2tics\n"
                                       "set y2label \"Runoff (mm)\"\n"
                                       "set y2range [*:*]\n"
                                       "set key inside right top\n" +
                                       c.preamble + c.command +
                                       ", 'GB' using 1:2 title 'Runoff (mm)' axes x1y2 with lines lc rgb \"blue\"\n")
            << "style " << c.style;
    }
}

TEST_F(WindowPlot, SharedRangeComesFromTheData) {
    struct Case {
        std::vector<float> y1, y2;
        std::string range;
    };
    // The limits span both series: 1200 to 1500 and 1100 to 1300 give 1100 to 1500. A search for
    // the minimum that began at 999 would give 999 there, and one for the maximum that began at
    // -999 would fail the third case. Without data the range is left to gnuplot.
    const std::vector<Case> cases{
        {{10, 20, 15}, {}, "[10.000000:20.000000]"},
        {{1200, 1500}, {1100, 1300}, "[1100.000000:1500.000000]"},  // wholly above 999
        {{-1500, -1200}, {}, "[-1500.000000:-1200.000000]"},        // wholly below -999
        {{}, {}, "[*:*]"},
    };
    for (const Case& c : cases) {
        GraphWindow window;
        GraphPlot& chart = window.chart();
        chart.setTitle("Tmax");
        chart.setXLabel("Day");
        chart.setYLabel("Observed");
        chart.setY2Label("Generated");
        // The x values are all zero, as only y counts for the range. They need the right length,
        // though, because a series is as long as the shorter of its two arrays.
        std::vector<float> x1(c.y1.size()), x2(c.y2.size());
        chart.setSeries(1, x1, c.y1);
        chart.setSeries(2, x2, c.y2);
        const bool second = !c.y2.empty();
        // The caption takes the place of the y label on the axis, and the labels Observed and
        // Generated move to the key.
        const std::string script = plotted(window, true, "Temperature (C)");
        EXPECT_EQ(script, "set terminal qt size 600,400 position X,Y enhanced font \",10\"\n"
                          "set size 1,1\n"
                          "set title \"Tmax\" noenhanced\n"
                          "set xlabel \"Day\"\n"
                          "set ylabel \"Temperature (C)\"\n"
                          "set yrange " +
                              c.range +
                              "\n"
                              "set xrange [*:*]\n"
                              "set grid\n" +
                              (second ? "set y2range " + c.range + "\nset key inside right top\n" : "") +
                              (second ? "plot 'GA' using 1:2 title 'Observed' axes x1y1 with lines lc rgb \"red\", "
                                        "'GB' using 1:2 title 'Generated' axes x1y2 with lines lc rgb \"blue\"\n"
                                      : "plot 'GA' using 1:2 notitle axes x1y1 with lines lc rgb \"red\"\n"))
            << c.range;
    }
}

// A second showing writes a script of its own and does not reuse the first one's.
TEST_F(WindowPlot, EachShowOpensAnotherWindow) {
    GraphWindow window;
    fill(window.chart(), false);
    plotted(window);
    plotted(window);
    EXPECT_EQ(filesStarting(box.gnuplotDir(), "GC_").size(), 2u);
}

namespace {

// The processes whose parent is this one, running or ended and not yet reaped.
int childProcesses() {
    // Goes through /proc/<pid>/stat. An ended child keeps its entry there, with its parent's
    // number, until it is reaped, which is why zombies are counted too.
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Skips entries that are not processes and processes that vanished since the folder was
        // listed.
        if (!std::getline(stat, line)) continue;
        // The command name stands in parentheses and may itself hold spaces or a closing one, so
        // the fields are counted from the last. From "12 (a) b) Z 7" this leaves "Z 7": state Z,
        // parent 7.
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        std::string state;
        long parent = 0;
        rest >> state >> parent;
        if (parent == static_cast<long>(::getpid())) ++count;
    }
    return count;
}

}  // namespace

// A chart window's gnuplot that has ended is reaped while the program goes on, not left a zombie.
TEST_F(WindowPlot, AChartWindowThatEndedLeavesNoZombie) {
    qt_testing::application();
    GraphWindow window;
    fill(window.chart(), false);
    plotted(window);
    // Each turn runs the Qt event loop for at most 50 ms, as a running program would, and then
    // counts again. Any child of the test process counts, so no other may be left running.
    testing_support::waitUntil(
        [] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            return childProcesses() == 0;
        },
        std::chrono::seconds(20));
    // Counts once more because the result of the wait is not looked at, and running out of time
    // has to fail the test.
    EXPECT_EQ(childProcesses(), 0);
}
