// The "Return Periods" dialog of a hillslope window: the table of a run's
// element summary, units, the periods input, the copy and the bar chart, and
// when the window offers it at all.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "desktop/hillslope/results/CReturnPeriodDlg.h"
#include "desktop/hillslope/results/ReturnPeriodValues.h"
#include "desktop/plotting/ChartFrame.h"
#include "desktop/plotting/GraphPlot.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/OfeSummaryFile.h"
#include "platform/core/Format.h"
#include "platform/qt/QtTestSupport.h"
#include <QTableView>
#include "tests/desktop/hillslope/HillslopeRunTestSupport.h"
#include "tests/desktop/hillslope/ReturnPeriodsSupport.h"
#include "tests/desktop/plotting/ChartSandbox.h"

namespace {

using namespace hillslope_run_testing;
using ReturnPeriodsDialogD = CReturnPeriodDlg;
using Kind = trov::RecordingReporter::Kind;

// Drives the return periods dialog both directly and through the view's handler. Tests that need
// fixed numbers write a prepared element summary, and in one case a loss summary, over the
// project's output files, while two others run the model first. Controls are found by their
// resource names and the table is read back as text, so the checks see what a user would see.
// Charts are judged by the script they leave in the installation's folders. Refusals and notices
// are read from the shared reporter, which is cleared before a step whose messages are counted.
class ReturnPeriods : public HillslopeRunTest {
protected:
    // The default sample with a climate of these years, run for the years given.
    CHollinView* openDefault(int climateYears, int years) {
        // The climate is set before the sample is opened, so the project meets it with the wanted
        // number of years.
        return_period_testing::setClimateYears(install, climateYears);
        return openSample("default", years);
    }

    template <class W>
    static W* in(QWidget* dialog, int id) {
        // Gives null when no child has that name and type; the callers use the result unchecked,
        // so an id must match its widget class.
        return dialog->findChild<W*>(res::controlName(id));
    }
    // The table's rows as read: row 0 the headers, then the periods.
    static int rowCount(QWidget* dialog) { return in<QTableView>(dialog, ReturnPeriodsDialogD::Grid)->model()->rowCount() + 1; }
    // Row 0 is the header and row r is model row r - 1, which is why rowCount adds one to the
    // model's count.
    static QStringList rowTexts(QWidget* dialog, int row) {
        QStringList texts;
        const QAbstractItemModel* table = in<QTableView>(dialog, ReturnPeriodsDialogD::Grid)->model();
        for (int c = 0; c < table->columnCount(); ++c)
            texts << (row == 0 ? table->headerData(c, Qt::Horizontal) : table->index(row - 1, c).data()).toString();
        return texts;
    }
    static void look(QWidget* w, const std::string& name) {
        // Pictures are saved only when this environment variable names a folder; otherwise the
        // call does nothing.
        if (const char* dir = std::getenv("HILLSLOPE_PNG_DIR"))
            w->grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
    }
    // The newest chart script of the installation, its temporary files written GA, GB, GC.
    std::string lastChartScript() const {
        // The first folder that holds a script decides, and the second is looked at only when the
        // first has none.
        for (const std::string& folder : {install + "/gnuplot", install + "/runs"}) {
            const auto scripts = chart_testing::filesStarting(folder, "GC_");
            if (scripts.empty()) continue;
            // Each chart drawn can leave a script of its own, so the latest write time picks the
            // one just made.
            auto newest = std::max_element(scripts.begin(), scripts.end(), [](const auto& a, const auto& b) {
                return fs::last_write_time(a) < fs::last_write_time(b);
            });
            return chart_testing::namedFiles(testing_support::readText(*newest), folder);
        }
        return {};
    }
    // Runs the view's Return Periods handler; what the modal dialog showed, if one came up.
    std::optional<QStringList> returnPeriodsOf(CHollinView* view) {
        std::optional<QStringList> shown;
        // The handler blocks in the dialog's own event loop, so the reading is queued beforehand
        // and runs inside that loop. Accepting the dialog at the end of it lets the handler
        // return.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<ReturnPeriodsDialogD*>(w); dialog && dialog->isVisible()) {
                    // The first entry is the text of the periods field and each further one a
                    // table row joined by spaces, so two periods give a list of three.
                    shown = QStringList{in<QLineEdit>(dialog, ReturnPeriodsDialogD::PeriodsEdit)->text()};
                    for (int r = 1; r < rowCount(dialog); ++r) *shown << rowTexts(dialog, r).join(' ');
                    dialog->accept();
                }
        });
        view->OnReturnPeriods();
        return shown;
    }
};

TEST_F(ReturnPeriods, TheTableOfTheBottomElementInBothUnitsWithItsCopyAndChart) {
    CHollinView* view = openDefault(10, 10);
    ASSERT_TRUE(view);
    project& p = *view->getProject();
    // The prepared summary replaces the element file before the dialog is built, so the figures
    // below are fixed and no model run is needed.
    testing_support::writeText(p.ofeFileName(true), return_period_testing::ofeText());
    // Sediment of 100 and 500 kg per metre of width over the profile's length, in t/ha.
    const float length = p.profile()->getLength();
    // Dividing by the length gives kg per square metre, and 1 kg/m2 is 10 t/ha. On a 100 m profile
    // 500 kg per metre would be 500 x 10 / 100 = 50.0. The length comes from the sample, so the
    // expected text is worked out rather than written down.
    const auto tPerHa = [length](float kgPerM) {
        return QString::fromStdString(trov::strprintf("%.1f", static_cast<double>(kgPerM * 10.0f / length)));
    };

    ReturnPeriodsDialogD dialog(p, false, nullptr, view);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Return Periods");
    EXPECT_EQ(rowTexts(&dialog, 0), (QStringList{"Return Period (years)", "Daily Runoff Volume (mm)",
                                                 "Daily Sediment Leaving (t/ha)", "Daily Peak Rate (mm/hr)",
                                                 "Daily Precipitation (mm)"}));
    // The header and two periods: a period is shown only up to half the years, which is 5 for ten
    // years.
    ASSERT_EQ(rowCount(&dialog), 3);
    EXPECT_EQ(rowTexts(&dialog, 1), (QStringList{"2", "4.0", tPerHa(100), "5.0", "10.0"}));
    EXPECT_EQ(rowTexts(&dialog, 2), (QStringList{"5", "16.0", tPerHa(500), "5.0", "50.0"}));
    EXPECT_EQ(in<QLineEdit>(&dialog, ReturnPeriodsDialogD::PeriodsEdit)->text(), "2, 5");
    auto* list = in<QComboBox>(&dialog, ReturnPeriodsDialogD::GraphList);
    // The list holds the four quantities without the period column, so its entry 3 is table column
    // 4.
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(3), "Daily Precipitation (mm)");
    look(&dialog, "return-periods");

    // The periods input: refusals leave the table, an accepted list replaces it.
    auto* edit = in<QLineEdit>(&dialog, ReturnPeriodsDialogD::PeriodsEdit);
    // One falling list, one with a repeated period, and one whose 6 lies above the limit of 5 for
    // ten years.
    for (const char* refused : {"5, 2", "2, 2", "2, 6"}) {
        reporter.clear();
        edit->setText(refused);
        in<QPushButton>(&dialog, ReturnPeriodsDialogD::SetButton)->click();
        ASSERT_EQ(reporter.entries().size(), 1u) << refused;
        EXPECT_EQ(reporter.entries()[0].caption, "Error in interval setup");
        EXPECT_EQ(reporter.entries()[0].text,
                  "Intervals must be increasing integers, separated by commas, upto a maximum of 5. ");
        // The last row still starts with 5, so the refused text has not reached the table.
        EXPECT_EQ(rowTexts(&dialog, 2)[0], "5");
    }
    reporter.clear();
    edit->setText("3,4");
    in<QPushButton>(&dialog, ReturnPeriodsDialogD::SetButton)->click();
    EXPECT_TRUE(reporter.empty());
    // An accepted list is written back in the dialog's own spacing, so "3,4" becomes "3, 4".
    EXPECT_EQ(edit->text(), "3, 4");
    EXPECT_EQ(rowTexts(&dialog, 1)[0], "3");
    // Back to the first periods, because the English figures below belong to 2 and 5 years.
    edit->setText("2, 5");
    in<QPushButton>(&dialog, ReturnPeriodsDialogD::SetButton)->click();

    // English units: inches and tons per acre; the list follows and starts again at its first entry.
    list->setCurrentIndex(2);
    in<QCheckBox>(&dialog, ReturnPeriodsDialogD::EnglishUnitsBox)->click();
    EXPECT_EQ(rowTexts(&dialog, 0)[1], "Daily Runoff Volume (in)");
    // At 25.4 mm to the inch, 16 mm is 0.63, 5 mm is 0.20 and 50 mm is 1.97, shown with one
    // decimal. The sediment cell is compared with itself here and gets its real check on the next
    // line.
    EXPECT_EQ(rowTexts(&dialog, 2), (QStringList{"5", "0.6", rowTexts(&dialog, 2)[2], "0.2", "2.0"}));
    // One t/ha is about 0.4461 tons per acre. Both figures have been rounded to one decimal, so
    // they can only be compared with a tolerance.
    EXPECT_NEAR(rowTexts(&dialog, 2)[2].toDouble(), tPerHa(500).toDouble() * 0.4461, 0.06);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->itemText(0), "Daily Runoff Volume (in)");

    // Export copies header and rows, tab-separated.
    reporter.clear();
    in<QPushButton>(&dialog, ReturnPeriodsDialogD::ExportButton)->click();
    // The headers follow the units now in force, and no line break follows the last row.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Return Period (years)\tDaily Runoff Volume (in)\tDaily Sediment Leaving (ton/A)\t"
              "Daily Peak Rate (in/hr)\tDaily Precipitation (in)\n2\t0.2\t" +
                  rowTexts(&dialog, 1)[2] + "\t0.2\t0.4\n5\t0.6\t" + rowTexts(&dialog, 2)[2] + "\t0.2\t2.0");
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Export Complete");
    EXPECT_EQ(reporter.entries()[0].text, "Table copied to Windows clipboard");

    // Display: the chosen quantity as bars in a graph window of its own.
    list->setCurrentIndex(3);
    in<QPushButton>(&dialog, ReturnPeriodsDialogD::DisplayButton)->click();
    gigaGraph1* graph = dialog.graphWindow(3);
    ASSERT_TRUE(graph);
    EXPECT_TRUE(graph->isVisible());
    const QImage shot = graph->grab().toImage();
    look(graph, "return-periods-graph");
    const std::string script = lastChartScript();
    EXPECT_NE(script.find("set title \"Return Period Results - Daily Precipitation (in)\""), std::string::npos)
        << script;
    EXPECT_NE(script.find("set xlabel \"Return Period - Years\"\nset ylabel \"Daily Precipitation (in)\"\n"),
              std::string::npos);
    EXPECT_NE(script.find("set boxwidth 1\n"), std::string::npos);
    // The first data column serves both as bar position and, through xtic, as the label under the
    // bar.
    EXPECT_NE(script.find("plot 'GA' using 1:2:xtic(1) notitle axes x1y1 with boxes lc rgb \"red\""),
              std::string::npos);
    // Three points for two periods, because the series starts with a point at zero. Index 2 is
    // therefore the 5-year bar, 2.0 inches high.
    EXPECT_EQ(dialog.graphChart(3)->seriesY(1).size(), 3u);
    EXPECT_FLOAT_EQ(dialog.graphChart(3)->seriesY(1)[2], 2.0f);
    EXPECT_TRUE(dialog.graphChart(3)->holdsImage());
    const QPoint mid = graph->frame()->geometry().center();
    // A pixel in the middle of the chart differs from one near the window's corner, so something
    // was painted there.
    EXPECT_NE(shot.pixel(mid), shot.pixel(2, 2));
    // Display again keeps the one window; closing it empties its slot; OK closes the rest.
    in<QPushButton>(&dialog, ReturnPeriodsDialogD::DisplayButton)->click();
    EXPECT_EQ(dialog.graphWindow(3), graph);
    list->setCurrentIndex(0);
    in<QPushButton>(&dialog, ReturnPeriodsDialogD::DisplayButton)->click();
    // Held in a QPointer because this window is to be deleted below, and the test must see that
    // without touching a dead object.
    QPointer<gigaGraph1> runoff = dialog.graphWindow(0);
    ASSERT_TRUE(runoff);
    graph->close();
    // The slot is empty as soon as the window closes, before any deletion is delivered; the raw
    // pointer to it is not used again.
    EXPECT_FALSE(dialog.graphWindow(3));
    dialog.accept();
    EXPECT_FALSE(dialog.graphWindow(0));
    // Accepting empties the slot at once, but the window object itself goes only when its deferred
    // deletion is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(runoff);
    // The export notice is still recorded, so only errors are required to be absent.
    EXPECT_TRUE(reporter.errors().empty());
}

// Enter in the periods field is Set: the table follows or the refusal shows,
// and the window stays open either way (OK, the default button, is not pressed).
TEST_F(ReturnPeriods, EnterInThePeriodsFieldSetsThemAndKeepsTheWindow) {
    CHollinView* view = openDefault(10, 10);
    ASSERT_TRUE(view);
    project& p = *view->getProject();
    testing_support::writeText(p.ofeFileName(true), return_period_testing::ofeText());
    ReturnPeriodsDialogD dialog(p, false, nullptr, view);
    dialog.show();
    auto* edit = in<QLineEdit>(&dialog, ReturnPeriodsDialogD::PeriodsEdit);
    edit->setFocus();
    // Qt reports the main Return key and the keypad's Enter as different keys, so both are tried.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        reporter.clear();
        edit->setText("3,4");
        qt_testing::keyClick(edit, key);
        EXPECT_TRUE(dialog.isVisible()) << key;
        EXPECT_EQ(edit->text(), "3, 4");
        EXPECT_EQ(rowTexts(&dialog, 1)[0], "3");
        EXPECT_TRUE(reporter.empty());

        // The refused list leaves the accepted one in the table, so the first row still reads 3.
        edit->setText("5, 2");
        qt_testing::keyClick(edit, key);
        EXPECT_TRUE(dialog.isVisible()) << key;
        ASSERT_EQ(reporter.entries().size(), 1u);
        EXPECT_EQ(reporter.entries()[0].caption, "Error in interval setup");
        EXPECT_EQ(rowTexts(&dialog, 1)[0], "3");
        // Restores the first periods so that the second key has a change of its own to show.
        edit->setText("2, 5");
        qt_testing::keyClick(edit, key);
    }
    // Zero is the result of a dialog that has not been accepted; a press of OK would have made it
    // 1.
    EXPECT_EQ(dialog.result(), 0);
    dialog.accept();
}

TEST_F(ReturnPeriods, TheWindowOffersThemOnlyForRunsOfFourYearsOrMore) {
    const std::string refusal =
        "Return period analysis only available after a TROV run of 4 years or longer with Return Period Summary "
        "Output selected.";
    // The cases are a climate too short for the years asked, the shortest run that qualifies, a
    // run one year too short, and a long run without element output.
    struct Case {
        int climateYears, years;
        bool elementOutput, offered;
    };
    // The years the run covered count: ten years asked of a two-year climate ran two.
    for (const Case c : {Case{2, 10, true, false}, Case{4, 4, true, true}, Case{10, 3, true, false},
                         Case{10, 10, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.climateYears << " " << c.years);
        CHollinView* view = openDefault(c.climateYears, c.years);
        ASSERT_TRUE(view);
        view->getProject()->setWanted(ProjectOutput::Element, c.elementOutput);
        reporter.clear();
        const auto shown = returnPeriodsOf(view);
        EXPECT_EQ(shown.has_value(), c.offered);
        if (c.offered) {
            // Half of four years is 2, so a single period is left.
            EXPECT_EQ(shown->front(), "2");
        } else {
            ASSERT_EQ(reporter.entries().size(), 1u);
            EXPECT_EQ(reporter.entries()[0].kind, Kind::Info);
            EXPECT_EQ(reporter.entries()[0].caption, "No Data to Display");
            EXPECT_EQ(reporter.entries()[0].text, refusal);
        }
        // The view's window is closed and deleted in every pass, so that the next case opens the
        // sample afresh.
        frameOf(view)->closeWithoutAsking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ReturnPeriods, AModelRunGivesValuesOfItsEvents) {
    CHollinView* view = openDefault(10, 10);
    ASSERT_TRUE(view);
    project& p = *view->getProject();
    ASSERT_TRUE(p.wantsReturnPeriods());
    run(view);
    ASSERT_TRUE(view->resultsValid()) << (reporter.empty() ? "" : reporter.entries().front().text);
    EXPECT_TRUE(control<QPushButton>(view, V::ReturnPeriodsButton)->isEnabled());

    // The table is compared with the run's own file: the variable is selected, then read, and the
    // values are taken for the last element.
    OfeSummaryFile ofe(p.ofeFileName(true));
    ASSERT_TRUE(ofe.isOpen());
    ofe.selectVariable(0);
    ofe.readSelected();
    const auto precipitation = ofe.values(0, ofe.ofeCount());
    ASSERT_GT(precipitation.size(), 5u);

    // A metric window opens the table in millimetres, as the file holds them.
    if (!view->isMetric()) view->OnMetric();
    const auto shown = returnPeriodsOf(view);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->size(), 3);
    EXPECT_EQ(shown->at(0), "2, 5");
    // Each value is one of the run's events, the longer period's the larger.
    const auto precipitationOf = [](const QString& row) { return row.split(' ').at(4).toFloat(); };
    for (const QString& row : shown->mid(1)) {
        const float value = precipitationOf(row);
        // The table rounds to one decimal, which moves a value by up to 0.05; the extra 0.001
        // allows for float error.
        EXPECT_TRUE(std::any_of(precipitation.begin(), precipitation.end(),
                                [value](float v) { return std::abs(v - value) < 0.051f; }))
            << row.toStdString();
    }
    EXPECT_LE(precipitationOf(shown->at(1)), precipitationOf(shown->at(2)));
}

// The years the model ran count as its output states them, not as the climate file holds them.
TEST_F(ReturnPeriods, TheYearsRunAreThoseTheOutputStates) {
    // The climate holds two years and six are asked. Judged by the climate this run would be
    // refused, so the dialog coming up shows that the loss summary decides.
    CHollinView* view = openDefault(2, 6);
    ASSERT_TRUE(view);
    project& p = *view->getProject();
    testing_support::writeText(p.ofeFileName(true), return_period_testing::ofeText());
    testing_support::writeText(p.lossFileName(true),
                               " TROV stand-in   Metric units\n\n ANNUAL AVERAGE SUMMARIES\n\n"
                               "   Mean annual precipitation                       812.40 mm   for 6 years\n");
    EXPECT_EQ(return_periods::yearsInLossSummary(p.lossFileName(true)), 6);
    // The element file has no such statement, and the reader answers with no value rather than a
    // number.
    EXPECT_EQ(return_periods::yearsInLossSummary(p.ofeFileName(true)), std::nullopt);
    const auto shown = returnPeriodsOf(view);
    ASSERT_TRUE(shown);
    // Six years allow periods up to 3, so of the initial ones only 2 is shown.
    EXPECT_EQ(shown->front(), "2");
}

// The shipped 30-year sample climate: a run of its years shows return periods up to 15 years.
TEST_F(ReturnPeriods, AThirtyYearSampleClimateShowsReturnPeriods) {
    CHollinView* view = openSample("default", 30);
    ASSERT_TRUE(view);
    project& p = *view->getProject();
    p.setClimateFile(install + "/data/climates/pluvex/fernhall_ridge_30y_in.cli");
    ASSERT_TRUE(p.getClimate());
    // The expected periods rest on these 30 years, so a sample climate of another length stops the
    // test here.
    ASSERT_EQ(p.getClimate()->getYears(), 30);
    run(view);
    ASSERT_TRUE(view->resultsValid()) << (reporter.empty() ? "" : reporter.entries().front().text);
    EXPECT_EQ(return_periods::yearsInLossSummary(p.lossFileName(true)), 30);
    if (!view->isMetric()) view->OnMetric();
    const auto shown = returnPeriodsOf(view);
    ASSERT_TRUE(shown);
    // The next initial period, 20, is above the limit of 15 and stays out.
    EXPECT_EQ(shown->front(), "2, 5, 10");
    EXPECT_EQ(shown->size(), 4);
    EXPECT_TRUE(reporter.errors().empty());
}

}  // namespace
