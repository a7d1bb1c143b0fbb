// The rotation editor's rows without the window: the grid check's messages,
// the row commands' refusals and positions, and the copy buffer.

#include <gtest/gtest.h>

#include <map>

#include "desktop/management/rotation/RotationGridCheck.h"
#include "desktop/management/rotation/RotationRowRules.h"
#include "desktop/management/rotation/RotationRowTable.h"
#include "desktop/management/rotation/RotationSaving.h"
#include "engine/inputs/RotationEvent.h"
#include "platform/core/Reporter.h"

namespace {

using rotation_rows::checkGridDates;
using rotation_rows::parseRowDate;

// Rows 1 (initial conditions) to count-1, each dated in year = its index.
RotationRowTable rotationEditorRowsTableOf(int count) {
    RotationRowTable t;
    t.setRowCount(count);
    for (int i = 0; i < count; ++i) {
        t.row(i).year = i == 0 ? 1 : i;
        // Row 0 gets type 18 and the others type 0. Month and day keep their defaults, so tests on
        // these tables compare years, types and counts.
        t.row(i).type = i == 0 ? 18 : 0;
    }
    return t;
}

// The builder gives each row below the first its own year, so the list of years tells which row
// went where after a command.
std::vector<int> yearsOf(const RotationRowTable& t) {
    std::vector<int> years;
    for (const auto& row : t.used()) years.push_back(row.year);
    return years;
}

TEST(RotationGridCheck, DatesReadAsRotationYears) {
    struct Case {
        const char* text;
        bool valid;
        int month, day, year;
    };
    // A four-digit year shrinks to a rotation year: 2003 gives 3 and 1995 gives 95, while 1000
    // stays as it is and 1001 is refused. Month 13, day 32 and year 0 are refused as well.
    for (const Case& c : {Case{"5/1/2003", true, 5, 1, 3}, Case{"5/1/1995", true, 5, 1, 95},
                          Case{"12/31/1000", true, 12, 31, 1000}, Case{"13/1/2", false, 0, 0, 0},
                          Case{"1/32/2", false, 0, 0, 0}, Case{"1/1/0", false, 0, 0, 0},
                          Case{"1/1/1001", false, 0, 0, 0}, Case{"May 1", false, 0, 0, 0},
                          // Typed forms beyond plain digits read as a scanf of "%d/%d/%d" reads them.
                          Case{"05/01/03", true, 5, 1, 3}, Case{" 5/1/3", true, 5, 1, 3},
                          Case{"5/ 1/3", true, 5, 1, 3}, Case{"+5/1/3", true, 5, 1, 3},
                          Case{"5/1/3 and more", true, 5, 1, 3}, Case{"5/1/", false, 0, 0, 0},
                          Case{"5-1-3", false, 0, 0, 0}, Case{"", false, 0, 0, 0}}) {
        const auto date = parseRowDate(c.text);
        ASSERT_EQ(date.has_value(), c.valid) << c.text;
        // The zeros in the refused cases are fillers. Leaving here keeps them out of the
        // comparisons and avoids reading an empty optional.
        if (!date) continue;
        EXPECT_EQ(date->month, c.month) << c.text;
        EXPECT_EQ(date->day, c.day) << c.text;
        EXPECT_EQ(date->year, c.year) << c.text;
    }
}

TEST(RotationGridCheck, WrittenDatesReadBack) {
    EXPECT_EQ(rotation_rows::dateText(12, 31, 1000), "12/31/1000");
    EXPECT_EQ(rotation_rows::dateText(1, 1, 1), "1/1/1");
    const auto date = parseRowDate(rotation_rows::dateText(4, 15, 7));
    ASSERT_TRUE(date);
    // Packs the three parts into one number so that a single check covers them: 4 * 10000 + 15 *
    // 100 + 7 = 41507.
    EXPECT_EQ(date->month * 10000 + date->day * 100 + date->year, 41507);
}

TEST(RotationRowTexts, CommentsAreTheRowsValuesAsTheGridShowsThem) {
    using namespace crop_event;
    // The first value goes into depth, row width and first fraction alike, so one helper serves a
    // type whichever of these its text shows. Kind 2, the default, reads as Sec and kind 1 as Pri.
    const auto row = [](int type, float first, float second = 0, int kind = 2) {
        manEditOperation r;
        r.type = type;
        r.tillageDepth = first;
        r.rowWidth = first;
        r.firstFraction = first;
        r.secondFraction = second;
        r.tillageKind = kind;
        return r;
    };
    struct Case {
        manEditOperation row;
        const char* text;
    };
    // Values are shown times 100: a depth of 0.15 gives 15.00 cm and a share of 0.25 gives 25.00%.
    // Cut and graze shares carry two decimals, burning and residue shares none. An annual harvest
    // has no text.
    for (const Case& c : {Case{row(Tillage, 0.15f, 0, 1), "Depth: 15.00 cm; Type: Pri"},
                          Case{row(Tillage, 0.05f), "Depth: 5.00 cm; Type: Sec"},
                          Case{row(PlantAnnual, 0.75f), "Row Width: 75.00 cm"},
                          Case{row(Burning, 1, 1), "Standing Lost: 100%; Flat Lost: 100%"},
                          Case{row(CutPerennialLeave, 0.25f), "Cut Amount: 25.00%"},
                          Case{row(CutAnnual, 1), "Cut Amount: 100.00%"},
                          Case{row(GrazePerennial, 0.5f), "Graze Amount: 50.00%"},
                          Case{row(ResidueRemovalFrac, 0.3f, 0.6f), "Standing Removed: 30%; Flat Removed: 60%"},
                          Case{row(HarvestAnnual, 1), ""}}) {
        EXPECT_EQ(rotation_rows::describeRow(c.row, true, true), c.text) << c.text;
    }
    // A chosen removal record shows its shares to one decimal.
    EXPECT_EQ(rotation_rows::removalSharesText(row(ResidueRemovalFrac, 0.3f, 0.6f)),
              "Standing Removed: 30.0%; Flat Removed: 60.0%");
    EXPECT_EQ(rotation_rows::describeRow(row(Tillage, 0.15f), false, true), "");
}

TEST(RotationGridCheck, MessagesNameTheGridRow) {
    // The map goes from (grid row, column) to text, column 1 being the date and column 2 the
    // operation. Pairs left out read as blank. The row count is compared just for the cases that
    // pass.
    struct Case {
        std::map<std::pair<int, int>, std::string> cells;
        bool passes;
        std::string caption, text;
        int rowCount;
    };
    const std::vector<Case> cases{
        {{{{2, 1}, "4/1/1"}, {{2, 2}, "Tillage"}, {{3, 2}, "Tillage"}}, false, "Error Data", "Date missing on row 3", 3},
        {{{{2, 1}, "4/1/1"}}, false, "Error Data", "Operation missing on row 2", 1},
        {{{{2, 1}, "13/1/2"}, {{2, 2}, "Tillage"}, {{3, 1}, "4/1/2"}, {{3, 2}, "Tillage"}},
         false, "Management schedule not correct", "Error in Row: 2, date not valid", 3},
        // An empty grid row ends the rotation: the rows below it are dropped.
        {{{{2, 1}, "4/1/1"}, {{2, 2}, "Tillage"}, {{4, 1}, "5/1/1"}, {{4, 2}, "Tillage"}}, true, "", "", 2},
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;
        // Five rows go in, and a passing check cuts the table down to what the grid holds. In the
        // last case grid row 3 is blank, so the initial conditions and grid row 2 remain, which
        // makes 2.
        RotationRowTable t = rotationEditorRowsTableOf(5);
        const auto cell = [&](int r, int col) {
            auto it = c.cells.find({r, col});
            return it == c.cells.end() ? std::string() : it->second;
        };
        // The check reads the cells through this callback, so it needs no grid widget. The
        // operation is passed as present or absent, not as text.
        const auto read = [&](int r) { return rotation_rows::GridRowCells{cell(r, 1), !cell(r, 2).empty()}; };
        EXPECT_EQ(checkGridDates(read, 500, t), c.passes) << c.text;
        if (c.passes) {
            EXPECT_TRUE(rec.empty());
            EXPECT_EQ(t.rowCount(), c.rowCount);
            // Table rows count from 0 and grid rows from 1, so row(1) is grid row 2 and its month
            // comes from 4/1/1.
            EXPECT_EQ(t.row(1).month, 4);
            continue;
        }
        ASSERT_EQ(rec.errors().size(), 1u) << c.text;
        EXPECT_EQ(rec.errors()[0].caption, c.caption);
        EXPECT_EQ(rec.errors()[0].text, c.text);
    }
}

TEST(RotationRowTable, InitialConditionsRowRefusesEveryCommand) {
    trov::RecordingReporter rec;
    RotationRowTable t = rotationEditorRowsTableOf(1);
    // The copy buffer is shared and not part of the table. It gets one row first, so the paste
    // below is refused for its position and not for want of rows.
    rotationCopyBuffer().assign(1, manEditOperation{});
    EXPECT_FALSE(t.deleteRows(1, 1));
    EXPECT_FALSE(t.insertRow(1));
    EXPECT_FALSE(t.paste(1));
    EXPECT_FALSE(RotationRowTable::mayChangeYear(1));
    EXPECT_FALSE(t.copy(1, 1));
    // After the refusals the row put in above is gone, so a later paste cannot bring in stale
    // rows.
    EXPECT_TRUE(rotationCopyBuffer().empty());
    EXPECT_EQ(t.rowCount(), 1);
    const auto errors = rec.errors();
    // One message per refused call, in call order: delete, insert, paste, change year, copy. Index
    // 2 is therefore the paste and index 3 the year change.
    ASSERT_EQ(errors.size(), 5u);
    for (const auto& e : errors) EXPECT_EQ(e.text, "Initial conditions must always be on 1/1/1");
    EXPECT_EQ(errors[0].caption, "Can't delete initial conditions row");
    EXPECT_EQ(errors[2].caption, "Initial Date");
    EXPECT_EQ(errors[3].caption, "Initial Date");
}

TEST(RotationRowTable, RowCommandsKeepOrderAndPositions) {
    trov::RecordingReporter rec;
    RotationRowTable t = rotationEditorRowsTableOf(5);  // years 1 1 2 3 4
    EXPECT_TRUE(t.insertRow(3));      // duplicates grid row 3 above itself
    EXPECT_EQ(yearsOf(t), (std::vector<int>{1, 1, 2, 2, 3, 4}));
    EXPECT_FALSE(t.insertRow(8));  // below the last row: nothing
    EXPECT_TRUE(t.copy(2, 3));
    EXPECT_TRUE(t.paste(3));  // after grid row 3
    EXPECT_EQ(yearsOf(t), (std::vector<int>{1, 1, 2, 1, 2, 2, 3, 4}));
    // 8 rows plus the 2 copied make 10, so the first appended row has index 8 and year 1.
    EXPECT_TRUE(t.paste(50));  // below the last row: appended, the buffer stays
    EXPECT_EQ(t.rowCount(), 10);
    EXPECT_EQ(t.row(8).year, 1);
    // Takes out years 1, 2 and 1 at grid rows 2 to 4. They replace the two copied rows in the
    // buffer, whose size goes from 2 to 3.
    EXPECT_TRUE(t.cut(2, 4));
    EXPECT_EQ(yearsOf(t), (std::vector<int>{1, 2, 2, 3, 4, 1, 2}));
    EXPECT_EQ(rotationCopyBuffer().size(), 3u);
    // Grid rows 2 and 3 both hold year 2, and 2 + 5 = 7. The rows are not sorted again, so 7
    // stands before 3.
    t.shiftYears(2, 3, 5);
    EXPECT_EQ(yearsOf(t), (std::vector<int>{1, 7, 7, 3, 4, 1, 2}));
    EXPECT_TRUE(rec.empty());
}

TEST(RotationRowTable, CapacityIsShownAndChangesNothing) {
    trov::RecordingReporter rec;
    RotationRowTable t = rotationEditorRowsTableOf(999);
    // 999 + 2 would make 1001, so the paste is refused whole and not trimmed to the one row that
    // still fits. The single insert then reaches exactly 1000, which is allowed.
    ASSERT_TRUE(t.copy(2, 3));
    EXPECT_FALSE(t.paste(2));
    EXPECT_EQ(t.rowCount(), 999);
    EXPECT_TRUE(rec.hasError("Maximum is 1000 operations", "Can't insert - too many operations "));
    EXPECT_TRUE(t.insertRow(2));
    EXPECT_EQ(t.rowCount(), 1000);
}

TEST(RotationSaving, SelectedRowsBecomeTheirEventPositions) {
    RotationRowTable t = rotationEditorRowsTableOf(6);
    t.row(2).type = kNoOperationRow;  // makes no event
    // Arguments are table indexes and results are event positions, both from 0. Indexes 0 and 2
    // make no event, so index 1 is event 0 and indexes 3, 4 and 5 are events 1, 2 and 3.
    EXPECT_EQ(rotation_saving::eventRange(t.used(), 1, 1), (std::pair{0, 0}));
    EXPECT_EQ(rotation_saving::eventRange(t.used(), 3, 5), (std::pair{1, 3}));
    EXPECT_EQ(rotation_saving::eventRange(t.used(), 0, 5), (std::pair{0, 3}));
}

}  // namespace
