/*
 * Runs RangeDB and RangeRecord against small database files written through a Sandbox. One sample
 * body, kRangeDBBody, feeds the reading tests: it is loaded, printed back and compared as text, so
 * a change of number format or line order fails here. The old layout reuses its parameter lines
 * under a different head, and the user-record test sends it through copy, save and reload. The
 * last two tests load no file and check a new record's defaults and the conversion of editor texts
 * between metric and English units.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/records/RangeDB.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;

namespace {

// One record in the current layout, its parameter lines as the writer gives them.
const std::string kRangeDBBody =
    "Shortgrass\n"
    "first comment\n"
    "\n"
    "third comment\n"
    "2  #landuse\n"
    "0.60000 0.25000 1.50000 12.00000 0.00010 0.70000 0.30000 60.00000 0.05000 140\n"
    "8.00000 1.00000 0.15000 300.00000 0.00000 0.30000 0.15000 0.30000 200 0.01000\n"
    "0.40000 0.80000 250 4.00000 0.30000 0.25000 5.00000 0.00000 0.00000 -2.00000\n"
    "0.00000 0.00000 0.10000\n"
    "\n";

std::string rangeDBPrinted(const DatabaseRecord& r) {
    std::ostringstream out;
    r.print(out);
    return out.str();
}

// Needs a database that holds a record: the count check is non-fatal and the first record is
// dereferenced after it.
RangeRecord& only(RangeDB& db) {
    EXPECT_EQ(db.getRecordCount(), 1);
    return *static_cast<RangeRecord*>(db.firstRecord());
}

}  // namespace

TEST(RangeDB, ReadsTheBodyAndWritesItAsReadAndAsAManagementEntry) {
    Sandbox box;
    trov::RecordingReporter rec;
    RangeDB db("RangeDef", box.write("install/data/range.db", "99.12\n1\nSG 1\n" + kRangeDBBody), 1, true);
    RangeRecord& r = only(db);
    EXPECT_EQ(r.getName(), "Shortgrass");
    EXPECT_EQ(r.getComment(0), "first comment");
    EXPECT_EQ(r.getLanduse(), 2);
    // Expected values carry the f suffix because parameters keep float precision: 0.6f widened to
    // double is about 0.60000002, too far from 0.6 for EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(r.getParameter(0), 0.6f);
    EXPECT_EQ(r.getParameter(9), 140);
    EXPECT_EQ(r.getParameter(18), 200);
    EXPECT_EQ(r.getParameter(22), 250);
    EXPECT_DOUBLE_EQ(r.getParameter(29), -2.0f);
    EXPECT_DOUBLE_EQ(r.getParameter(32), 0.1f);
    // The printed form leaves out the name, so the expected text starts after the body's first
    // newline, at the first comment.
    EXPECT_EQ(rangeDBPrinted(r), kRangeDBBody.substr(kRangeDBBody.find('\n') + 1));

    std::ostringstream entry;
    r.writeManagement(entry, true);
    EXPECT_EQ(entry.str(), "SG\n" + kRangeDBBody.substr(kRangeDBBody.find('\n') + 1));
    EXPECT_TRUE(rec.empty());
}

TEST(RangeDB, OldLayoutTakesTheNameLineAsTheFirstComment) {
    Sandbox box;
    // An old record has three text lines instead of four; the first serves as comment with its
    // back-quote and as name without it. Searching for "2  #" joins on the unchanged landuse and
    // parameter lines.
    const std::string old = "98.5\n1\nSG 1\n`Shortgrass prairie\nsecond\nthird\n" + kRangeDBBody.substr(kRangeDBBody.find("2  #"));
    RangeDB db("RangeDef", box.write("install/data/old.db", old), 1, true);
    RangeRecord& r = only(db);
    EXPECT_EQ(r.getName(), "Shortgrass prairie");
    EXPECT_EQ(r.getComment(0), "`Shortgrass prairie");
    EXPECT_EQ(r.getComment(2), "third");
    EXPECT_EQ(r.getParameter(22), 250);
    // Written back, the record takes the current layout.
    EXPECT_EQ(rangeDBPrinted(r).substr(0, 34), "`Shortgrass prairie\nsecond\nthird\n2");
}

TEST(RangeDB, AUserRecordReadsBackEqual) {
    Sandbox box;
    RangeDB source("RangeDef", box.write("install/data/range.db", "99.12\n1\nSG 1\n" + kRangeDBBody), 1, true);
    RangeDB user("RangeDef", box.install() + "/data/none.db", 1, false);
    user.copyRecordFrom(source, "Shortgrass", "My shortgrass");
    RangeRecord* copy = static_cast<RangeRecord*>(user.findRecord("My shortgrass"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(rangeDBPrinted(*copy), rangeDBPrinted(only(source)));
    ASSERT_TRUE(user.saveAll());
    const std::string file = box.userDb() + "/My shortgrass (3).db";
    // The 14 characters cover the version, the type code 3 and the record count 1, with their line
    // ends.
    EXPECT_EQ(testing_support::readText(file).substr(0, 14), "2004.1    3\n1\n");

    RangeDB reread("RangeDef", box.install() + "/data/none.db", 1, false);
    EXPECT_EQ(reread.loadMore(file), 1);
    EXPECT_EQ(rangeDBPrinted(only(reread)), rangeDBPrinted(*copy));
    EXPECT_FALSE(only(reread).isLocked());
}

TEST(RangeDB, NewRecordsAreRangelandAndUnmodified) {
    Sandbox box;
    RangeDB db("RangeDef", box.install() + "/data/none.db", 1, false);
    RangeRecord* r = db.addRecord("NEW", "New community");
    EXPECT_EQ(r->getLanduse(), 2);
    EXPECT_EQ(r->getTypeCode(), 3);
    // Adding marks the database dirty but leaves the new record unmodified; the two flags are
    // separate.
    EXPECT_FALSE(r->isModified());
    EXPECT_TRUE(db.isDirty());
    EXPECT_EQ(rangeDBPrinted(*r).substr(0, 15), "\n\n\n2  #landuse\n");
}

TEST(RangeDB, EditorTextsByUnit) {
    RangeRecord r("K", "N");
    r.setParameter(4, 0.1);   // kg/m2
    r.setParameter(11, 1.0);  // metres
    r.setParameter(14, 0.0);  // degrees C
    r.setParameter(18, 200);  // day
    r.setParameter(2, 1.5);   // no unit
    struct Case {
        int index;
        const char* metric;
        const char* english;
    };
    // 0.1 kg/m2 is 0.1 * 2.2046 * 0.8361 * 4840 = 892.14, shown as 892.1. Parameters are numbered
    // 0 to 32, so 33 and -1 lie just outside and give "huh?".
    for (const Case& c : std::vector<Case>{{4, "0.1", "892.1"},
                                           {11, "1", "3.281"},
                                           {14, "0", "32"},
                                           {18, "200", "200"},
                                           {2, "1.5", "1.5"},
                                           {33, "huh?", "huh?"},
                                           {-1, "huh?", "huh?"}}) {
        EXPECT_EQ(r.getParameterText(c.index, false), c.metric) << c.index;
        EXPECT_EQ(r.getParameterText(c.index, true), c.english) << c.index;
    }
    // Typed texts between the unit systems.
    EXPECT_EQ(r.getParameterText(14, true, "100", false), "212");
    // The first flag names the system wanted, the second the system the text is in: (212 - 32) * 5
    // / 9 = 100.
    EXPECT_EQ(r.getParameterText(14, false, "212", true), "100");
    EXPECT_EQ(r.getParameterText(12, true, "1", false), "3.281");
    EXPECT_EQ(r.getParameterText(16, false, "892.1", true), "0.1");
    EXPECT_EQ(r.getParameterText(2, true, "1.50 kept", false), "1.50 kept");
    EXPECT_EQ(r.getParameterText(33, true, "7", false), "huh?");
    // Equal flags mean no conversion, and the text comes back even for an index that has no
    // parameter.
    EXPECT_EQ(r.getParameterText(33, true, "7", true), "7");

    r.setParameterText(14, "50", true);
    EXPECT_DOUBLE_EQ(r.getParameter(14), 10.0f);
    // The factor is nearer 8921.408, so 8921.4 stores slightly less than 1 and needs the
    // tolerance.
    r.setParameterText(16, "8921.4", true);
    EXPECT_NEAR(r.getParameter(16), 1.0, 1e-5);
    // Parameter 9 holds whole numbers and drops the fraction instead of rounding: 150.7 becomes
    // 150.
    r.setParameterText(9, "150.7", false);
    EXPECT_EQ(r.getParameter(9), 150);
    r.setParameterText(9, "many", false);  // not a number: unchanged
    EXPECT_EQ(r.getParameter(9), 150);
    r.setParameterText(33, "1", false);
    EXPECT_EQ(r.getParameterText(33, false), "huh?");
}
