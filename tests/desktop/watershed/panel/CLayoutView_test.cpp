// The side panel window on the sample watershed: its forwarded buttons and
// command, the pane switches and where the panes go, the site description,
// the selected element's details, the legend and the profile chart.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tests/desktop/watershed/SidePanelTestSupport.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/plotting/GraphPlot.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Set WATERSHED_PNG_DIR to look at the panel.
void look(QWidget& w, const char* name) {
    // Without the variable nothing is drawn or saved, and no check depends on the picture.
    if (const char* dir = std::getenv("WATERSHED_PNG_DIR"))
        w.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// The panel is given plain pointers to the project and the listener, so both must outlive it. The
// listener is declared before the panel for that reason, and the project is covered by the order
// in TearDown.
class LayoutViewTest : public side_panel_testing::SampleWatershedTest {
protected:
    // A fatal failure in the base only leaves the base's own SetUp, hence the check before the
    // project is used. Metric units are set before the panel is built, and the panel is shown and
    // its events are run so that isVisible() and the geometries mean something.
    void SetUp() override {
        SampleWatershedTest::SetUp();
        if (HasFatalFailure()) return;
        gConfiguration->setMetric(true);
        panel = std::make_unique<CLayoutView>(net.get(), &listener);
        panel->resize(320, 900);
        panel->show();
        QApplication::processEvents();
    }
    // The panel goes first, while the project it points to still exists.
    void TearDown() override {
        panel.reset();
        SampleWatershedTest::TearDown();
    }

    // Finds a control by the object name made from its id. A missing one is reported with the id,
    // but the null pointer is still returned, so a caller that uses it directly stops there.
    template <class W>
    W* control(int id) const {
        W* w = panel->findChild<W*>(res::controlName(id));
        EXPECT_TRUE(w) << id;
        return w;
    }
    // A click takes the same way as the user's, with the signals that come with it; the state
    // flips, so two calls restore it.
    void toggle(int id) { control<QCheckBox>(id)->click(); }
    // The rectangle is relative to the control's parent, so positions can be compared only between
    // controls with the same parent.
    QRect at(int id) const { return control<QWidget>(id)->geometry(); }
    // A pane the panel has not made yet is not shown.
    bool shown(int id) const {
        const auto* w = panel->findChild<QWidget*>(res::controlName(id));
        return w && w->isVisible();
    }
    QTableView& details() const { return *control<QTableView>(CLayoutView::DetailsGrid); }
    QTableView& legend() const { return *control<QTableView>(CLayoutView::LegendGrid); }
    QString cell(const QTableView& g, int row, int column) const {
        return side_panel_testing::cellText(g, row, column);
    }
    static QColor colour(const QTableView& g, int row, int column) {
        return side_panel_testing::cellColour(g, row, column);
    }
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get below it, then
    // the gap of 5. A button at top 5 with height 24 has bottom 28, and the pane starts at 34.
    int belowRun() const { return at(CLayoutView::RunButton).bottom() + 1 + 5; }

    side_panel_testing::RecordingListener listener;
    trov::RecordingReporter reporter;
    std::unique_ptr<CLayoutView> panel;
};

using Calls = std::vector<std::string>;

TEST_F(LayoutViewTest, ButtonsAndTheInitialCommandGoToTheListener) {
    panel->onInitialUpdate();
    EXPECT_TRUE(listener.calls.empty());  // the command is posted, not sent
    // Running the event loop delivers the posted command; before this the listener has heard
    // nothing.
    QApplication::processEvents();
    EXPECT_EQ(listener.calls, Calls{"command 33001"});

    auto* summary = control<QPushButton>(CLayoutView::SummaryButton);
    EXPECT_EQ(summary->text(), "Summary");
    EXPECT_FALSE(summary->isEnabled());
    control<QPushButton>(CLayoutView::RunButton)->click();
    // A disabled button ignores click(), so this one leaves no entry. The single "summary" in the
    // list below comes from the click after enabling.
    summary->click();
    panel->enableSummaryButton(true);
    summary->click();
    EXPECT_EQ(listener.calls, (Calls{"command 33001", "run", "summary"}));
}

TEST_F(LayoutViewTest, SwitchesStackThePanesBelowTheButtons) {
    const int panes[] = {CLayoutView::SiteDescriptionEdit, CLayoutView::DetailsTabs,  CLayoutView::DetailsGrid,
                         CLayoutView::ProfileFrame,        CLayoutView::LegendGrid,   CLayoutView::SummaryCaption,
                         CLayoutView::SummarySediment};
    // The panel starts with every pane of this list off, which the toggles below count on: the
    // first click on a switch must turn its pane on.
    for (int id : panes) EXPECT_FALSE(shown(id)) << id;
    EXPECT_TRUE(shown(CLayoutView::RunButton));
    EXPECT_TRUE(shown(CLayoutView::SummaryButton));

    // Each pane alone lies 5 pixels below Run.
    const std::pair<int, int> alone[] = {{CLayoutView::SiteDescriptionSwitch, CLayoutView::SiteDescriptionEdit},
                                         {CLayoutView::ComponentDetailsSwitch, CLayoutView::DetailsTabs},
                                         {CLayoutView::SlopeProfileSwitch, CLayoutView::ProfileFrame},
                                         {CLayoutView::LegendSwitch, CLayoutView::LegendGrid},
                                         {CLayoutView::OutputSummarySwitch, CLayoutView::SummaryCaption}};
    // The second toggle puts the panel back to no panes, so that each pane is measured without
    // another above it.
    for (const auto& [box, pane] : alone) {
        toggle(box);
        EXPECT_TRUE(shown(pane)) << pane;
        EXPECT_EQ(at(pane).top(), belowRun()) << pane;
        toggle(box);
        EXPECT_FALSE(shown(pane)) << pane;
    }

    for (const auto& [box, pane] : alone) toggle(box);
    // The rectangles are read after the last toggle, since each switch moves the panes under it.
    const QRect edit = at(CLayoutView::SiteDescriptionEdit), tabs = at(CLayoutView::DetailsTabs),
                grid = at(CLayoutView::DetailsGrid), frame = at(CLayoutView::ProfileFrame),
                legendRect = at(CLayoutView::LegendGrid), caption = at(CLayoutView::SummaryCaption);
    EXPECT_EQ(edit.top(), belowRun());
    EXPECT_EQ(edit.height(), 50);
    EXPECT_EQ(tabs.top(), edit.bottom() + 1 + 5);
    // The tabs and their grid form one pane, so no gap lies between them, while 5 pixels separate
    // the panes and 3 separate the summary's caption from its first line.
    EXPECT_EQ(grid.top(), tabs.bottom() + 1);
    EXPECT_EQ(frame.top(), grid.bottom() + 1 + 5);
    EXPECT_EQ(legendRect.top(), frame.bottom() + 1 + 5);
    EXPECT_EQ(caption.top(), legendRect.bottom() + 1 + 5);
    EXPECT_EQ(at(CLayoutView::SummaryDischarge).top(), caption.bottom() + 1 + 3);
    const int width = panel->widget()->width();
    EXPECT_EQ(edit.left(), 5);
    EXPECT_EQ(edit.width(), width - 5);
    // The chart is centred; the division drops a half pixel, as the expected value must too.
    EXPECT_EQ(frame.left(), (width - frame.width()) / 2);

    // Switching the site description off moves the others up.
    toggle(CLayoutView::SiteDescriptionSwitch);
    EXPECT_EQ(at(CLayoutView::DetailsTabs).top(), belowRun());
    look(*panel, "side-panel-all-panes");
}

TEST_F(LayoutViewTest, ButtonsSpreadOverTheWidthAndCloseUpWhenNarrow) {
    const auto run = [&] { return at(CLayoutView::RunButton); };
    const auto summary = [&] { return at(CLayoutView::SummaryButton); };
    const int buttons = run().width() + summary().width();
    const int wide = panel->widget()->width();
    // The spare width is shared out as three equal gaps: left, between and right. With 320 pixels
    // and buttons of 200 together, each gap is 40.
    const int gap = (wide - buttons) / 3;
    EXPECT_EQ(run().left(), gap);
    EXPECT_EQ(summary().left(), gap + run().width() + gap);

    panel->resize(buttons + 10, 900);
    QApplication::processEvents();
    // Below 16 spare pixels an even third would be 5 or less, so the gap stays at 5. Here about 10
    // are left, which would give 3. The check makes sure the resize really reached the narrow
    // case.
    ASSERT_LT(panel->widget()->width() - buttons, 16);
    EXPECT_EQ(run().left(), 5);
    EXPECT_EQ(summary().left(), 5 + run().width() + 5);
}

TEST_F(LayoutViewTest, SiteDescriptionShowsAndStoresTheProjectComments) {
    panel->onInitialUpdate();
    auto* edit = control<QPlainTextEdit>(CLayoutView::SiteDescriptionEdit);
    EXPECT_TRUE(edit->toPlainText().startsWith("Sample watershed: three hillslopes"));
    EXPECT_FALSE(edit->toPlainText().contains('\r'));
    // The initial command is still waiting in the queue. It is let through and then cleared, so
    // that the first call recorded afterwards comes from the edit.
    QApplication::processEvents();
    listener.calls.clear();

    edit->setPlainText("one\n\nthree\nfour\nfive\nsix\n");
    // The blank line is dropped and "six" is no longer kept; each stored line carries its own
    // newline.
    EXPECT_EQ(net->comments(), (std::vector<std::string>{"one\n", "three\n", "four\n", "five\n"}));
    EXPECT_FALSE(listener.calls.empty());
    EXPECT_EQ(listener.calls.front(), "description");
    edit->setPlainText(QString(300, 'x'));
    ASSERT_EQ(net->comments().size(), 1u);
    // A line is cut at 255 characters, and the newline comes on top of that.
    EXPECT_EQ(net->comments().front(), std::string(255, 'x') + "\n");
}

TEST_F(LayoutViewTest, SelectionFillsTheDetailsOfEachTab) {
    toggle(CLayoutView::ComponentDetailsSwitch);
    auto* tabs = control<QTabBar>(CLayoutView::DetailsTabs);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Soils");
    EXPECT_EQ(tabs->tabText(1), "Manage");
    EXPECT_EQ(tabs->tabText(2), "Results");
    EXPECT_EQ(tabs->currentIndex(), 1);  // the managements table comes first

    panel->showComponentDetails(hillslope("H1"));
    // The same grid is refilled for each tab and element, so this one reference serves the whole
    // test.
    const auto& g = details();
    EXPECT_EQ(cell(g, 0, 1), "Management");
    // Row 0 is the header, with the table's title in column 1 and the hillslope's label in column
    // 2. Row 1 holds the size, row 2 stays blank and the table's own rows start at 3.
    EXPECT_EQ(cell(g, 0, 2), "uniform-corn-soybean_H1");
    EXPECT_EQ(cell(g, 1, 1), "Area (ha)");
    // The length is shown rounded: 61.0 stands for 60.96 m, and 60.96 times 200 is 12192 square
    // metres, or 1.2192 ha.
    EXPECT_EQ(cell(g, 1, 2), "1.2192 ha (61.0m x 200.0m)");
    EXPECT_EQ(cell(g, 3, 1), "Corn-soybean, chisel and disk, on the contour (m)");
    tabs->setCurrentIndex(0);
    EXPECT_EQ(cell(g, 0, 1), "Soils");
    EXPECT_EQ(cell(g, 3, 1), "Harrowfield silt loam (m)");
    EXPECT_EQ(cell(g, 3, 2), "61.0");
    tabs->setCurrentIndex(2);
    EXPECT_EQ(cell(g, 3, 1), "Precipitation (mm/yr)");
    EXPECT_EQ(cell(g, 6, 1), "Sediment Yield (kg/yr)");
    look(*panel, "side-panel-hillslope-results");

    // A channel in English units replaces every row and the header.
    panel->setMetric(false);
    // The Results tab is still the current one. This channel has two result rows, 3 and 4, so rows
    // 5 and 6, filled for the hillslope before, must come out empty.
    panel->showComponentDetails(channel("C2"));
    EXPECT_EQ(cell(g, 0, 2), "");
    EXPECT_EQ(cell(g, 1, 1), "GRASSWW_C2");
    EXPECT_EQ(cell(g, 1, 2), "Size (696.0ft x 4.9ft)");
    EXPECT_EQ(cell(g, 3, 1), "Discharge Vol (ft^3/yr)");
    EXPECT_EQ(cell(g, 5, 1), "");
    EXPECT_EQ(cell(g, 6, 1), "");

    panel->showComponentDetails(impoundment("I1"));
    EXPECT_EQ(cell(g, 1, 1), "FPOND1_I1");
    // An impoundment has a label but no size, so the channel's size text must not remain beside
    // it.
    EXPECT_EQ(cell(g, 1, 2), "");

    panel->showComponentDetails(std::nullopt);
    // With nothing selected all rows under the header are emptied, also those the last element did
    // not use.
    for (int row = 1; row < 10; ++row) EXPECT_EQ(cell(g, row, 1), "") << row;
}

TEST_F(LayoutViewTest, DetailsSwitchedOnLaterShowTheSelection) {
    panel->showComponentDetails(hillslope("H2"));
    EXPECT_EQ(cell(details(), 1, 1), "Area (ha)");
    // While the pane is off only the size row is filled. The section rows wait for the switch,
    // which takes them from the remembered selection.
    EXPECT_EQ(cell(details(), 3, 1), "");
    toggle(CLayoutView::ComponentDetailsSwitch);
    EXPECT_EQ(cell(details(), 3, 1), "Winter wheat-fallow, straw managed (m)");
}

TEST_F(LayoutViewTest, BriefResultsOnlyOnceTheSummaryIsEnabled) {
    net->findChannel("C1")->readSummaryLine("C1 1 1000.0 5.0");
    // Outlet value 14 is the one shown as the contributing area.
    net->setOutletValue(14, 7.0f);
    auto* discharge = control<QLabel>(CLayoutView::SummaryDischarge);
    panel->showBriefResults(channel("C1"));
    // Before the summary is enabled the results are ignored and the label keeps its bare caption,
    // although the channel already holds a discharge.
    EXPECT_EQ(discharge->text(), "Discharge Volume:");

    panel->enableSummaryButton(true);
    panel->showBriefResults(channel("C1"));
    EXPECT_EQ(discharge->text(), "Discharge Volume:  \t1000.00 m^3/yr");
    EXPECT_EQ(control<QLabel>(CLayoutView::SummaryArea)->text(), "Contributing Area:\t7.00 ha");
    // Filling the texts does not open the pane; only its switch does, and filling them again
    // leaves it open.
    EXPECT_FALSE(discharge->isVisible());
    toggle(CLayoutView::OutputSummarySwitch);
    EXPECT_TRUE(discharge->isVisible());
    panel->showBriefResults(channel("C1"));
    EXPECT_TRUE(discharge->isVisible());
}

// Class labels as the map's result layers write them.
TEST_F(LayoutViewTest, LegendFilledFromClassesSkipsRepeatsAndClears) {
    toggle(CLayoutView::LegendSwitch);
    // The colours hold red in the lowest byte: 0xCCCCFF is red 255, green 204, blue 204, and
    // 0x0000FF is pure red. Read the other way round, the last class would be blue.
    const std::pair<unsigned, const char*> classes[] = {
        {0xCCCCFF, "    0.00 - 10.00   "}, {0x9999FF, "   10.00 - 20.00   "}, {0x0000FF, "   20.00 - 30.00   "}};
    panel->clearLegend();
    // Four rows are the title row and three classes, which is why the classes are counted from row
    // 1.
    panel->setGridRowCount(4);
    int row = 1;
    for (const auto& [colour, label] : classes) EXPECT_TRUE(panel->selectLegendRow(row++, colour, label, true));
    panel->setLegendTitle("Soil Loss (t/yr)");
    panel->redrawGrid();

    const auto& g = legend();
    EXPECT_EQ(side_panel_testing::rowCount(g), 4);
    EXPECT_EQ(cell(g, 0, 1), "Legend");
    EXPECT_EQ(cell(g, 0, 2), "Soil Loss (t/yr)");
    EXPECT_EQ(cell(g, 2, 2), "   10.00 - 20.00   ");
    EXPECT_EQ(colour(g, 1, 1), QColor(255, 204, 204));
    EXPECT_EQ(colour(g, 3, 1), QColor(255, 0, 0));
    look(*panel, "side-panel-legend");

    // The same name (any case, other blanks) with the same colour is not listed again.
    EXPECT_FALSE(panel->selectLegendRow(4, 0x9999FF, "10.00 - 20.00", true));
    EXPECT_EQ(panel->legend().rowCount(), 3);
    // The name alone does not make a repeat: with another colour the class is taken.
    EXPECT_TRUE(panel->selectLegendRow(4, 0x123456, "10.00 - 20.00", true));
    // With false as the last argument the list starts afresh, so this class is taken although it
    // was listed before, and it is the only one left.
    EXPECT_TRUE(panel->selectLegendRow(1, 0x9999FF, "10.00 - 20.00", false));
    EXPECT_EQ(panel->legend().rowCount(), 1);
    EXPECT_EQ(cell(g, 2, 2), "");

    panel->clearLegend();
    EXPECT_EQ(panel->legend().rowCount(), 0);
    EXPECT_EQ(cell(g, 1, 2), "");
    // A cleared row goes back to the pale yellow background, not to the last class colour.
    EXPECT_EQ(colour(g, 1, 1), QColor(255, 255, 200));

    panel->showLegendPane(false);
    EXPECT_FALSE(shown(CLayoutView::LegendGrid));
    // Called without an argument, it shows the pane.
    panel->showLegendPane();
    EXPECT_TRUE(shown(CLayoutView::LegendGrid));
}

// The map fills the legend while its pane is off: switched on, it shows it all.
TEST_F(LayoutViewTest, LegendGivenWhileOffShowsWhenSwitchedOn) {
    // The rows are set and filled before the legend has ever been shown. The panel must keep them,
    // as nobody gives them again after the switch.
    panel->setGridRowCount(3);
    EXPECT_TRUE(panel->selectLegendRow(1, 0xCCCCFF, "    0.00 - 10.00   ", true));
    EXPECT_TRUE(panel->selectLegendRow(2, 0x0000FF, "   10.00 - 20.00   ", true));
    panel->setLegendTitle("Sediment (t/yr)");
    toggle(CLayoutView::LegendSwitch);
    ASSERT_TRUE(shown(CLayoutView::LegendGrid));
    const auto& g = legend();
    EXPECT_EQ(side_panel_testing::rowCount(g), 3);
    EXPECT_EQ(cell(g, 0, 1), "Legend");
    EXPECT_EQ(cell(g, 0, 2), "Sediment (t/yr)");
    EXPECT_EQ(cell(g, 2, 2), "   10.00 - 20.00   ");
    EXPECT_EQ(colour(g, 1, 1), QColor(255, 204, 204));
    // With no other pane on, the legend takes the first place under the buttons.
    EXPECT_EQ(at(CLayoutView::LegendGrid).top(), belowRun());
}

// The newest temporary chart file of a kind in the runs folder.
std::string newest(const std::string& folder, const std::string& prefix) {
    std::string found;
    fs::file_time_type time{};
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The first match is taken whatever its time, since a zero file time need not be earlier
        // than a real one. On equal times the later entry visited wins. Without a match the result
        // is an empty string.
        if (name.starts_with(prefix) && (found.empty() || entry.last_write_time() >= time)) {
            found = entry.path().string();
            time = entry.last_write_time();
        }
    }
    return found;
}

// Counts newlines, so a last line without one would not be counted.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(LayoutViewTest, ProfileChartOfTheSelectedHillslopeOrChannel) {
    toggle(CLayoutView::ComponentDetailsSwitch);
    // The chart is made only while this switch is on, so it comes before the selection.
    toggle(CLayoutView::SlopeProfileSwitch);
    panel->showComponentDetails(hillslope("H2"));
    ASSERT_TRUE(panel->chart());
    EXPECT_EQ(panel->chart()->title(), "convex-wheat-fallow_H2");
    EXPECT_EQ(panel->chart()->xLabel(), "L e n g t h ( m )");
    EXPECT_EQ(panel->chart()->yLabel(), "E l e v a t i o n ( m )");
    ASSERT_EQ(panel->chart()->pointCount(1), 20);
    // The profile falls towards its end: the last point lies at 0 and the first more than 5 m
    // above it.
    EXPECT_FLOAT_EQ(panel->chart()->seriesY(1).back(), 0.0f);
    EXPECT_GT(panel->chart()->seriesY(1).front(), 5.0f);

    // gnuplot draws it when the panel paints.
    panel->grab();
    look(*panel, "side-panel-hillslope");
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(reporter.empty()) << reporter.entries().front().text;
    EXPECT_TRUE(panel->chart()->holdsImage());
    const std::string runs = install + "/runs";
    const std::string script = testing_support::readText(newest(runs, "GC_"));
    EXPECT_NE(script.find("convex-wheat-fallow_H2"), std::string::npos) << script;
    EXPECT_NE(script.find("E l e v a t i o n ( m )"), std::string::npos) << script;
    // The data file holds one line for each point, 20 as in the series above.
    EXPECT_EQ(lineCount(testing_support::readText(newest(runs, "GA_"))), 20);

    // One scale for all elements brackets the profile; feet in English units.
    gConfiguration->setOptionFlag(5, true);
    panel->setMetric(false);
    panel->showComponentDetails(channel("C1"));
    ASSERT_TRUE(panel->chart());
    EXPECT_EQ(panel->chart()->title(), "ERODED_C1");
    EXPECT_EQ(panel->chart()->xLabel(), "L e n g t h ( f t )");
    ASSERT_EQ(panel->chart()->pointCount(1), 22);
    float size = 0;
    net->maxElementSize(0, size);
    // The size comes from the project in metres and the axis is in feet, so 100 m would stand at
    // 328.084.
    EXPECT_FLOAT_EQ(panel->chart()->seriesX(1).back(), size * 3.28084f);
    // The selection has made a new chart that nothing has painted yet, so it has no image.
    EXPECT_FALSE(panel->chart()->holdsImage());

    // An impoundment has no profile; a hillslope brings the chart back.
    panel->showComponentDetails(impoundment("I1"));
    EXPECT_FALSE(panel->chart());
    panel->showComponentDetails(hillslope("H1"));
    EXPECT_TRUE(panel->chart());
    toggle(CLayoutView::SlopeProfileSwitch);
    // Switching the pane off drops the chart itself and does not just hide it.
    EXPECT_FALSE(panel->chart());
}

}  // namespace
