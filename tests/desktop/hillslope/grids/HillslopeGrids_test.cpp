/*
 * Checks what the summary grid and the two segment grids show after they are set up, refilled and
 * given a run's results. The fixture holds the three grids, a test opens or writes a sample
 * project, and the functions of hillslope_grids write from that project into the grids. The
 * templates at the top read texts, colours and flags back out of a grid's model, so the checks
 * compare what a user would see. A grid is set up before results or lengths go into it, and
 * pretendRun comes before showResults where values other than zeros are expected.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QIcon>

#include <cstdlib>
#include <type_traits>

#include "tests/desktop/hillslope/HillslopeTablesSupport.h"
#include "desktop/hillslope/grids/HillslopeGrids.h"
#include "tests/desktop/hillslope/ResultGridTestSupport.h"

namespace {

using namespace hillslope_grids;
namespace ht = hillslope_tables;
using tables_testing::TablesTest;
using result_grid_testing::cellText;
namespace fs = std::filesystem;

template <class Grid>
QStringList rowTexts(const Grid& grid, int row) {
    QStringList texts;
    for (int c = 0; c < grid.model()->columnCount(); ++c) texts << cellText(grid, row, c);
    return texts;
}

// The header in row 0 is included, which is why the tests cut it off with mid(1).
template <class Grid>
QStringList columnTexts(const Grid& grid, int column) {
    QStringList texts;
    for (int r = 0; r < grid.model()->rowCount(); ++r) texts << cellText(grid, r, column);
    return texts;
}

template <class Grid>
QVariant cellData(const Grid& grid, int row, int column, int role) {
    return grid.model()->index(row, column).data(role);
}

template <class Grid>
QColor background(const Grid& grid, int row, int column) {
    // A cell without a background gives an invalid colour, which equals none of the grid colours.
    // The word template is needed because the type of cellData's result depends on Grid here.
    return cellData(grid, row, column, Qt::BackgroundRole).template value<QColor>();
}

// No cell is editable, nor does an item view start an editor.
template <class Grid>
bool allReadOnly(const Grid& grid) {
    // Edit triggers exist only in item views, so the check is compiled just for those; for another
    // kind of grid the item flags alone decide.
    if constexpr (std::is_base_of_v<QAbstractItemView, Grid>)
        if (grid.editTriggers() != QAbstractItemView::NoEditTriggers) return false;
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        for (int c = 0; c < grid.model()->columnCount(); ++c)
            if (grid.model()->index(r, c).flags() & Qt::ItemIsEditable) return false;
    return true;
}

// Rows 0 to fixedRows - 1 and columns 0 to fixedColumns - 1 are shaded as fixed cells, no other.
template <class Grid>
void expectFixed(const Grid& grid, int fixedRows, int fixedColumns) {
    // Comparing the two conditions for equality fails both for a fixed cell left unshaded and for
    // a shaded one outside the range. With 1 and 0, as for the summary, just row 0 may be shaded.
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        for (int c = 0; c < grid.model()->columnCount(); ++c)
            EXPECT_EQ(background(grid, r, c) == kFixedCellColour, r < fixedRows || c < fixedColumns) << r << "," << c;
}

// A cell with no decoration converts to a null icon, so it counts as having none.
bool hasIcon(const QTableView& grid, int row, int column) {
    return !cellData(grid, row, column, Qt::DecorationRole).value<QIcon>().isNull();
}

// Set HILLSLOPE_GRID_PNG_DIR to look at the grids the tests fill.
void keepPicture(QWidget& widget, const char* name) {
    // With the variable unset nothing happens, so an ordinary run writes no pictures and the grid
    // keeps its size. The resize comes before grab(), which draws the widget at its current size.
    if (const char* dir = std::getenv("HILLSLOPE_GRID_PNG_DIR")) {
        widget.resize(1260, 420);
        widget.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    }
}

class HillslopeGrids : public TablesTest {
protected:
    // The grids below are made with the fixture, so the application comes first.
    static void SetUpTestSuite() { desktop_testing::ensureApplication(); }

    // The three grids of a view over the project, built as the view builds them.
    void build(project& p, bool metric) {
        setupSummaryGrid(summary, p, metric);
        setupSoilGrid(soils, p, metric);
        setupManagementGrid(managements, p, metric);
    }

    HillslopeSummaryGrid summary;
    HillslopeSegmentGrid soils;
    HillslopeSegmentGrid managements;
};

TEST_F(HillslopeGrids, SummaryGridSetUp) {
    auto p = open("concave-three-soils.prj");
    setupSummaryGrid(summary, *p, true);
    EXPECT_EQ(summary.model()->rowCount(), 5);
    EXPECT_EQ(summary.model()->columnCount(), 3);
    expectFixed(summary, 1, 0);
    EXPECT_TRUE(allReadOnly(summary));
    EXPECT_EQ(rowTexts(summary, 0), (QStringList{"2 Year Simulation", "Value", "Units"}));
    EXPECT_EQ(columnTexts(summary, 0).mid(1), (QStringList{"Average Annual Precipitation", "Average Annual Runoff",
                                                           "Average Annual Soil Loss", "Average Annual Sediment Yield"}));
    // The trailing blanks belong to the set-up texts. showResults later writes the same units
    // without them, so the expectations of the two steps differ.
    EXPECT_EQ(columnTexts(summary, 2).mid(1), (QStringList{"mm  ", "mm  ", "kg/m2", "t/ha"}));
    // The value column is empty but as wide as eight digits.
    EXPECT_EQ(columnTexts(summary, 1).mid(1), (QStringList{"", "", "", ""}));
    EXPECT_GE(summary.columnWidth(1), QFontMetrics(summary.font()).horizontalAdvance("88888888"));
    EXPECT_EQ(background(summary, 1, 0), kGridBackground);
    EXPECT_EQ(background(summary, 4, 2), kGridBackground);

    // The same grid is set up a second time, so the units of the first set-up must be replaced.
    setupSummaryGrid(summary, *p, false);
    EXPECT_EQ(columnTexts(summary, 2).mid(1), (QStringList{"in", "in", "ton/A ", "ton/A"}));
    // The opened project lives only until the end of this statement, so the titles must be in the
    // grid by then.
    setSummaryTitles(summary, *open("single-storm.prj"));
    EXPECT_EQ(cellText(summary, 0, 0), "Single Storm Simulation");
    EXPECT_EQ(cellText(summary, 4, 0), "Single Storm Sediment Yield");
}

TEST(HillslopeGridColumns, ResultColumnsKeepFiftyPixelsInANarrowGrid) {
    // From 590 to 840 the grid gains 250 pixels and a result column 50, a fifth of that, which
    // fits the five columns from the length onwards. The single pixel more at 591 widens nothing.
    EXPECT_EQ(resultColumnWidth(590), 50);
    EXPECT_EQ(resultColumnWidth(591), 50);
    EXPECT_EQ(resultColumnWidth(840), 100);
}

TEST_F(HillslopeGrids, SegmentGridSetUp) {
    auto p = open("concave-three-soils.prj");
    build(*p, true);
    for (HillslopeSegmentGrid* grid : {&soils, &managements}) {
        // One header row and ten segment rows, whatever the project has: here three soils and two
        // managements leave rows empty, yet these are numbered and carry the icon too.
        EXPECT_EQ(grid->model()->rowCount(), 11);
        EXPECT_EQ(grid->model()->columnCount(), 9);
        expectFixed(*grid, 1, 1);
        EXPECT_EQ(grid->rowHeight(0), 50);
        EXPECT_TRUE(grid->wordWrap());
        EXPECT_TRUE(allReadOnly(*grid));
        for (int c = 0; c < 9; ++c) EXPECT_EQ(grid->columnWidth(c), kSegmentColumnWidths[c]) << c;
        for (int r = 1; r <= 10; ++r) {
            EXPECT_EQ(cellText(*grid, r, 0), QString::number(r));
            EXPECT_EQ(background(*grid, r, 1), kFileChoiceColour);
            EXPECT_TRUE(hasIcon(*grid, r, 3));
            EXPECT_EQ(background(*grid, r, 2), kGridBackground);
        }
    }
    // Set-up writes "Avg Detachment" here, while refreshSegmentLengths later writes "Average
    // Detachment".
    EXPECT_EQ(rowTexts(soils, 0), (QStringList{"", "", "Soil Name", "", "Segment Length (m)", "Avg Detachment (t/ha)",
                                              "Detachment Length (m)", "Average Deposition (t/ha)",
                                              "Deposition Length (m)"}));
    EXPECT_EQ(cellText(managements, 0, 2), "Management");
    EXPECT_EQ(columnTexts(soils, 2).mid(1, 4),
              (QStringList{"harrowfield_silt_loam", "fenwick_loam_over_till", "old_quarry_clay_loam", ""}));
    EXPECT_EQ(columnTexts(soils, 4).mid(1, 4), (QStringList{"30.0", "50.0", "40.0", ""}));
    EXPECT_EQ(columnTexts(managements, 2).mid(1, 3), (QStringList{"wheat-fallow-residue", "alfalfa-hay-grazing", ""}));
}

TEST_F(HillslopeGrids, ResultsOfARunAndTheSwitchToEnglish) {
    auto p = open("concave-three-soils.prj");
    build(*p, true);
    // Stands in for a finished run. Without it showResults would write zeros, as
    // MissingOutputsShowZeros checks.
    pretendRun(*p);

    // Without results only the units are written.
    showResults(summary, soils, managements, *p, true, false);
    EXPECT_EQ(columnTexts(summary, 2).mid(1), (QStringList{"mm", "mm", "kg/m2", "t/ha"}));
    EXPECT_EQ(cellText(summary, 1, 1), "");
    EXPECT_EQ(cellText(soils, 1, 5), "");

    const int valueWidth = summary.columnWidth(1);
    // The last flag now says that the results hold; the one before it chooses metric units.
    showResults(summary, soils, managements, *p, true, true);
    EXPECT_EQ(columnTexts(summary, 1).mid(1), (QStringList{"925.40", "42.75", "0.832", "6.875"}));
    // New values keep the sizes the grids were set up with.
    EXPECT_EQ(summary.columnWidth(1), valueWidth);
    EXPECT_EQ(soils.rowHeight(0), kHeaderRowHeight);
    EXPECT_EQ(soils.columnWidth(ht::kNameColumn), kSegmentColumnWidths[ht::kNameColumn]);
    // The detachment and deposition lengths add up to the segment's: 30.0 + 20.0 = 50.0 here, and
    // 60.0 + 10.0 = 70.0 for the first management.
    EXPECT_EQ(rowTexts(soils, 2).mid(4), (QStringList{"50.0", "2.00", "30.0", "3.00", "20.0"}));
    EXPECT_EQ(rowTexts(managements, 1).mid(4), (QStringList{"70.0", "3.50", "60.0", "3.00", "10.0"}));
    keepPicture(soils, "soil-grid-metric");
    keepPicture(summary, "summary-grid");

    // Use Metric Units switched off: results, then lengths and headers.
    showResults(summary, soils, managements, *p, false, true);
    refreshSegmentLengths(soils, managements, *p, false);
    EXPECT_EQ(columnTexts(summary, 2).mid(1), (QStringList{"in", "in", "ton/A", "ton/A"}));
    // 925.4 / 25.4 = 36.43 inches.
    EXPECT_EQ(cellText(summary, 1, 1), "36.43");  // 925.4 mm
    EXPECT_EQ(rowTexts(soils, 1).mid(4), (QStringList{"98.4", "2.23", "98.4", "0.00", "0.0"}));
    // 40.0 m is 131.2 ft. The deposition of 1.00 t/ha becomes 0.45, which is short tons per acre;
    // metric tons would give 0.40.
    EXPECT_EQ(rowTexts(soils, 3).mid(4), (QStringList{"131.2", "0.00", "0.0", "0.45", "131.2"}));
    for (HillslopeSegmentGrid* grid : {&soils, &managements})
        EXPECT_EQ(rowTexts(*grid, 0).mid(4),
                  (QStringList{"Segment Length (ft)", "Average Detachment (t/acre)", "Detachment Length (ft)",
                               "Average Deposition (t/acre)", "Deposition Length (ft)"}));
    EXPECT_EQ(cellText(managements, 2, 4), "164.0");
    keepPicture(soils, "soil-grid-english");

    refreshSegmentLengths(soils, managements, *p, true);
    EXPECT_EQ(cellText(soils, 0, 5), "Average Detachment (t/ha)");
    EXPECT_EQ(cellText(soils, 1, 4), "30.0");
}

TEST_F(HillslopeGrids, MissingOutputsShowZeros) {
    auto p = open("concave-three-soils.prj");
    build(*p, true);
    showResults(summary, soils, managements, *p, true, true);
    // The zeros keep the decimals of real values: two for precipitation and runoff, three for soil
    // loss and sediment yield.
    EXPECT_EQ(columnTexts(summary, 1).mid(1), (QStringList{"0.00", "0.00", "0.000", "0.000"}));
    EXPECT_EQ(rowTexts(soils, 1).mid(4), (QStringList{"30.0", "0.00", "0.0", "0.00", "0.0"}));
}

TEST_F(HillslopeGrids, RemovingTheLastSegmentEmptiesItsRow) {
    auto p = open("concave-three-soils.prj");
    build(*p, true);
    pretendRun(*p);
    showResults(summary, soils, managements, *p, true, true);
    // Makes sure the row holds a result first, or finding it empty afterwards would prove nothing.
    ASSERT_EQ(cellText(soils, 3, 7), "1.00");

    // Joins the third section to the second, whose length becomes 50.0 + 40.0 = 90.0.
    ASSERT_TRUE(p->removeSoilBreak(2));
    // This is the one refill after the removal, so it has to empty the result columns of the
    // unused row as well as the name. The row number and the icon stay.
    fillSoilNames(soils, *p, true);
    EXPECT_EQ(rowTexts(soils, 3), (QStringList{"3", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(cellText(soils, 2, 2), "fenwick_loam_over_till");
    EXPECT_EQ(cellText(soils, 2, 4), "90.0");  // the removed length went to its neighbour
    EXPECT_TRUE(hasIcon(soils, 3, 3));
}

TEST_F(HillslopeGrids, MoreThanTenSegmentsShowTen) {
    std::vector<std::pair<std::string, float>> sections(11, {"harrowfield_silt_loam.sol", 10.0f});
    // The eleventh section gets another name, so that it would show if it were written over row
    // 10. The eleven lengths of 10 m make up the slope's 110.
    sections[10].first = "fenwick_loam_over_till.sol";
    auto p = write("eleven-soils", "concave.slp", 110, sections, {{"wheat-fallow-residue.rot", 110.0f}});
    ASSERT_EQ(p->soilSectionCount(), 11);
    build(*p, false);
    EXPECT_EQ(soils.model()->rowCount(), 11);
    EXPECT_EQ(cellText(soils, 10, 2), "harrowfield_silt_loam");
    EXPECT_EQ(cellText(soils, 10, 4), "32.8");
    // These two walk the sections as well and must also stop at the tenth, without adding a row.
    showResults(summary, soils, managements, *p, false, true);
    refreshSegmentLengths(soils, managements, *p, false);
    EXPECT_EQ(soils.model()->rowCount(), 11);
}

TEST_F(HillslopeGrids, ManagementInASubfolderOfTheManagementsFolder) {
    auto p = open("concave-three-soils.prj");
    const std::string corn = install + "/data/managements/corn";
    fs::create_directories(corn);
    fs::copy_file(install + "/data/managements/corn-soybean-contour.rot", corn + "/abc.rot");
    // Sections count from 1 here, so the file goes to the second management, shown in row 2 as its
    // subfolder, a slash and blank, and the name without its extension.
    ASSERT_TRUE(p->setManagementFile(corn + "/abc.rot", 2));
    build(*p, true);
    EXPECT_EQ(cellText(managements, 2, 2), "corn/ abc");
    keepPicture(managements, "management-grid");
}

}  // namespace
