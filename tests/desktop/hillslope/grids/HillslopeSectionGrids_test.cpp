// The result grids against a fake of their window: the section grids made
// when first asked for with the project's sections and the last run's values,
// the window's units and placing followed, clicks handed back, and a run's
// values emptied again.

#include <gtest/gtest.h>

#include <QTableView>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/grids/HillslopeGrids.h"
#include "desktop/hillslope/grids/HillslopeSectionGrids.h"
#include "tests/desktop/hillslope/HillslopeTablesSupport.h"
#include "tests/desktop/hillslope/ResultGridTestSupport.h"
#include "tests/desktop/hillslope/TopicFakes.h"
#include "tests/platform/qt/RouteTable.h"

namespace {

using hillslope_topic_testing::Calls;
using hillslope_topic_testing::FakeGridsWindow;
using result_grid_testing::cellText;
using G = HillslopeSectionGrids;
namespace ht = hillslope_tables;

// Reads from column from to the end of the row, so a test can start at the name or at the length.
template <class Grid>
QStringList rowTexts(const Grid& grid, int row, int from = 0) {
    QStringList texts;
    for (int c = from; c < grid.model()->columnCount(); ++c) texts << cellText(grid, row, c);
    return texts;
}

// Starts at row 1, leaving out the titles.
QStringList summaryColumn(const HillslopeSummaryGrid& grid, int column) {
    QStringList texts;
    for (int r = 1; r < grid.model()->rowCount(); ++r) texts << cellText(grid, r, column);
    return texts;
}

class HillslopeSectionGridsTest : public tables_testing::TablesTest {
protected:
    // Runs once before the first fixture is made, because Qt widgets need an application object to
    // exist.
    static void SetUpTestSuite() { desktop_testing::ensureApplication(); }

    // Gives null while the grid has not been made. Direct children only, so a grid put inside some
    // other widget would not be found.
    QWidget* named(FakeGridsWindow& window, int control) const {
        return window.widget.findChild<QWidget*>(res::controlName(control), Qt::FindDirectChildrenOnly);
    }
};

TEST_F(HillslopeSectionGridsTest, TheSectionGridsAreMadeWhenFirstAskedForWithTheLastRunsValues) {
    auto p = open("concave-three-soils.prj");
    pretendRun(*p);
    // Each pass has its own window and grids, so nothing made or filled in the first can help the
    // second.
    for (const bool valid : {true, false}) {
        SCOPED_TRACE(valid);
        FakeGridsWindow window(p.get());
        window.valuesValid = valid;
        G grids(window);
        // The summary grid is there from the constructor on, unlike the section grids, but hidden.
        ASSERT_EQ(named(window, G::SummaryGrid), &grids.summaryGrid());
        EXPECT_TRUE(grids.summaryGrid().isHidden());
        grids.setupSummaryGrid();
        grids.showResults();
        // Until they are made, the section grids' refills make nothing.
        grids.setupSoilGrid();
        grids.fillSoilNames();
        grids.fillManagementNames();
        grids.refreshSegmentLengths();
        EXPECT_FALSE(grids.sectionGridsMade());
        EXPECT_EQ(named(window, G::SoilGrid), nullptr);
        EXPECT_TRUE(window.calls.empty());

        // This first ask makes the section grids and fills them from the project and, if the
        // window calls its values valid, from the run. Nothing else has to be called before the
        // checks below.
        HillslopeSegmentGrid& soils = grids.soilGrid();
        ASSERT_EQ(named(window, G::SoilGrid), &soils);
        ASSERT_EQ(named(window, G::ManagementGrid), &grids.managementGrid());
        EXPECT_TRUE(soils.isHidden());
        // Below the summary, which lies over them where they meet.
        const QObjectList children = window.widget.children();
        // Qt stacks siblings in the order of the parent's children, later ones on top. The summary
        // was made first, so a soil grid simply added after it would cover it.
        EXPECT_LT(children.indexOf(&soils), children.indexOf(&grids.summaryGrid()));
        // The whole list is compared, so the window is asked for the panel height exactly once
        // although there are two section grids.
        EXPECT_EQ(window.calls, Calls{FakeGridsWindow::lowerPanelCall(hillslope_grids::sectionPanelHeight(soils))});
        EXPECT_EQ(cellText(soils, 1, ht::kNameColumn), "harrowfield_silt_loam");
        EXPECT_EQ(cellText(grids.managementGrid(), 2, ht::kNameColumn), "alfalfa-hay-grazing");
        // QIcon has no comparison, but copies of one icon share their cache key, so equal keys
        // show that the window's own icon is used.
        EXPECT_EQ(soils.model()->index(1, 3).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
                  window.editIcon.cacheKey());
        // The length comes from the project and is shown either way; the other four columns are
        // the run's.
        const QStringList values = valid ? QStringList{"50.0", "2.00", "30.0", "3.00", "20.0"}
                                         : QStringList{"50.0", "", "", "", ""};
        EXPECT_EQ(rowTexts(soils, 2, ht::kLengthColumn), values);
        EXPECT_EQ(summaryColumn(grids.summaryGrid(), 1),
                  valid ? QStringList({"925.40", "42.75", "0.832", "6.875"}) : QStringList({"", "", "", ""}));
    }
}

// Without a project the grids are made as empty tables and nothing is written or asked.
TEST_F(HillslopeSectionGridsTest, WithoutAProjectTheGridsStayEmpty) {
    FakeGridsWindow window(nullptr);
    window.valuesValid = true;
    G grids(window);
    grids.setupSummaryGrid();
    grids.showResults();
    grids.fillSoilNames();
    grids.refreshSegmentLengths();
    // The refills above leave the section grids unmade, as the first test shows, so it is this
    // call that makes them.
    grids.clearRunValues();
    EXPECT_TRUE(grids.sectionGridsMade());
    EXPECT_EQ(grids.summaryGrid().model()->rowCount(), 0);
    EXPECT_EQ(grids.soilGrid().model()->rowCount(), 0);
    // Not even the panel height is asked for, which making the grids over a project does.
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(HillslopeSectionGridsTest, TheUnitsAndPlacingAreTheWindows) {
    auto p = open("concave-three-soils.prj");
    FakeGridsWindow window(p.get());
    G grids(window);
    HillslopeSegmentGrid& soils = grids.soilGrid();
    // The result columns share out the grid's width once the window is placed, so it gets a known
    // width first.
    soils.resize(1000, 200);
    const int nameWidth = soils.columnWidth(ht::kNameColumn);
    // Not placed yet: the columns keep their set-up widths.
    grids.fillSoilNames();
    EXPECT_EQ(soils.columnWidth(ht::kDetachmentColumn), hillslope_grids::kSegmentColumnWidths[ht::kDetachmentColumn]);
    window.placed = true;
    grids.fillSoilNames();
    EXPECT_NE(soils.columnWidth(ht::kDetachmentColumn), hillslope_grids::kSegmentColumnWidths[ht::kDetachmentColumn]);
    for (int c = ht::kLengthColumn + 1; c < ht::kSegmentColumns; ++c)
        EXPECT_EQ(soils.columnWidth(c), soils.columnWidth(ht::kDetachmentColumn)) << c;
    // The name column may give up width to the result columns but must not grow.
    EXPECT_LE(soils.columnWidth(ht::kNameColumn), nameWidth);

    // The units are changed after the grids were made, so they must be read from the window at the
    // refresh and not kept from before.
    window.metricUnits = false;
    grids.refreshSegmentLengths();
    for (HillslopeSegmentGrid* grid : {&soils, &grids.managementGrid()})
        EXPECT_EQ(cellText(*grid, 0, ht::kLengthColumn), "Segment Length (ft)");
    EXPECT_EQ(cellText(soils, 1, ht::kLengthColumn), "98.4");
}

TEST_F(HillslopeSectionGridsTest, AClickInASectionGridReachesTheWindow) {
    auto p = open("concave-three-soils.prj");
    FakeGridsWindow window(p.get());
    G grids(window);
    window.widget.show();
    grids.managementGrid().setGeometry(0, 0, 590, 300);
    grids.soilGrid().setGeometry(600, 0, 590, 300);
    // Making the section grids recorded a panel height call, which would otherwise come before the
    // clicks.
    window.calls.clear();
    for (QTableView* grid : {static_cast<QTableView*>(&grids.soilGrid()), static_cast<QTableView*>(&grids.managementGrid())}) {
        grid->show();
        const QPoint at = grid->visualRect(grid->model()->index(2, 3)).center();
        // Press and release together make one click, and the exact list below allows one call for
        // it. Row 2 is the second segment, as row 0 is the header.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            route_table::mouseEvent(grid->viewport(), type, at);
    }
    EXPECT_EQ(window.calls, (Calls{"soil grid 2,3", "management grid 2,3"}));
}

// A run that did not end: its values go from all three grids, the section grids made
// first, while the units, names and lengths stay.
TEST_F(HillslopeSectionGridsTest, ClearingARunsValuesKeepsUnitsNamesAndLengths) {
    auto p = open("concave-three-soils.prj");
    pretendRun(*p);
    FakeGridsWindow window(p.get());
    window.valuesValid = true;
    G grids(window);
    grids.setupSummaryGrid();
    grids.showResults();
    ASSERT_EQ(cellText(grids.summaryGrid(), 1, 1), "925.40");
    // Set before the clearing, which makes the section grids: grids made while the values are
    // valid are filled with them.
    window.valuesValid = false;
    grids.clearRunValues();
    ASSERT_TRUE(grids.sectionGridsMade());
    EXPECT_EQ(summaryColumn(grids.summaryGrid(), 1), (QStringList{"", "", "", ""}));
    EXPECT_EQ(summaryColumn(grids.summaryGrid(), 2), (QStringList{"mm", "mm", "kg/m2", "t/ha"}));
    // From the name on: the icon column without text, the length, then the four emptied result
    // columns.
    EXPECT_EQ(rowTexts(grids.soilGrid(), 2, ht::kNameColumn),
              (QStringList{"fenwick_loam_over_till", "", "50.0", "", "", "", ""}));

    // Values shown again after the section grids were made are emptied there as well.
    window.valuesValid = true;
    grids.showResults();
    ASSERT_EQ(cellText(grids.managementGrid(), 1, ht::kDetachmentColumn), "3.50");
    // The window still calls its values valid here, so the clearing does not depend on that flag.
    grids.clearRunValues();
    EXPECT_EQ(cellText(grids.managementGrid(), 1, ht::kDetachmentColumn), "");
    EXPECT_EQ(cellText(grids.managementGrid(), 1, ht::kLengthColumn), "70.0");
}

}  // namespace
