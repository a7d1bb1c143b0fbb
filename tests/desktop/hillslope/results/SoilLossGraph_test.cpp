// The "Soil Loss Graph" of a hillslope window: the chart data and extremes of
// a plot output in both units, the window after a model run, one window per
// view, resizing, and a run that left no plot output.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "desktop/hillslope/results/CSoilLossDlg.h"
#include "desktop/hillslope/results/SoilLossGraphData.h"
#include "desktop/plotting/ChartFrame.h"
#include "desktop/plotting/GraphPlot.h"
#include "tests/desktop/hillslope/HillslopeRunTestSupport.h"
#include "tests/desktop/plotting/ChartSandbox.h"

namespace {

using namespace hillslope_run_testing;
using SoilLossWindow = CSoilLossDlg;

// Tests the soil loss graph at two levels: the chart data worked out from a written plot file, and
// the window that a view opens over it. The window tests count the script files left by the chart
// program to tell a new rendering from a repaint of the stored image. Windows are looked for among
// the application's visible top-level widgets, so posted events and deferred deletions have to be
// delivered before a count is taken.
class SoilLossGraph : public HillslopeRunTest {
protected:
    // Four heading lines come before the rows, and each row gives distance, elevation and soil
    // loss in metric units.
    static void writePlot(const project& p, const std::string& rows) {
        testing_support::writeText(p.plotFileName(true),
                                   " plot output\n   Distance   Elevation   Soil loss\n      (m) (m) (kg/m2)\n"
                                   " ----\n" +
                                       rows);
    }
    static std::vector<SoilLossWindow*> windows() {
        std::vector<SoilLossWindow*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<SoilLossWindow*>(w); d && d->isVisible()) found.push_back(d);
        return found;
    }
    static QString edit(QWidget* w, int id) { return w->findChild<QLineEdit*>(res::controlName(id))->text(); }
    // The frame is not the named control itself but a child inside it, hence the two searches.
    static ChartFrame* chartFrame(QWidget* w) {
        return w->findChild<QWidget*>(res::controlName(SoilLossWindow::ChartArea))->findChild<ChartFrame*>();
    }
    // Each rendering leaves one script in either folder, so the number of files is the number of
    // renderings.
    std::size_t chartRenderings() const {
        return chart_testing::filesStarting(install + "/runs", "GC_").size() +
               chart_testing::filesStarting(install + "/gnuplot", "GC_").size();
    }
    // Returns the first script found, which is the right one only while a single chart has been
    // drawn.
    std::string chartScript() const {
        for (const std::string& folder : {install + "/gnuplot", install + "/runs"})
            for (const std::string& path : chart_testing::filesStarting(folder, "GC_"))
                return chart_testing::namedFiles(testing_support::readText(path), folder);
        return {};
    }
    // The events are processed after the click so that the window is shown and painted before the
    // caller looks.
    void pressSoilLossGraph(CHollinView* view) {
        control<QPushButton>(view, V::SoilLossGraphButton)->click();
        QCoreApplication::processEvents();
    }
};

TEST_F(SoilLossGraph, ChartDataAndExtremesInBothUnits) {
    struct Case {
        const char* rows;
        bool metric;
        const char* detachment;
        const char* deposition;
    };
    // A profile that only loses soil has a blank for its deposition.
    const Case cases[] = {
        {"0.0 10.0 0.2\n50.0 6.0 0.5\n100.0 2.0 1.0\n", false, "4.46 ton/A at 328 ft", " "},
        {"0.0 10.0 0.2\n50.0 6.0 0.5\n100.0 2.0 1.0\n", true, "1 kg/m*m at 100 m", " "},
        {"0.0 10.0 0.2\n50.0 6.0 1.0\n100.0 5.0 -0.3\n", true, "1 kg/m*m at 50 m", "0.3 kg/m*m at 100 m"},
    };
    // The largest loss is reported with its place. In English units 1 kg/m2 becomes 4.46 tons per
    // acre and 100 m becomes 328 ft.
    for (const Case& c : cases) {
        auto p = profile_testing::ProfileSampleTest::open("default.prj");
        writePlot(*p, c.rows);
        const SoilLossGraphData data = soilLossGraphData(*p, c.metric);
        EXPECT_EQ(data.detachmentText, c.detachment);
        EXPECT_EQ(data.depositionText, c.deposition);
        EXPECT_EQ(data.xLabel, c.metric ? "Distance (m)" : "Distance (ft)");
        EXPECT_EQ(data.y2Label, c.metric ? "Loss(-) or Deposition(+) kg/m^2/yr" : "Loss(-) or Deposition(+) ton/A/yr");
    }
    // Loss changes sign; the shifted profile lies a tenth of the loss below.
    auto p = profile_testing::ProfileSampleTest::open("default.prj");
    writePlot(*p, cases[2].rows);
    const SoilLossGraphData data = soilLossGraphData(*p, true);
    EXPECT_EQ(data.distance, (std::vector<float>{0, 50, 100}));
    // The file counts loss as positive and the chart as negative, so 0.2 turns into -0.2 and the
    // deposition of -0.3 into 0.3.
    EXPECT_EQ(data.change, (std::vector<float>{-0.2f, -1.0f, 0.3f}));
    ASSERT_EQ(data.shifted.size(), 3u);
    // A tenth of the change is added to the elevation: 6.0 - 0.1 = 5.9 at 50 m, and 5.0 + 0.03 =
    // 5.03 at 100 m.
    EXPECT_FLOAT_EQ(data.shifted[1], 5.9f);
    EXPECT_FLOAT_EQ(data.shifted[2], 5.03f);
    GraphPlot chart(400, 300);
    data.applyTo(chart);
    EXPECT_EQ(chart.title(), "Soil Loss Graph");
    EXPECT_EQ(chart.pointCount(1), 3);
    EXPECT_EQ(chart.seriesY(3)[2], data.shifted[2]);
    EXPECT_EQ(chart.style(), GraphPlot::kLines);
}

TEST_F(SoilLossGraph, OneWindowPerViewChartsTheLastRun) {
    CHollinView* view = openSample("default");
    ASSERT_TRUE(view);
    run(view);
    ASSERT_TRUE(view->resultsValid());
    // Drops what the run reported, so that the empty reporter at the end speaks for the graph
    // alone.
    reporter.clear();

    pressSoilLossGraph(view);
    ASSERT_EQ(windows().size(), 1u);
    SoilLossWindow* graph = windows().front();
    EXPECT_FALSE(graph->isModal());
    EXPECT_EQ(graph->windowTitle(), "Soil Loss Graph: default.prj");
    // English display, as the view shows it.
    EXPECT_EQ(graph->data().xLabel, view->isMetric() ? "Distance (m)" : "Distance (ft)");
    EXPECT_FALSE(graph->data().detachmentText.empty());
    EXPECT_EQ(edit(graph, SoilLossWindow::DetachmentEdit).toStdString(), graph->data().detachmentText);
    EXPECT_EQ(edit(graph, SoilLossWindow::DepositionEdit).toStdString(), graph->data().depositionText);
    ASSERT_TRUE(graph->chart());
    EXPECT_TRUE(graph->chart()->holdsImage());
    const QImage shot = graph->grab().toImage();
    if (const char* dir = std::getenv("HILLSLOPE_PNG_DIR")) shot.save(QString::fromLocal8Bit(dir) + "/soil-loss-graph.png");
    ChartFrame* frame = chartFrame(graph);
    EXPECT_EQ(graph->chart()->width(), frame->width());
    const std::string script = chartScript();
    // The image is as wide as the frame but 10 pixels lower.
    EXPECT_NE(script.find("set terminal jpeg size " + std::to_string(frame->width()) + "," +
                          std::to_string(frame->height() - 10) + " enhanced font 'Verdana,10'"),
              std::string::npos)
        << script;
    EXPECT_NE(script.find("set multiplot layout 2,1 columns\n"), std::string::npos);
    EXPECT_NE(script.find("set title \"--------------- Soil Loss Graph ----------------\""), std::string::npos);
    EXPECT_EQ(chartRenderings(), 1u) << "painting shows the rendered image";
    const QPoint mid = frame->mapTo(graph, frame->rect().center());
    EXPECT_NE(shot.pixel(mid), shot.pixel(2, 2));

    // A second press shows the same window.
    pressSoilLossGraph(view);
    EXPECT_EQ(windows(), std::vector<SoilLossWindow*>{graph});

    // A drag of the frame stretches the image; its end draws it at the new size.
    graph->resize(graph->width() + 120, graph->height() + 60);
    QCoreApplication::processEvents();
    // The resize only marks the window as being sized; until that ends, painting reuses the old
    // image and the count stays at 1.
    EXPECT_TRUE(graph->sizing());
    graph->grab();
    EXPECT_EQ(chartRenderings(), 1u);
    // Called directly in place of the end of a drag. The grab after it forces a paint, and the
    // second rendering has appeared by then.
    graph->OnExitSizeMove();
    graph->grab();
    EXPECT_EQ(chartRenderings(), 2u);
    EXPECT_EQ(graph->chart()->width(), frame->width());

    // OK ends it; the next press makes a new window.
    QPointer<SoilLossWindow> ended = graph;
    graph->findChild<QPushButton*>(res::controlName(1))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(windows().empty());
    pressSoilLossGraph(view);
    EXPECT_EQ(windows().size(), 1u);
    EXPECT_TRUE(reporter.empty());
}

TEST_F(SoilLossGraph, NoPlotOutputIsSaidAndLeavesTheWindowEmpty) {
    CHollinView* view = openSample("default");
    ASSERT_TRUE(view);
    // The model has not been run in this test, so there is no plot output to read. The window
    // opens all the same, next to the message.
    view->OnSoilLossGraph();
    ASSERT_EQ(windows().size(), 1u);
    SoilLossWindow* graph = windows().front();
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Soil Loss Graph");
    EXPECT_EQ(reporter.entries()[0].text, "No soil loss data available to plot");
    EXPECT_EQ(edit(graph, SoilLossWindow::DetachmentEdit), "");
    EXPECT_EQ(edit(graph, SoilLossWindow::DepositionEdit), "");
    // Grabbing forces a paint, so the count of zero shows that an empty graph renders nothing even
    // when painted.
    graph->grab();
    EXPECT_EQ(chartRenderings(), 0u);
    // Closing the view's window takes the graph with it.
    QPointer<SoilLossWindow> gone = graph;
    frameOf(view)->closeWithoutAsking();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(gone);
}

}  // namespace
