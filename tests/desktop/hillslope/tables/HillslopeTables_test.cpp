/*
 * Checks the texts the hillslope tables show, and the steps around editing a segment's soil or
 * management. The plain TEST cases pass literal values to the formatting functions and need no
 * project. The fixture cases open a sample project, and those about results read the loss summary
 * before they ask for rows. The edit cases work as a pair of calls: the begin step picks a segment
 * by index, and the finish step takes how the dialog ended and returns the two flags refillNames
 * and markChanged.
 */
#include <gtest/gtest.h>

#include "tests/desktop/hillslope/HillslopeTablesSupport.h"
#include "desktop/hillslope/tables/HillslopeSegmentEdit.h"
#include "desktop/hillslope/tables/HillslopeTables.h"
#include "engine/inputs/Climate.h"
#include "engine/inputs/Soil.h"

namespace {

using namespace hillslope_tables;

// Has its own suite name because googletest does not let TEST and TEST_F share one.
class HillslopeTableRows : public tables_testing::TablesTest {};

TEST(HillslopeTables, SummaryTitlesFollowTheClimateModeAndYears) {
    const std::array<QString, 5> annual{"10 Year Simulation", "Average Annual Precipitation", "Average Annual Runoff",
                                        "Average Annual Soil Loss", "Average Annual Sediment Yield"};
    // The arguments are climate mode, climate years and simulation years. The smaller year count
    // goes into the title: 30 and 10 give "10 Year", while 2 and 6 give "2 Year".
    EXPECT_EQ(summaryTitles(1, 30, 10), annual);
    // A climate shorter than the simulation limits the years.
    EXPECT_EQ(summaryTitles(1, 2, 6)[0], "2 Year Simulation");
    const std::array<QString, 5> storm{"Single Storm Simulation", "Single Storm Precipitation", "Single Storm Runoff",
                                       "Single Storm Soil Loss", "Single Storm Sediment Yield"};
    EXPECT_EQ(summaryTitles(2, 1, 1), storm);
    // Mode 2 ignores both year counts, so 30 and 10 give the same titles as 1 and 1.
    EXPECT_EQ(summaryTitles(2, 30, 10), storm);
}

TEST(HillslopeTables, SummaryUnitsAtSetUpKeepTheirBlanks) {
    // The units at set-up are not the same strings as the later ones: both "mm" entries carry two
    // trailing blanks and the first "ton/A" carries one. Trimming them, or sharing one list
    // between the two functions, would fail here.
    EXPECT_EQ(summaryUnitsAtSetup(true), (std::array<QString, 4>{"mm  ", "mm  ", "kg/m2", "t/ha"}));
    EXPECT_EQ(summaryUnitsAtSetup(false), (std::array<QString, 4>{"in", "in", "ton/A ", "ton/A"}));
    EXPECT_EQ(summaryUnits(true), (std::array<QString, 4>{"mm", "mm", "kg/m2", "t/ha"}));
    EXPECT_EQ(summaryUnits(false), (std::array<QString, 4>{"in", "in", "ton/A", "ton/A"}));
}

TEST(HillslopeTables, SegmentNamesShowTheSubfolderBelowTheDataFolder) {
    const std::string folder = "/inst/data/managements";
    struct Case {
        std::string file;
        const char* shown;
    };
    // Below the data folder the extension goes and a blank follows each separator, whichever slash
    // is used. Outside that folder only the bare file name is shown. The prefix has to end at a
    // separator, so "managements-old" does not count as "managements".
    const Case cases[] = {
        {folder + "/abc.rot", "abc"},
        {folder + "/corn/abc.rot", "corn/ abc"},
        {folder + "/corn/late/abc.rot", "corn/ late/ abc"},
        {folder + "\\corn\\abc.rot", "corn\\ abc"},  // as a project file may name it
        {"/elsewhere/corn/abc.rot", "abc"},
        {"/inst/data/managements-old/abc.rot", "abc"},  // a folder that only begins alike
    };
    for (const Case& c : cases) EXPECT_EQ(segmentName(folder, c.file), c.shown) << c.file;
}

TEST(HillslopeTables, SegmentHeadersAtSetUpAndAfterAUnitsSwitch) {
    // The headers at set-up are metric, and the two kinds word them differently: "Avg Detachment"
    // for soils, "Avg. Detachment" for managements.
    const auto soils = segmentHeadersAtSetup(SegmentKind::Soil);
    EXPECT_EQ(soils[2], "Soil Name");
    EXPECT_EQ(soils[5], "Avg Detachment (t/ha)");
    EXPECT_EQ(soils[7], "Average Deposition (t/ha)");
    const auto managements = segmentHeadersAtSetup(SegmentKind::Management);
    EXPECT_EQ(managements[2], "Management");
    EXPECT_EQ(managements[5], "Avg. Detachment (t/ha)");
    EXPECT_EQ(managements[7], "Avg. Deposition (t/ha)");
    // Columns 0, 1 and 3 have no header text for either kind, and the three length columns read
    // the same for both.
    for (const auto& headers : {soils, managements}) {
        EXPECT_TRUE(headers[0].isEmpty() && headers[1].isEmpty() && headers[3].isEmpty());
        EXPECT_EQ(headers[4], "Segment Length (m)");
        EXPECT_EQ(headers[6], "Detachment Length (m)");
        EXPECT_EQ(headers[8], "Deposition Length (m)");
    }
    // The five unit headers correspond to columns 4 to 8 of the full set, so index 1 here is
    // column 5 there. They spell out "Average" for both kinds, so the wording changes along with
    // the unit.
    EXPECT_EQ(unitHeaders(false), (std::array<QString, 5>{"Segment Length (ft)", "Average Detachment (t/acre)",
                                                           "Detachment Length (ft)", "Average Deposition (t/acre)",
                                                           "Deposition Length (ft)"}));
    EXPECT_EQ(unitHeaders(true)[1], "Average Detachment (t/ha)");
}

TEST(HillslopeTables, CommentLinesSkipEmptyLinesOfTheFirstFive) {
    // The empty second line is dropped but still counts towards the five, so "Sixth" is left out
    // although only four lines come back. The carriage return after "Third" is removed, and each
    // kept line ends in one line feed.
    const auto lines = commentLines("First\n\nThird\r\nFourth\nFifth\nSixth");
    EXPECT_EQ(lines, (std::vector<std::string>{"First\n", "Third\n", "Fourth\n", "Fifth\n"}));
    // A long line is cut, not wrapped: of 300 characters 255 stay, and the line feed is added on
    // top of them.
    const auto longLine = commentLines(QString(300, QLatin1Char('x')));
    ASSERT_EQ(longLine.size(), 1u);
    EXPECT_EQ(longLine[0], std::string(255, 'x') + "\n");
    EXPECT_TRUE(commentLines("").empty());
}

TEST_F(HillslopeTableRows, ProjectTitlesLabelsAndComments) {
    auto three = open("concave-three-soils.prj");
    // Its climate simulates 2 years, fewer than the project's 6.
    EXPECT_EQ(summaryTitles(*three)[0], "2 Year Simulation");
    EXPECT_EQ(stateLabel(*three), QStringLiteral("State: ") + QString::fromStdString(three->getClimate()->getState()));
    EXPECT_EQ(stationLabel(*three), "Station: FERNHALL RIDGE IN");
    EXPECT_EQ(summaryTitles(*open("single-storm.prj"))[0], "Single Storm Simulation");

    // The project returns the comments as one string with "\r\n" after each line, although the
    // lines go in with "\n" alone. The blank second line was already dropped by commentLines.
    three->setComments(commentLines("One\n\nThree\nFour\nFive"));
    EXPECT_EQ(three->getComments(), "One\r\nThree\r\nFour\r\nFive\r\n");
}

TEST_F(HillslopeTableRows, SegmentRowsInBothUnits) {
    auto p = open("concave-three-soils.prj");
    const auto metric = segmentNameRows(*p, SegmentKind::Soil, true);
    ASSERT_EQ(metric.size(), 3u);
    EXPECT_EQ(metric[0].name, "harrowfield_silt_loam");
    EXPECT_EQ(metric[2].name, "old_quarry_clay_loam");
    EXPECT_EQ(metric[1].length, "50.0");
    // The lengths are converted before rounding to one decimal: 30 / 0.3048 = 98.43 shows as
    // "98.4" and 50 / 0.3048 = 164.04 as "164.0".
    const auto english = segmentNameRows(*p, SegmentKind::Soil, false);
    EXPECT_EQ(english[0].length, "98.4");
    EXPECT_EQ(english[1].length, "164.0");
    EXPECT_EQ(segmentNameRows(*p, SegmentKind::Management, true)[1].name, "alfalfa-hay-grazing");
}

TEST_F(HillslopeTableRows, SegmentResultsFromThePlotOutput) {
    auto p = open("concave-three-soils.prj");
    // The outputs have to be in place before the loss summary is read. Without them the same read
    // leaves zeros, as MissingOutputsGiveZeros shows.
    pretendRun(*p);
    p->readLossSummary(true);
    struct Row {
        const char* length;
        const char* detachment;
        const char* detachmentLength;
        const char* deposition;
        const char* depositionLength;
    };
    // The ASSERT on the row count leaves only this lambda, which keeps the loop from indexing past
    // a short result while the later expectRows calls still run. The trace adds the row index to a
    // failure.
    const auto expectRows = [](const std::vector<SegmentResultRow>& rows, const std::vector<Row>& want) {
        ASSERT_EQ(rows.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].length, want[i].length);
            EXPECT_EQ(rows[i].detachment, want[i].detachment);
            EXPECT_EQ(rows[i].detachmentLength, want[i].detachmentLength);
            EXPECT_EQ(rows[i].deposition, want[i].deposition);
            EXPECT_EQ(rows[i].depositionLength, want[i].depositionLength);
        }
    };
    // 0.5 kg/m2 over the first 30 m is 5 t/ha; the middle soil detaches 0.2 over
    // 30 m and deposits 0.3 over 20 m; the last deposits 0.1 over its 40 m.
    expectRows(segmentResultRows(*p, SegmentKind::Soil, true),
               {{"30.0", "5.00", "30.0", "0.00", "0.0"},
                {"50.0", "2.00", "30.0", "3.00", "20.0"},
                {"40.0", "0.00", "0.0", "1.00", "40.0"}});
    // t/acre is t/ha x 0.44609, feet metres / 0.3048.
    expectRows(segmentResultRows(*p, SegmentKind::Soil, false),
               {{"98.4", "2.23", "98.4", "0.00", "0.0"},
                {"164.0", "0.89", "98.4", "1.34", "65.6"},
                {"131.2", "0.00", "0.0", "0.45", "131.2"}});
    // Managements split the slope at 70 m, not where the soils do, so their values are averages
    // weighted by length. The first detaches 0.5 over 30 m and 0.2 over 30 m: 21 / 60 = 0.35
    // kg/m2, or 3.50 t/ha. The second deposits 0.3 over 10 m and 0.1 over 40 m: 7 / 50 = 0.14, or
    // 1.40.
    expectRows(segmentResultRows(*p, SegmentKind::Management, true),
               {{"70.0", "3.50", "60.0", "3.00", "10.0"}, {"50.0", "0.00", "0.0", "1.40", "50.0"}});

    EXPECT_EQ(summaryValues(*p, true), (std::array<QString, 4>{"925.40", "42.75", "0.832", "6.875"}));
}

TEST_F(HillslopeTableRows, MissingOutputsGiveZeros) {
    auto p = open("concave-three-soils.prj");
    p->readLossSummary(true);
    // Absent outputs still give formatted zeros with the usual decimals, two for the first pair of
    // values and three for the second, not empty strings.
    EXPECT_EQ(summaryValues(*p, false), (std::array<QString, 4>{"0.00", "0.00", "0.000", "0.000"}));
    for (const SegmentResultRow& row : segmentResultRows(*p, SegmentKind::Soil, true)) {
        EXPECT_EQ(row.detachment, "0.00");
        EXPECT_EQ(row.depositionLength, "0.0");
    }
}

TEST_F(HillslopeTableRows, SoilEditorStepsTakeTheDialogsSoil) {
    auto p = open("concave-three-soils.prj");
    // The project has three soils, so index 3 is one past the end and gives null.
    EXPECT_EQ(beginSoilEdit(*p, 3), nullptr);
    ProfileBreak* segment = beginSoilEdit(*p, 1);
    ASSERT_NE(segment, nullptr);
    // Kept to compare by address: the segment must still hold this very object after each case
    // below.
    const soil* held = segment->getSoil();

    struct Case {
        const char* name;
        bool savedAs;
        bool accepted;
        bool otherSoil;
        bool refill;
        bool mark;
    };
    // The dialog's own soil object is never the segment's when it chose another file.
    const Case cases[] = {
        {"cancelled", false, false, false, false, false},
        {"cancelled after Save As", true, false, false, true, true},
        {"OK on the same soil", false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Passing the segment's own soil means that no other file was chosen. A Save As counts
        // even when the dialog is then cancelled, so it sets both flags; a plain OK only marks the
        // project as changed.
        const SegmentEditOutcome out = finishSoilEdit(*p, 1, c.savedAs, c.accepted, held);
        EXPECT_EQ(out.refillNames, c.refill);
        EXPECT_EQ(out.markChanged, c.mark);
        EXPECT_EQ(segment->getSoil(), held);
    }

    // A separate object with another path makes the finish step load that file into segment 1, so
    // the names need refilling as well.
    const soil chosen(install + "/data/soils/brackenmoor_sandy_loam.sol");
    const SegmentEditOutcome taken = finishSoilEdit(*p, 1, false, true, &chosen);
    EXPECT_TRUE(taken.refillNames && taken.markChanged);
    EXPECT_EQ(p->soilBreakAt(1)->file(), chosen.getPath());
    EXPECT_TRUE(reporter.empty());
}

TEST_F(HillslopeTableRows, SoilFileThatCannotBeReadIsReported) {
    auto p = open("concave-three-soils.prj");
    const soil* held = p->soilBreakAt(0)->getSoil();
    // Only the path is set and no such file exists, so the load in the finish step fails. The
    // segment then keeps its old soil and the names stay, yet the project is still marked as
    // changed.
    soil gone;
    gone.setPath(install + "/data/soils/removed_meanwhile.sol");
    const SegmentEditOutcome out = finishSoilEdit(*p, 0, false, true, &gone);
    EXPECT_FALSE(out.refillNames);
    EXPECT_TRUE(out.markChanged);
    EXPECT_TRUE(reporter.hasError("Error", "Could not load soil file"));
    EXPECT_EQ(p->soilBreakAt(0)->getSoil(), held);
}

TEST_F(HillslopeTableRows, ManagementEditorStepsMarkASaveAndAMovedFile) {
    auto p = open("concave-three-soils.prj");
    // Two managements cover this slope, so index 2 is out of range and there is nothing to begin.
    EXPECT_FALSE(beginManagementEdit(*p, 2));
    const auto start = beginManagementEdit(*p, 0);
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->isJson);
    EXPECT_EQ(start->fileBefore, p->managementBreakAt(0)->file());

    // Saved in place: the file is the same, the rotation in it is not.
    SegmentEditOutcome kept = finishManagementEdit(*start, true);
    EXPECT_TRUE(kept.refillNames);
    EXPECT_TRUE(kept.markChanged);
    const SegmentEditOutcome cancelled = finishManagementEdit(*start, false);
    EXPECT_FALSE(cancelled.refillNames || cancelled.markChanged);

    // The editor saved the rotation under another file.
    ASSERT_TRUE(p->setManagementFile(install + "/data/managements/brome-pasture.rot", 1));
    // The start record is reused from before the segment's file was changed. A save under a new
    // file sets the same two flags as a save in place.
    const SegmentEditOutcome moved = finishManagementEdit(*start, true);
    EXPECT_TRUE(moved.refillNames && moved.markChanged);
}

}  // namespace
