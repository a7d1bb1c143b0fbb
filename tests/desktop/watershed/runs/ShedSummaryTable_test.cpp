// The Watershed Summary grid's cells on the sample watershed: its sections,
// headers and units, the fields of a watershed with a pivot, the column widths.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>

#include "tests/desktop/watershed/SidePanelTestSupport.h"
#include "desktop/watershed/runs/CShedOutput.h"
#include "desktop/watershed/runs/ShedSummaryModel.h"
#include "desktop/watershed/runs/ShedSummaryTable.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

// Builds the summary's rows from the fixture's net and compares chosen cells with literal text.
// withoutPivots changes that shared net, so later builds in the same test see no pivots either.
// The tests of the full network call it before their first build or window, while the pivot test
// goes straight to ShedSummaryTable::build. The last test opens a real CShedOutput and checks that
// its grid, model and title agree with the table's static functions.
class ShedSummaryTableTest : public side_panel_testing::SampleWatershedTest {
protected:
    // Takes the first pivot from the list until none is left, fetching the front anew each time
    // because every removal changes the list. The removal stays in net after the rows are
    // returned.
    std::vector<ShedSummaryRow> withoutPivots(bool metric) {
        while (!net->pivots().empty()) net->removePivot(net->pivots().front().get());
        return ShedSummaryTable::build(*net, metric);
    }
};

TEST_F(ShedSummaryTableTest, SectionsFollowEachOtherWithTheirHeadersAndRowNumbers) {
    ASSERT_EQ(net->hillslopeCount(), 3);
    ASSERT_EQ(net->channelCount(), 2);
    ASSERT_EQ(net->impoundmentCount(), 1);
    const auto rows = withoutPivots(true);
    // The filled rows end at 14, yet 21 come back, as they do for the single field of the pivot
    // test: the grid is padded with empty rows.
    ASSERT_EQ(rows.size(), 21u);
    std::vector<size_t> headers;
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].header) headers.push_back(r);
    // Each header sits two rows past the last element above it, which leaves one row between
    // sections. With three hillslopes in rows 5 to 7 the next header is 9, and with two channels
    // in 10 and 11 it is 13. The counts asserted above hold these positions in place.
    EXPECT_EQ(headers, (std::vector<size_t>{1, 4, 9, 13}));
    EXPECT_EQ(rows[1].cells[1], "Contributing Area (ha)");
    EXPECT_EQ(rows[1].cells[2], "Discharge Vol (m^3/yr)");
    EXPECT_EQ(rows[1].cells[6], "Precip vol in Contributing Area (m^3/yr)");
    EXPECT_EQ(rows[4].cells[3], "Soil Loss (kg/yr)");
    EXPECT_EQ(rows[4].cells[8], "Width (m)");
    EXPECT_EQ(rows[5].cells[1], "H1-uniform-corn-soybean_H1");
    EXPECT_EQ(rows[5].cells[7], "60.96");
    EXPECT_EQ(rows[5].cells[8], "200.00");
    EXPECT_EQ(rows[5].cells[6], "1.22");  // 60.96 x 200 m in hectares
    EXPECT_EQ(rows[9].cells[1], "Channels");
    EXPECT_EQ(rows[10].cells[1], "C1-ERODED");
    EXPECT_EQ(rows[10].cells[4], "200.00");
    EXPECT_EQ(rows[13].cells[1], "Impoundments");
    EXPECT_EQ(rows[14].cells[1], "I1-FPOND1");
    EXPECT_EQ(rows[14].cells[2], "0.0");
    EXPECT_EQ(rows[0].cells[0], "");
    EXPECT_EQ(rows[20].cells[0], "20");
    EXPECT_EQ(rows[20].cells[1], "");
}

TEST_F(ShedSummaryTableTest, EnglishUnitsAndASingleStormChangeTheHeaders) {
    net->setClimateFile(install + "/data/climates/fernhall_storm_in.cli");
    ASSERT_TRUE(net->getClimate());
    // A mode other than 1 is what brings the single storm headers and drops the "/yr" from the
    // units, so the test means nothing without it.
    ASSERT_NE(net->getClimate()->getSimulationMode(), 1);
    const auto metric = withoutPivots(true);
    EXPECT_EQ(metric[1].cells[6], "Single Storm Precip (mm)");
    EXPECT_EQ(metric[1].cells[2], "Discharge Vol (m^3)");
    EXPECT_EQ(metric[9].cells[3], "Sediment Yield (tonne)");
    // Built directly, since the call above has already taken the pivots out of net.
    const auto english = ShedSummaryTable::build(*net, false);
    EXPECT_EQ(english[1].cells[1], "Contributing Area (A)");
    EXPECT_EQ(english[1].cells[6], "Single Storm Precip (in)");
    EXPECT_EQ(english[4].cells[3], "Soil Loss (ton)");
    EXPECT_EQ(english[5].cells[7], "200.00");  // 60.96 m in feet
    // 1.2192 ha x 2.471 = 3.01.
    EXPECT_EQ(english[5].cells[6], "3.01");    // acres
    // The precipitation of a single storm is the first hillslope's.
    EXPECT_EQ(english[2].cells[6], "0.0");
}

TEST_F(ShedSummaryTableTest, AWatershedWithAPivotShowsTheFieldsThatRanOnTheirOwnAndSaysWhy) {
    EXPECT_EQ(ShedSummaryTable::note(*net), "");
    ASSERT_TRUE(net->addPivot());
    WsHillslope& field = *net->findHillslope("H2");
    field.setRunWithWatershed(0);
    // A field run on its own holds values per unit area: runoff mm, soil loss kg/m2, sediment t/ha.
    field.readSummaryLine("2 12.5 0.25 0 3.5");
    // withoutPivots would undo the pivot just added and bring back the full network's sections.
    // With the pivot in place only H2, the field set to run on its own, gets a row.
    const auto rows = ShedSummaryTable::build(*net, true);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_TRUE(rows[1].header);
    EXPECT_EQ(rows[1].cells[1], "Hillslopes");
    EXPECT_EQ(rows[1].cells[2], "Runoff (mm/yr)");
    EXPECT_EQ(rows[1].cells[3], "Soil Loss (kg/m^2/yr)");
    EXPECT_EQ(rows[1].cells[4], "Sediment Yield (t/ha/yr)");
    EXPECT_EQ(rows[2].cells[1], "H2-" + field.fileLabel());
    // The cells come from the summary line read above: 12.5 with one decimal, 0.25 with three, and
    // 3.5 with two. The 0 before 3.5 is passed over, so column 4 holds the sediment.
    EXPECT_EQ(rows[2].cells[2], "12.5");
    EXPECT_EQ(rows[2].cells[3], "0.250");
    EXPECT_EQ(rows[2].cells[4], "3.50");
    // Nothing of the watershed, which did not run.
    for (size_t r = 3; r < rows.size(); ++r)
        for (size_t c = 1; c < rows[r].cells.size(); ++c) EXPECT_EQ(rows[r].cells[c], "") << r << "," << c;
    const auto english = ShedSummaryTable::build(*net, false);
    EXPECT_EQ(english[1].cells[3], "Soil Loss (ton/A/yr)");
    EXPECT_NE(ShedSummaryTable::note(*net).find("not run when it has a center pivot"), std::string::npos);
}

TEST_F(ShedSummaryTableTest, TheLastColumnTakesTheWidthBeyond960Pixels) {
    EXPECT_EQ(ShedSummaryTable::columnWidth(0, 1200), 25);
    EXPECT_EQ(ShedSummaryTable::columnWidth(3, 1200), 120);
    // The last column adds what exceeds 960 to its own 120: 120 + (1200 - 960) = 240. At exactly
    // 960 nothing is added.
    EXPECT_EQ(ShedSummaryTable::columnWidth(8, 1200), 240);
    EXPECT_EQ(ShedSummaryTable::columnWidth(8, 960), 120);
    // Called only for its effect on net; the window builds its own rows.
    withoutPivots(true);
    CShedOutput window(*net, true);
    window.resize(1200, 400);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.grid()->columnWidth(8), 240);
    EXPECT_EQ(window.model().rowCount(), 21);
    EXPECT_TRUE(window.model().isHeaderRow(9));
    EXPECT_EQ(window.grid()->rowHeight(9), CShedOutput::kHeaderRowHeight);
    EXPECT_EQ(window.windowTitle().toStdString(), ShedSummaryTable::title(*net));
    // 34 is the length of the expected text, so whatever follows the project's name is left out of
    // the comparison.
    EXPECT_EQ(window.windowTitle().left(34), "Watershed Summary - fernhall-creek");
    desktop_testing::grabToDir(window, "watershed-summary");
}

}  // namespace
