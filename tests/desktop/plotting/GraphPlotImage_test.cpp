// The image routines with the real gnuplot: the script, the data files, the
// image of the asked size, and when a paint renders again.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <set>

#include "tests/desktop/plotting/ChartSandbox.h"
#include "desktop/plotting/GraphPlot.h"
#include "platform/qt/QtTestSupport.h"

using chart_testing::ChartSandbox;
using chart_testing::filesStarting;
using chart_testing::namedFiles;
using testing_support::readText;

namespace {

// Runs the image routines in a sandbox folder and reads back what they leave there: GC_ scripts,
// GA_ and GB_ data files and the image itself. Each test gets a fresh fixture, so file counts and
// seen_ start from nothing.
class ImagePlot : public ::testing::Test {
protected:
    void SetUp() override {
        // The Qt application has to exist before a test makes a QWidget.
        qt_testing::application();
        box.makeGnuplotFolder();  // no bin folder: the gnuplot on the PATH draws
    }
    // Each rendering leaves its own GC_ script behind, so this count grows over a whole test and
    // shows whether a paint drew again or used the held image.
    std::size_t renderings() const { return filesStarting(box.gnuplotDir(), "GC_").size(); }
    // The script of the rendering since the last call, with the image path written as IMG.
    std::string lastScript() {
        // Old scripts stay in the folder, so the new one is the path that seen_ does not hold yet.
        // Call this after each rendering whose script matters: two renderings between calls, or
        // none, fail the expectation below.
        std::vector<std::string> fresh;
        for (const auto& path : filesStarting(box.gnuplotDir(), "GC_"))
            if (seen_.insert(path).second) fresh.push_back(path);
        // An ASSERT cannot be used in a function that returns a value, so the empty case is caught
        // by hand on the next line before front() is reached.
        EXPECT_EQ(fresh.size(), 1u);
        if (fresh.empty()) return {};
        std::string s = namedFiles(readText(fresh.front()), box.gnuplotDir());
        const std::string image = box.imagePath();
        // Replaces every occurrence of the path. The loop ends because IMG does not itself contain
        // the path.
        for (std::size_t at; (at = s.find(image)) != std::string::npos;) s.replace(at, image.size(), "IMG");
        return s;
    }
    // Loads the file from disk each time, so it tells the size gnuplot really wrote, not the size
    // the chart believes it has. A missing or unreadable file gives 0 by 0.
    QSize imageFileSize() const { return QImage(QString::fromStdString(box.imagePath())).size(); }

    ChartSandbox box;
    trov::RecordingReporter rec;
    std::set<std::string> seen_;
    // y2 has both signs, so the profile test gets loss as well as deposition from the same four
    // points.
    const std::vector<float> x{0, 10, 20, 30}, y{5, 4, 2, 0}, y2{-0.2f, 0.1f, 0.3f, -0.1f};
};

// Expects a canvas that was filled with black beforehand, since a new QImage has undefined pixels.
// One pixel of another colour is enough to prove that something was painted.
bool hasInk(const QImage& canvas) {
    for (int row = 0; row < canvas.height(); ++row)
        for (int col = 0; col < canvas.width(); ++col)
            if (canvas.pixel(col, row) != qRgb(0, 0, 0)) return true;
    return false;
}

}  // namespace

TEST_F(ImagePlot, RenderDrawsSeriesOneInLinesAndSeriesTwoInPoints) {
    GraphPlot chart(320, 200);
    chart.setTitle("Slope Profile");
    chart.setXLabel("Distance (m)");
    chart.setYLabel("Elevation (m)");
    chart.setSeries(1, x, y);
    chart.setSeries(2, x, y2);
    chart.setPlotStyle(1, GraphPlot::kBoxes);  // not used by this routine
    // With neither window nor painter the chart is only rendered, at the 320 by 200 given to the
    // constructor. The last argument is the font size in the script.
    chart.renderToImage(nullptr, nullptr, true, 6);
    EXPECT_EQ(lastScript(), "set terminal jpeg size 320,200 enhanced font 'Verdana,6'\n"
                            "set output 'IMG'\n"
                            "set title \"Slope Profile\" noenhanced\n"
                            "set xlabel \"Distance (m)\"\n"
                            "set ylabel \"Elevation (m)\"\n"
                            "set yrange [*:*]\n"
                            "set xrange [*:*]\n"
                            "set grid\n"
                            "plot 'GA' using 1:2 notitle with lines, 'GB' using 1:2 notitle with points pt 7\n");
    EXPECT_TRUE(chart.holdsImage());
    EXPECT_EQ(chart.imagePath(), box.imagePath());
    EXPECT_EQ(imageFileSize(), QSize(320, 200));
    EXPECT_EQ(chart.image().getSize(), QSize(320, 200));
    const auto b = filesStarting(box.gnuplotDir(), "GB_");
    ASSERT_EQ(b.size(), 1u);
    // Six digits hide the float rounding: -0.2f is not exactly -0.2 but still prints as -0.200000.
    EXPECT_EQ(readText(b[0]), "0.000000 -0.200000\n10.000000 0.100000\n20.000000 0.300000\n30.000000 -0.100000\n");
    EXPECT_TRUE(rec.empty());
}

TEST_F(ImagePlot, KeepSizePaintsFromTheHeldImageOtherwiseEveryPaintRendersAtTheWindowSize) {
    GraphPlot chart(100, 100);
    chart.setSeries(1, x, y);
    QWidget target;
    target.resize(300, 180);
    QImage canvas(300, 180, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        // The inner scope ends the painter before the canvas is read below.
        QPainter painter(&canvas);
        chart.renderToImage(&target, &painter, true, 6);
        // The second paint finds the image held by the first and must not run gnuplot again, hence
        // one rendering after two calls.
        chart.renderToImage(&target, &painter, true, 6);
    }
    EXPECT_EQ(renderings(), 1u);
    EXPECT_TRUE(hasInk(canvas));
    EXPECT_EQ(imageFileSize(), QSize(100, 100));  // kept its own size, stretched over the window

    {
        QPainter painter(&canvas);
        chart.renderToImage(&target, &painter, false, 6);
        EXPECT_EQ(imageFileSize(), QSize(300, 180));
        target.resize(260, 150);
        chart.renderToImage(&target, &painter, false, 6);
    }
    // Without keep-size both paints rendered, even the first, which already had an image: 1 + 2 =
    // 3.
    EXPECT_EQ(renderings(), 3u);
    EXPECT_EQ(imageFileSize(), QSize(260, 150));
    EXPECT_EQ(chart.width(), 260);

    // A resize renders anew even with keep-size.
    chart.resizeAndRender(200, 120, true, 6);
    EXPECT_EQ(renderings(), 4u);
    EXPECT_EQ(imageFileSize(), QSize(200, 120));
}

TEST_F(ImagePlot, ProfileAndErosionIsCaptionedInTheLabelsUnit) {
    GraphPlot chart(10, 10);
    chart.setTitle("Soil Loss Graph");
    chart.setXLabel("Distance (m)");
    chart.setYLabel("Elevation (m)");
    chart.setY2Label("Loss(-) or Deposition(+) kg/m^2/yr");
    chart.setSeries(1, x, y);
    chart.setSeries(2, x, y2);
    // Each value is y less a tenth of y2, for example 5 + 0.02 and 4 - 0.01. The third column
    // therefore lies above the elevation where soil is lost and below it where soil is deposited,
    // and the two filled areas depend on that.
    const std::vector<float> shifted{5.02f, 3.99f, 1.97f, 0.01f};
    chart.setSeries(3, x, shifted);
    chart.resizeAndPlotProfile(400, 300, true, 10);
    // The profile routine draws ten pixels lower than asked, 290 for 300, and the script carries
    // the same size.
    EXPECT_EQ(imageFileSize(), QSize(400, 290));
    EXPECT_EQ(
        lastScript(),
        "set terminal jpeg size 400,290 enhanced font 'Verdana,10'\n"
        "set output 'IMG'\n"
        "set size 1,1\n"
        "set title \"Hillslope Elevation and Relative Erosion\"\n"
        "set xlabel \"\"\n"
        "set ylabel \"Elevation (m)\"\n"
        "set yrange [*:*]\n"
        "set xrange [*:*]\n"
        "set multiplot layout 2,1 columns\n"
        "set grid\n"
        "set key inside right top\n"
        "set lmargin at screen 0.15\n"
        "set xtics format ''\n"
        "set palette model RGB defined ( -0.1 'light-red', 0.0 'light-red', 0.01 'light-green')\n"
        "unset colorbox\n"
        "plot 'GA' using 1:2:3 with filledcurves above lt rgb \"light-red\" title 'Soil Loss Areas' axes x1y1, "
        "'' using 1:2:3 with filledcurves below lt rgb \"light-green\" title 'Soil Deposition Areas' axes x1y1, "
        " '' using 1:2 with lines title 'Elevation Profile(m)' lc rgb \"purple\" lw 4, "
        " '' using 1:3 with lines title 'Relative Erosion' lc rgb \"orange\" lw 2\n"
        "set ylabel \"Loss(-) or Deposition(+) kg/m^2/yr\"\n"
        "set yrange [*:*]\n"
        "set title \"--------------- Soil Loss Graph ----------------\" noenhanced\n"
        "set xlabel \"Distance (m)\"\n"
        "set format x\n"
        "set key title \"[Erosion regions in red, deposition regions in green]\" outside center bottom spacing 1.5\n"
        "set key noautotitle\n"
        "set arrow from graph 0, first 0 to graph 1, first 0 nohead lc rgb \"black\" lw 2\n"
        "plot 'GB' using 1:2:($2 < 0 ? -3 : -0.1) axes x1y1 with lines palette lw 5\n"
        "unset multiplot\n");
    const auto a = filesStarting(box.gnuplotDir(), "GA_");
    ASSERT_EQ(a.size(), 1u);
    // The data file has three columns: distance, elevation from series 1 and the shifted profile
    // from series 3. Series 2 goes to the GB file for the lower plot.
    EXPECT_TRUE(readText(a[0]).starts_with("0.000000 5.000000 5.020000\n10.000000 4.000000 3.990000\n"));

    // A new label does not drop the held image, so the plot call below draws nothing and the new
    // unit first shows after the resize.
    chart.setYLabel("Elevation (ft)");
    chart.plotProfileAndErosion(nullptr, nullptr, true, 0, 0, 10);
    EXPECT_EQ(renderings(), 1u) << "an image is held: nothing to render";
    chart.resizeAndPlotProfile(400, 300, true, 10);
    EXPECT_NE(lastScript().find("title 'Elevation Profile(ft)'"), std::string::npos);
}

// The key keeps off the profile: top right, or bottom left where a profile that
// stays high to its foot runs through the top right corner.
TEST_F(ImagePlot, TheProfilesKeyGoesToACornerTheProfileLeavesFree) {
    struct Case {
        std::vector<float> y;
        const char* key;
    };
    // The first profile falls early and leaves the top right free. The second is still at 4.6 of 5
    // at two thirds of the distance, so the key moves. A flat profile has no drop at all and keeps
    // the key at the top right.
    for (const Case& c : {Case{{5, 2, 1, 0}, "set key inside right top\n"},
                          Case{{5, 4.9f, 4.6f, 0}, "set key inside left bottom\n"},
                          Case{{5, 5, 5, 5}, "set key inside right top\n"}}) {
        GraphPlot chart(10, 10);
        chart.setYLabel("Elevation (m)");
        chart.setSeries(1, x, c.y);
        chart.setSeries(2, x, y2);
        chart.setSeries(3, x, c.y);
        chart.resizeAndPlotProfile(400, 300, true, 10);
        EXPECT_NE(lastScript().find(c.key), std::string::npos) << c.key;
    }
}

TEST_F(ImagePlot, LabelledPlotCutsXToWholeNumbers) {
    GraphPlot chart(10, 10);
    chart.setTitle("Return Periods");
    chart.setXLabel("Years");
    chart.setYLabel("Runoff (mm)");
    // The cut goes towards zero, not down: 3.7 becomes 3 and -2.5 becomes -2, as the data files at
    // the end of the test show.
    const std::vector<float> px{3.7f, -2.5f, 10.0f}, py{1.5f, 2, 3};
    chart.setSeries(1, px, py);
    QWidget target;
    target.resize(300, 200);
    struct Case {
        int style;
        std::string tail;
    };
    // Only style 1 takes its tick labels from the x column, through xtic(1). The script of this
    // routine ends without a newline, unlike those of the others.
    for (const Case& c :
         {Case{1, "plot 'GA' using 1:2:xtic(1) notitle axes x1y1 with lines lc rgb \"red\""},
          Case{4, "plot 'GA' using 1:2 notitle axes x1y1 with filledcurves x1 lc rgb \"red\""}}) {
        chart.setPlotStyle(1, c.style);
        chart.plotLabelledToImage(&target, nullptr, false, 10);  // renders anew at the window's size
        EXPECT_EQ(lastScript(), "set terminal jpeg size 300,200 enhanced font 'Verdana,10'\n"
                                "set output 'IMG'\n"
                                "set title \"Return Periods\" noenhanced\n"
                                "set xlabel \"Years\"\n"
                                "set ylabel \"Runoff (mm)\"\n"
                                "set yrange [*:*]\n"
                                "set xrange [0:*]\n"
                                "set grid\n" +
                                    c.tail)
            << c.style;
        EXPECT_TRUE(chart.holdsImage());
    }
    // Both renderings left a data file, and the style must not change what is in it.
    for (const auto& a : filesStarting(box.gnuplotDir(), "GA_"))
        EXPECT_EQ(readText(a), "3 1.500000\n-2 2.000000\n10 3.000000\n");
}
