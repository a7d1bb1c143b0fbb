// The OPSBANK management editor's rows and save without the window: the row
// commands and their refusals, the contour-years check, and saving into the
// management (read back by the engine's reader).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/management/opsbank/OpsbankManagementSave.h"
#include "desktop/management/opsbank/OpsbankRowTable.h"
#include "engine/inputs/OpsbankRotation.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

OpsbankRowRecord record(const std::string& date, const std::string& operation, bool interval = false) {
    // Crop, yield and residue texts are not set here; tests that need them fill them in
    // afterwards.
    OpsbankRowRecord r;
    r.date = date;
    r.operation = operation;
    r.interval = interval;
    return r;
}

// Rows 1 to n dated in year = row, operations "op<row>"; row 3 has its interval mark.
OpsbankRowTable tableOf(int n) {
    OpsbankRowTable t;
    // The row number is in both the date and the operation, so a moved row can be recognised by
    // either. For large n the year passes 200, which the table accepts because it holds dates as
    // text.
    for (int r = 1; r <= n; ++r) t.row(r) = record("4/1/" + std::to_string(r), "op" + std::to_string(r), r == 3);
    return t;
}

// Lists the operations of rows 1 to last, so the order after a command can be compared in one go;
// an empty row gives an empty string.
std::vector<std::string> operations(const OpsbankRowTable& t, int last) {
    std::vector<std::string> out;
    for (int r = 1; r <= last; ++r) out.push_back(t.row(r).operation);
    return out;
}

TEST(OpsbankRowDates, ReadFromTheEndWithinTheirRanges) {
    struct Case {
        const char* text;
        bool valid;
        int month, day, year;
    };
    // The cases take both sides of the limits: month 12 and 13, day 31 and 32, year 200 and 201,
    // and year 0. Blanks around the parts are accepted, while a part too few, a part too many or a
    // trailing letter makes the whole date invalid.
    for (const Case& c : {Case{"4/15/1", true, 4, 15, 1}, Case{"12/31/200", true, 12, 31, 200},
                          Case{" 4/ 15 /2 ", true, 4, 15, 2}, Case{"13/1/1", false, 0, 0, 0},
                          Case{"1/32/1", false, 0, 0, 0}, Case{"1/1/0", false, 0, 0, 0},
                          Case{"1/1/201", false, 0, 0, 0}, Case{"4/15", false, 0, 0, 0},
                          Case{"x/4/15/1", false, 0, 0, 0}, Case{"4/15/1a", false, 0, 0, 0},
                          Case{"", false, 0, 0, 0}}) {
        const auto date = readOpsbankRowDate(c.text);
        // Stops the test if a valid date was not read, as the fields below would otherwise be
        // taken from an empty optional.
        ASSERT_EQ(date.has_value(), c.valid) << c.text;
        if (!date) continue;
        EXPECT_EQ(date->month, c.month) << c.text;
        EXPECT_EQ(date->day, c.day) << c.text;
        EXPECT_EQ(date->year, c.year) << c.text;
    }
}

TEST(OpsbankRowDates, ContourYearsAreCommaSeparatedWholeNumbers) {
    // Empty places before a number pass, as in ",,2", but a comma at the end does not. A blank may
    // surround a number yet does not separate two, so "1 3" is refused.
    for (const char* good : {"1,3", " 1 , 3", "2", ",,2", "0,10"}) EXPECT_TRUE(opsbank_save::contourYearsValid(good)) << good;
    for (const char* bad : {"1,3,", "1;3", "a", "-1", "1a", "1 3", "1.5"})
        EXPECT_FALSE(opsbank_save::contourYearsValid(bad)) << bad;
}

TEST(OpsbankRowTable, InsertCopyPasteDeleteAndChangeYear) {
    // The reporter is never handed to the table; being alive is enough for it to collect what is
    // reported.
    trov::RecordingReporter rec;
    OpsbankRowTable t = tableOf(5);
    // A filled row behind a gap: the first empty row is still 6, so "filled rows" means those
    // before the first gap.
    t.row(8) = record("1/1/9", "after gap");
    EXPECT_EQ(t.firstEmptyRow(), 6);

    EXPECT_TRUE(t.insertRow(3));
    // Row 3 is doubled, and op4 and op5 each move down by one.
    EXPECT_EQ(operations(t, 6), (std::vector<std::string>{"op1", "op2", "op3", "op3", "op4", "op5"}));
    EXPECT_EQ(t.row(3), t.row(4));
    EXPECT_FALSE(t.insertRow(7));  // an empty row doubles nothing

    t = tableOf(5);
    // The selection runs to row 10 but the rows end at 5, so three are copied.
    EXPECT_TRUE(t.copy(3, 10));  // the filled rows of the selection
    ASSERT_EQ(t.copyBuffer().size(), 3u);
    // Pasting goes below the given row: the copies take rows 3 to 5 and the old row 3 moves to 6,
    // which makes eight filled rows.
    EXPECT_TRUE(t.paste(2));
    EXPECT_EQ(operations(t, 8),
              (std::vector<std::string>{"op1", "op2", "op3", "op4", "op5", "op3", "op4", "op5"}));
    // Both op3 rows carry the interval mark, the pasted one in row 3 and the moved one in row 6.
    EXPECT_TRUE(t.row(3).interval);
    EXPECT_TRUE(t.row(6).interval);
    EXPECT_FALSE(t.copy(9, 12));  // from an empty row: the buffer stays
    EXPECT_EQ(t.copyBuffer().size(), 3u);
    EXPECT_TRUE(t.paste(20));  // below the filled rows: written from row 21 on
    EXPECT_EQ(t.row(21).operation, "op3");
    // The rows pasted at 21 lie behind a gap, so the first empty row stays 9.
    EXPECT_EQ(t.firstEmptyRow(), 9);

    // Takes out op2 and the pasted op3 and op4, so everything below moves up by three; the row at
    // 21 is now at 18.
    EXPECT_TRUE(t.deleteRows(2, 4));
    EXPECT_EQ(operations(t, 5), (std::vector<std::string>{"op1", "op5", "op3", "op4", "op5"}));
    EXPECT_EQ(t.row(18).operation, "op3");  // the rows below a gap move up as well
    EXPECT_EQ(t.firstEmptyRow(), 6);
    EXPECT_FALSE(t.row(OpsbankRowTable::kDataRows).filled());

    t = tableOf(3);
    t.row(2).date = "4/15/2";
    t.row(3).date = "not a date";
    // The last argument is added to each year: 1 becomes 4 and 2 becomes 5. A date that cannot be
    // read is left as it is and does not make the call fail.
    EXPECT_TRUE(t.changeYear(1, 3, 3));
    EXPECT_EQ(t.row(1).date, "4/1/4");
    EXPECT_EQ(t.row(2).date, "4/15/5");
    EXPECT_EQ(t.row(3).date, "not a date");
    // Covers the whole test: the refused insertRow and copy above return false without a report.
    EXPECT_TRUE(rec.empty());
}

TEST(OpsbankRowTable, InsertedManagementMovesTheRowsBelowDown) {
    trov::RecordingReporter rec;
    OpsbankRowTable t = tableOf(5);
    const std::vector<OpsbankRowRecord> other{record("5/1/1", "new1"), record("6/1/1", "new2")};

    // The first argument is the top of the selection. Starting at row 1 is refused even though the
    // second argument points to row 3.
    EXPECT_FALSE(t.insertRows(1, 3, other));
    EXPECT_TRUE(rec.hasError("Initial Date",
                             "Initial conditions must always be on 1/1/1, can't insert lines before this entry"));
    EXPECT_EQ(operations(t, 5), operations(tableOf(5), 5));

    EXPECT_TRUE(t.insertRows(2, 3, other));
    // The new rows go in at row 3, the end of the selection, and op3 moves from row 3 to row 5.
    EXPECT_EQ(operations(t, 7), (std::vector<std::string>{"op1", "op2", "new1", "new2", "op3", "op4", "op5"}));
    EXPECT_TRUE(t.row(5).interval);  // op3 kept its mark

    // A selection below the filled rows adds the rows at the first empty one.
    t = tableOf(5);
    EXPECT_TRUE(t.insertRows(2, 40, other));
    EXPECT_EQ(operations(t, 7), (std::vector<std::string>{"op1", "op2", "op3", "op4", "op5", "new1", "new2"}));
}

TEST(OpsbankRowTable, RowsThatWouldNotFitAreRefused) {
    trov::RecordingReporter rec;
    // Leaves exactly one free row, so two rows are too many and one still fits.
    const int full = OpsbankRowTable::kDataRows - 1;
    OpsbankRowTable t = tableOf(full);
    const OpsbankRowTable before = t;
    EXPECT_FALSE(t.insertRows(2, 2, {record("5/1/1", "a"), record("6/1/1", "b")}));
    // Copying reports nothing, so the two errors counted below come from insertRows and paste.
    ASSERT_TRUE(t.copy(2, 3));
    EXPECT_FALSE(t.paste(2));
    EXPECT_EQ(rec.errors().size(), 2u);
    EXPECT_EQ(rec.errors()[0].caption, "Too many rows");
    // A refused command must not have moved part of the rows before it gave up, so every row is
    // compared.
    for (int r = 1; r <= OpsbankRowTable::kDataRows; ++r) ASSERT_EQ(t.row(r), before.row(r)) << r;
    EXPECT_TRUE(t.insertRow(2));  // one more still fits
    // With no empty row left, the result is one past the last data row. It must not be used as a
    // row number without a check.
    EXPECT_EQ(t.firstEmptyRow(), OpsbankRowTable::kDataRows + 1);
    EXPECT_FALSE(t.insertRow(2));
}

// Works on a copy of the fixture file in a temporary folder. tmp_ is declared before file_ because
// members are initialised in that order and file_ is built from it.
class OpsbankSave : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(TROV_FIXTURES_DIR "/mgt/corn_two_managements.mgt", file_);
    }
    testing_support::TempDir tmp_;
    std::string file_ = (tmp_ / "corn.mgt").string();
    trov::RecordingReporter rec_;
    // In order: the contouring choice, the management name and the contour years. The blanks
    // around the years test the trimming.
    OpsbankEditorValues values_{"b. absolute row grade 1 percent", "Corn, edited", " 1, 3 "};
};

TEST_F(OpsbankSave, FilledRowsBeforeTheFirstGapAreWrittenAndReadBack) {
    OpsbankRotation management(file_);
    OpsbankRowTable t = tableOf(5);
    t.row(2).crop = "Corn, grain, seed";
    t.row(2).yield = "112.0";
    t.row(2).yieldUnit = "bu/ac";
    t.row(4).residue = "Corn stalks";
    t.row(4).residueAmount = "250.000000";
    // Lies behind the gap at rows 6 and 7, so the saved file has five events, not six.
    t.row(8) = record("1/1/9", "after gap");
    const std::string saved = (tmp_ / "saved.mgt").string();

    ASSERT_TRUE(opsbank_save::saveManagement(management, t, values_, saved));
    EXPECT_TRUE(rec_.empty());
    // A successful save also moves the management to the new path.
    EXPECT_EQ(management.getPath(), saved);
    const OpsbankRotation back(saved);
    ASSERT_EQ(back.getEventCount(), 5);
    EXPECT_EQ(back.getManagementName(), "Corn, edited");
    EXPECT_EQ(back.getContours(), "b. absolute row grade 1 percent");
    // Only the outer blanks of " 1, 3 " are removed; the one after the comma stays.
    EXPECT_EQ(back.getContourYears(), "1, 3");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(back.getDateMdy(i), t.row(i + 1).date);
        EXPECT_EQ(back.getOperationName(i), t.row(i + 1).operation);
        EXPECT_EQ(back.getDetailFlag(i), t.row(i + 1).interval);
    }
    EXPECT_EQ(back.getCropName(1), "Corn, grain, seed");
    EXPECT_EQ(back.getYieldText(1), "112.0");
    EXPECT_EQ(back.getYieldUnit(1), "bu/ac");
    // The test sets only the crop texts of row 2 and the residue texts of row 4, never the flags;
    // the saved events have them all the same.
    EXPECT_TRUE(back.getEvent(1)->beginGrowth);
    EXPECT_EQ(back.getResidueName(3), "Corn stalks");
    EXPECT_EQ(back.getResidueAmountText(3), "250.000000");
    EXPECT_TRUE(back.getEvent(3)->addResidue);
    EXPECT_FALSE(back.getEvent(3)->killCrop);
    EXPECT_EQ(back.getCropName(0), "");
    // Row 1 has no residue amount, and the event holds -999 for it, which keeps an empty amount
    // apart from a real 0.
    EXPECT_EQ(management.getEvent(0)->residueAmount, -999.0f);

    // An empty grid saves a management without events.
    ASSERT_TRUE(opsbank_save::saveManagement(management, OpsbankRowTable(), values_, saved));
    EXPECT_EQ(OpsbankRotation(saved).getEventCount(), 0);
}

TEST_F(OpsbankSave, AFailedSaveChangesNeitherTheManagementNorTheFile) {
    const std::string original = testing_support::readText(file_);
    struct Case {
        OpsbankRowTable rows;
        std::string contourYears;
        std::string path;
        std::string caption;
        std::string textPart;
    };
    OpsbankRowTable badDate = tableOf(3);
    badDate.row(2).date = "April 15";
    OpsbankRowTable badYield = tableOf(3);
    badYield.row(3).yield = "abc";
    OpsbankRowTable badResidue = tableOf(3);
    badResidue.row(2).residueAmount = " x1";
    // The parent folder is never created. This case passes every check on the input and fails only
    // at the write, when the management must still be unchanged.
    const std::string unwritable = (tmp_ / "no-such-folder" / "x.mgt").string();
    // In the first case row 201 also has a date out of range, 4/1/201, but the report expected is
    // the one about the number of rows.
    const std::vector<Case> cases{
        {tableOf(OpsbankRotation::kMaxEvents + 1), "", file_, "Too many operations", "rows 1 to 201 are filled"},
        {tableOf(3), "1,3,", file_, "Contour year input error", "Contour years must be specified"},
        {tableOf(3), "1;3", file_, "Contour year input error", "sperated by commas"},
        {badDate, "", file_, "Management schedule not correct", "Error in Row: 2, date not valid"},
        {badYield, "", file_, "Management schedule not correct", "Row 3, Yield: Please enter a number."},
        {badResidue, "", file_, "Management schedule not correct",
         "Row 2, Residue Amt (lb/ac): Please enter a number."},
        {tableOf(3), "", unwritable, "Error",
         "Save failed\nCould not write " + unwritable + ".\nThe folder " + (tmp_ / "no-such-folder").string() +
             " does not exist."},
    };
    for (const Case& c : cases) {
        // The reporter is emptied and the management loaded anew for each case, so neither an old
        // error nor an old change can decide the result.
        rec_.clear();
        OpsbankRotation management(file_);
        const std::string before = management.writeJson();
        OpsbankEditorValues values = values_;
        values.contourYears = c.contourYears;
        EXPECT_FALSE(opsbank_save::saveManagement(management, c.rows, values, c.path)) << c.caption;
        EXPECT_TRUE(rec_.hasError(c.caption, c.textPart)) << c.caption;
        EXPECT_EQ(management.writeJson(), before) << c.caption;
        EXPECT_EQ(management.getPath(), file_);
        EXPECT_EQ(testing_support::readText(file_), original) << c.caption;
    }
    // The failed write must not leave the folder or a partial file behind.
    EXPECT_FALSE(fs::exists(unwritable));
}

TEST_F(OpsbankSave, AReadOnlyFileIsRefusedWithTheWarning) {
    OpsbankRotation management(file_);
    fs::permissions(file_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(opsbank_save::saveManagement(management, tableOf(2), values_, file_));
    EXPECT_TRUE(rec_.hasError("Warning", "Current management file is read-only from TROV distribution.\nUse Save-As"));
    // The table had two rows, so the three events still in the file show that it was not written.
    EXPECT_EQ(OpsbankRotation(file_).getEventCount(), 3);
}

}  // namespace
