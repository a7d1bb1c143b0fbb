/*
 * Checks irrigation records as they are read from a record file, printed back, edited as depth
 * texts, resized and copied. Most tests open an IrrDB over a fixture or over a text written into a
 * Sandbox, find a record by name and compare its fields or its printed body. Where messages
 * matter, a RecordingReporter is declared ahead of the database, because loading is what reports a
 * damaged record. Schedule (1 depletion, 2 fixed dates) and system type (1 sprinkler, 2 furrow)
 * together pick the row layout, and a fixed-date furrow row brings its own event lines.
 */
#include <gtest/gtest.h>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "KindTesting.h"
#include "engine/config/records/IrrDB.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;
using namespace kind_testing;

namespace {

// The lookup goes by the record's name, not its key: the text built below has key BIG and name
// Big.
IrrRecord& record(IrrDB& db, std::string_view name) {
    DatabaseRecord* r = db.findRecord(name);
    EXPECT_NE(r, nullptr) << name;
    return *static_cast<IrrRecord*>(r);
}

// A record file of one record with the given rows, then a second record.
std::string rowsFile(int schedule, int system, int rows, const std::string& row) {
    std::string text =
        trov::strprintf("95.7\n2\nBIG 1\nBig\n\n\n\n%d %d %d\n0 0 0\n0.01 0.02\n", schedule, system, rows);
    // A row may be several lines of text: the fixed-date furrow case passes three, so its 367 rows
    // add 1101 lines.
    for (int j = 0; j < rows; ++j) text += row;
    return text + "NEXT 1\nNext\n\n\n\n1 1 1\n0 0 0\n0.01 0.02\n0.000002 0.5 0.9 10 100 200\n";
}

}  // namespace

// The fixture holds one record of each schedule and system pair. The comparison is exact down to
// tabs, decimals and the trailing empty lines, since this text is what a record file carries.
TEST(IrrRecord, EveryRowLayoutPrinted) {
    Sandbox box;
    trov::RecordingReporter rec;
    IrrDB db("IrrDef", fixture("irrigation", "layouts.db"), 1, true);
    ASSERT_EQ(db.getRecordCount(), 4);
    const std::string head = "\n\n\n";
    EXPECT_EQ(printed(record(db, "Depletion sprinkler")),
              "c0\nc1\nc2\n"
              "1 1 3  # schedule, type, cycles\n"
              "0 1 2  # ctype, start, end\n"
              "0.012700 0.038100  # mindepth, maxdepth\n"
              "\t0.00000176 0.500000 0.900000 10.000000  152 180\n"
              "\t0.00000250 0.600000 0.900000 12.000000  181 210\n"
              "\t0.00000176 0.500000 0.800000 10.000000  211 243\n"
              "\n\n");
    EXPECT_EQ(printed(record(db, "Depletion furrow")), head +
                                                           "1 2 1  # schedule, type, cycles\n"
                                                           "0 0 0  # ctype, start, end\n"
                                                           "0.025400 0.050800  # mindepth, maxdepth\n"
                                                           "\t0.00050000 21600 3 0.600000 0.900000 160 250\n"
                                                           "\n\n");
    // Rates have 10 decimals here but 8 in depletion sprinkler rows, so 0.00000176 becomes
    // 0.0000017600.
    EXPECT_EQ(printed(record(db, "Fixed-date sprinkler")), head +
                                                               "2 1 2  # schedule, type, cycles\n"
                                                               "1 2 3  # ctype, start, end\n"
                                                               "0.012700 0.025400  # mindepth, maxdepth\n"
                                                               "\t182 0.0000017600 0.025400 10.000000\n"
                                                               "\t196 0.0000017600 0.025000 11.000000\n"
                                                               "\n\n");
    // The fourth value of an event is read and always written as 0.
    const IrrRecord& furrow = record(db, "Fixed-date furrow");
    EXPECT_EQ(furrow.dateEvents[0][0].fourth, 9);
    // Twelve decimals show the float behind an event rate: 0.0006 is held as about 0.000600000028.
    EXPECT_EQ(printed(furrow), head +
                                   "2 2 2  # schedule, type, cycles\n"
                                   "0 0 0  # ctype, start, end\n"
                                   "0.025400 0.050800  # mindepth, maxdepth\n"
                                   "\t175 2\n"
                                   "\t\t0.000600000028 21600 43200 0\n"
                                   "\t\t0.000399999990 43200 57600 0\n"
                                   "\t205 1\n"
                                   "\t\t0.000600000028 21600 50400 0\n"
                                   "\n\n");
    EXPECT_EQ(furrow.dateEventCount[1], 1);
    EXPECT_EQ(furrow.rowDay[1], 205);
    expectWrittenRecordsReadBack<IrrDB>(fixture("irrigation", "layouts.db"), box);
    EXPECT_TRUE(rec.empty());
}

// Depletion records keep 20 rows and fixed-date ones 365. Surplus rows must still be read past, or
// the next record would begin in the middle of them.
TEST(IrrRecord, RowsBeyondTheRoomOfTheScheduleAreRefused) {
    Sandbox box;
    struct Case {
        const char* name;
        int schedule, system, rows;
        std::string row;
        int kept;
    };
    // The first three cases go over the room by 3, 1 and 2 rows; the last fills it exactly and
    // must give no message.
    const Case cases[] = {
        {"depletion", 1, 1, 23, "0.000002 0.5 0.9 10 100 200\n", 20},
        {"depletion furrow", 1, 2, 21, "0.0005 21600 0 0.6 0.9 160 250\n", 20},
        {"fixed-date furrow", 2, 2, 367, "175 2\n0.0006 21600 43200 0\n0.0004 43200 57600 0\n", 365},
        {"fixed-date sprinkler", 2, 1, 365, "182 0.000002 0.025 10\n", 365},
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;
        const std::string path =
            box.write(std::string("install/data/") + c.name + ".db", rowsFile(c.schedule, c.system, c.rows, c.row));
        IrrDB db("IrrDef", path, 1, true);
        ASSERT_EQ(db.getRecordCount(), 2) << c.name;
        EXPECT_EQ(record(db, "Big").irrRowCount, c.kept) << c.name;
        // The record after it still lines up.
        EXPECT_EQ(record(db, "Next").irrRowCount, 1) << c.name;
        // 200 is the last number of Next's only row, so it is found here only if the reader left
        // Big at the right line.
        EXPECT_EQ(record(db, "Next").rowEndDay[0], 200) << c.name;
        if (c.rows > c.kept) {
            expectFault(rec, path, "Irrigation", "BIG",
                        trov::strprintf("line 8: %d rows, only %d can be kept", c.rows, c.kept), c.name);
        } else {
            EXPECT_TRUE(rec.empty()) << c.name;
        }
    }
}

// Depths are stored in metres and shown in inches (true) or millimetres (false): 0.0254 gives "1"
// or "25.4", and 0.05 / 0.0254 = 1.9685 is shown as "1.969". Index 0 is the minimum, 1 the
// maximum, and index 2 has no parameter, hence the empty text.
TEST(IrrRecord, DepthTexts) {
    IrrRecord r("K", "N");
    r.minDepth = 0.0254f;
    r.maxDepth = 0.05f;
    EXPECT_EQ(r.getParameterText(0, true), "1");
    EXPECT_EQ(r.getParameterText(0, false), "25.4");
    EXPECT_EQ(r.getParameterText(1, true), "1.969");
    EXPECT_EQ(r.getParameterText(1, false), "50");
    EXPECT_EQ(r.getParameterText(2, false), "");
    EXPECT_EQ(r.editorParameterCount(), 2);
    // A typed text taken to the other units.
    EXPECT_EQ(r.getParameterText(0, false, "1", true), "25.4");
    // The first flag is the unit wanted, the last one the unit the text is in. A text already in
    // the wanted unit, or one that is no number, comes back as typed.
    EXPECT_EQ(r.getParameterText(0, true, "25.4", false), "1");
    EXPECT_EQ(r.getParameterText(1, true, "3.5", true), "3.5");
    EXPECT_EQ(r.getParameterText(1, true, "deep", false), "deep");
    EXPECT_EQ(r.getParameterText(2, true, "1", false), "");
    r.setParameterText("0.5", 0, true);
    EXPECT_FLOAT_EQ(r.minDepth, 0.0127f);
    r.setParameterText("38.1", 1, false);
    EXPECT_FLOAT_EQ(r.maxDepth, 0.0381f);
    r.setParameterText(1, "2", true);
    EXPECT_FLOAT_EQ(r.maxDepth, 0.0508f);
    // Neither a text that is no number nor an index without a parameter changes a depth: the
    // minimum is still the 0.0127 entered as 0.5 inches.
    r.setParameterText("x", 0, false);
    r.setParameterText("9", 2, false);
    EXPECT_FLOAT_EQ(r.minDepth, 0.0127f);
    expectEnglishRoundTrip(r);
}

// With schedule 1 the call changes nothing, so the row count stays 2 although 3 is asked for. With
// schedule 2 it sets the row count and gives each row as many events as its count says.
TEST(IrrRecord, FurrowEventTablesOfAFixedDateRecord) {
    IrrRecord depletion("D", "Depletion");
    depletion.irrSchedule = 1;
    depletion.irrRowCount = 2;
    const int counts[] = {2, 0, 1};
    depletion.setDepletionLevels(3, counts);
    EXPECT_EQ(depletion.irrRowCount, 2);
    EXPECT_TRUE(depletion.dateEvents[0].empty());

    IrrRecord dated("F", "Fixed");
    dated.irrSchedule = 2;
    dated.irrSystemType = 2;
    dated.setDepletionLevels(4, counts);
    EXPECT_EQ(dated.irrRowCount, 4);
    // Four rows are asked for but only three counts are given; the fourth row gets no events.
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(dated.dateEventCount[j], j < 3 ? counts[j] : 0) << j;
        EXPECT_EQ(dated.dateEvents[j].size(), static_cast<size_t>(dated.dateEventCount[j])) << j;
    }
    // Resizing makes the events anew: the rate set here is gone afterwards, row 0 has two default
    // events again, and the rows beyond the new count lose theirs.
    dated.dateEvents[0][1].rate = 0.5f;
    dated.setDepletionLevels(1, counts);
    EXPECT_EQ(dated.dateEvents[0], std::vector<FurrowEvent>(2));
    EXPECT_TRUE(dated.dateEvents[2].empty());
    dated.setDepletionLevels(1000, counts);
    EXPECT_EQ(dated.irrRowCount, IrrRecord::kDateRows);
}

TEST(IrrDB, NewRecordsAreAppendedAndCopiesKeepTheSchedule) {
    Sandbox box;
    IrrDB db("IrrDef", fixture("irrigation", "layouts.db"), 1, true);
    IrrRecord* zeta = db.addRecord("Z", "Zeta", 2, 1);
    IrrRecord* alpha = db.addRecord("A", "Alpha", 1, 2);
    EXPECT_EQ(db.getRecordCount(), 6);
    EXPECT_TRUE(db.isDirty());
    std::vector<std::string> order;
    // firstRecordName sets the position that nextRecordName moves on from. Zeta comes before Alpha
    // because new records follow in the order they were added, not by name.
    for (auto name = db.firstRecordName(); name; name = db.nextRecordName()) order.push_back(*name);
    EXPECT_EQ(order.back(), "Alpha");
    EXPECT_EQ(order[order.size() - 2], "Zeta");
    EXPECT_FALSE(zeta->isModified());
    EXPECT_EQ(alpha->getTypeCode(), 4);
    EXPECT_EQ(alpha->irrSchedule, 1);
    EXPECT_EQ(alpha->irrSystemType, 2);

    // The copy takes the layout, depths and comments but not the rows: the source has three rows
    // and start 1, the copy has 0 for both.
    db.copyRecordFrom(db, "Depletion sprinkler", "Copy");
    const IrrRecord& copy = record(db, "Copy");
    EXPECT_EQ(copy.irrSchedule, 1);
    EXPECT_EQ(copy.irrSystemType, 1);
    EXPECT_FLOAT_EQ(copy.minDepth, 0.0127f);
    EXPECT_FLOAT_EQ(copy.maxDepth, 0.0381f);
    EXPECT_EQ(copy.irrRowCount, 0);
    EXPECT_EQ(copy.irrStart, 0);
    EXPECT_FLOAT_EQ(copy.sprinklerRate[0], 0);
    EXPECT_EQ(copy.getComment(0), "c0");
}

TEST(IrrDB, SampleFile) {
    Sandbox box;
    trov::RecordingReporter rec;
    const std::string file = sampleDatabase("irrigation.db");
    IrrDB db("IrrDef", file, 1, true);
    ASSERT_EQ(db.definitions().size(), 2u);
    EXPECT_EQ(db.unitName(0, true), "inches");
    std::vector<std::pair<int, int>> layouts;
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) {
        auto* i = static_cast<IrrRecord*>(r);
        layouts.emplace_back(i->irrSchedule, i->irrSystemType);
        EXPECT_GT(i->irrRowCount, 0) << r->getName();
    }
    // Sorting makes the check independent of the order in the file; the sample must hold exactly
    // one record of each layout.
    std::sort(layouts.begin(), layouts.end());
    EXPECT_EQ(layouts, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    expectEnglishRoundTrips<IrrDB>(file);
    expectWrittenRecordsReadBack<IrrDB>(file, box);
    EXPECT_TRUE(rec.empty());
}

TEST(IrrDB, DamagedFiles) {
    Sandbox box;
    trov::RecordingReporter rec;
    const std::string head = "95.7\n1\nI1 1\nIrrigation\n\n\n\n";
    struct Case {
        const char* name;
        std::string text;
        int rows;
        const char* message;  // "line <n>: <what>"; empty: none
    };
    const Case cases[] = {
        {"truncated", head + "2 2 1\n0 0 0\n0.01 0.02\n175 1000000\n0.0006 1 2 0\n", 1,
         "line 12: the file ends inside the record"},
        {"non-numbers", head + "1 1 2\nctype\n0.01 deep\nrate\n0.000002 0.5\n", 2,
         "line 9: a number is missing or is not a number"},
        {"negative count", head + "1 1 -4\n0 0 0\n0.01 0.02\n", 0, ""},
        {"over-long line", head + "1 1 1\n" + std::string(3000, '5') + "\n0.01 0.02\n0.000002 0.5 0.9 10 1 2\n", 1,
         "line 9: a number is missing or is not a number"},
        {"empty body", head, 0, "line 7: the file ends inside the record"},
    };
    for (const Case& c : cases) {
        // The reporter outlives the loop pass, so messages of the case before must go first.
        rec.clear();
        const std::string path = box.write(std::string("install/data/") + c.name + ".db", c.text);
        IrrDB db("IrrDef", path, 1, true);
        ASSERT_EQ(db.getRecordCount(), 1) << c.name;
        const IrrRecord& r = record(db, "Irrigation");
        EXPECT_EQ(r.irrRowCount, c.rows) << c.name;
        expectFault(rec, path, "Irrigation", "I1", c.message, c.name);
        rec.clear();
        // The three characters skipped are the line ends of the empty comments, which readBody
        // does not expect. The record read anew prints them again, so the full texts must match.
        EXPECT_EQ(printedBody<IrrRecord>(std::string_view(printed(r)).substr(3)), printed(r)) << c.name;
        EXPECT_TRUE(rec.empty()) << c.name;
    }
    rec.clear();
    // These two files are the ones the loop wrote. Opening them again reports their faults again,
    // hence the clear before the missing file is tried.
    IrrDB truncated("IrrDef", box.install() + "/data/truncated.db", 1, true);
    EXPECT_EQ(record(truncated, "Irrigation").dateEventCount[0], 1);  // the event lines the file still held
    IrrDB bad("IrrDef", box.install() + "/data/non-numbers.db", 1, true);
    const IrrRecord& b = record(bad, "Irrigation");
    // A number that cannot be read becomes 0 while its readable neighbours are kept: "0.01 deep"
    // gives 0.01 and 0, and row 1 keeps its rate although row 0 was a word.
    EXPECT_EQ(b.irrCtype, 0);
    EXPECT_FLOAT_EQ(b.minDepth, 0.01f);
    EXPECT_FLOAT_EQ(b.maxDepth, 0);
    EXPECT_FLOAT_EQ(b.sprinklerRate[1], 0.000002f);
    rec.clear();
    IrrDB missing("IrrDef", box.install() + "/data/none.db", 1, true);
    EXPECT_EQ(missing.getRecordCount(), 0);
    EXPECT_TRUE(rec.empty());
}
