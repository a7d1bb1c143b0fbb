/*
 * Checks grazing records in their two forms, cropland periods and rangeland cycles, from the
 * database file to the management text and back through a saved user file. The bodies are text
 * constants that fileOf joins into a whole database file, so a test can put a good record behind a
 * bad one and see that loading finds its place again. The records in these files share the key
 * "K", so they are looked up by name. The landuse number picks the form: it decides which values
 * are read, printed and copied.
 */
#include <gtest/gtest.h>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "KindTesting.h"
#include "engine/config/records/GrazeDB.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;
using kind_testing::printed;
using kind_testing::managementOf;

namespace {

// After three description lines come the landuse and the period count. Each period line then holds
// animals, start day, end day, field area and two more values.
const char* const kCropland =
    "\n\n\n"
    "1 2\n"
    "20 135 196 40000.000000 450.000000 0.650000\n"
    "12 0 288 2500.250000 480.000000 0.550000\n";
// The rangeland form has one pasture line before the periods, ending in the supplemental feed. A
// period here holds animals, weight, start and end day, and start and end day of the feed.
const char* const kRangeland =
    "range\n\n\n"
    "2 1\n"
    "2000000.000000 0.500000 0.700000 0.400000 2.000000\n"
    "50 450.000000 91 181 120 151\n";

std::string fileOf(std::initializer_list<std::pair<const char*, const char*>> records) {
    std::string text = "2004.1\n" + std::to_string(records.size()) + "\n";
    for (const auto& [name, body] : records) text += std::string("K 1\n") + name + "\n" + body;
    return text;
}

}  // namespace

TEST(GrazeDB, CroplandAndRangelandBodiesReadAndPrintAsTheFileHoldsThem) {
    Sandbox box;
    trov::RecordingReporter rec;
    GrazeDB db("GrazeDef", box.write("install/data/g.db", fileOf({{"crop", kCropland}, {"range", kRangeland}})), 1,
               true);
    ASSERT_EQ(db.getRecordCount(), 2);
    EXPECT_EQ(printed(kind_testing::recordOf<GrazeRecord>(db, "crop")), kCropland);
    EXPECT_EQ(printed(kind_testing::recordOf<GrazeRecord>(db, "range")), kRangeland);
    EXPECT_TRUE(rec.empty());
    const GrazeRecord& crop = kind_testing::recordOf<GrazeRecord>(db, "crop");
    EXPECT_EQ(crop.getPeriodCount(), 2);
    EXPECT_EQ(crop.period(1).animals, 12);
    EXPECT_EQ(crop.period(1).endDay, 288);
    EXPECT_FLOAT_EQ(crop.period(1).fieldArea, 2500.25f);
    const GrazeRecord& range = kind_testing::recordOf<GrazeRecord>(db, "range");
    EXPECT_FLOAT_EQ(range.pasture().supplementalFeed, 2.0f);
    EXPECT_EQ(range.period(0).feedEndDay, 151);
}

TEST(GrazeDB, ManagementLinesOfCroplandPeriodsAndRangelandCycles) {
    Sandbox box;
    GrazeDB db("GrazeDef", box.write("install/data/g.db", fileOf({{"crop", kCropland}, {"range", kRangeland}})), 1,
               true);
    // Numbers here have four significant digits, so 40000 becomes 4e+04 and 2500.25 becomes 2500.
    // The days get a month and day for a year of 365 days: the first four months have 120 days, so
    // day 135 is 5 / 15. Day 0 gives 0 / 0.
    EXPECT_EQ(managementOf(kind_testing::recordOf<GrazeRecord>(db, "crop")),
              "       20 4e+04 450 0.65\n"
              "       135   # start 5 / 15\n"
              "       196   # end 7 / 15\n"
              "       12 2500 480 0.55\n"
              "       0   # start 0 / 0\n"
              "       288   # end 10 / 15\n");
    EXPECT_EQ(managementOf(kind_testing::recordOf<GrazeRecord>(db, "range")),
              "       2e+06 0.5 0.7 0.4 2\n"
              "       1    # cycles\n"
              "           50  450  # animals, weight\n"
              "       91   # start 4 / 1\n"
              "       181   # end 6 / 30\n"
              "       120   # sup feed start 4 / 30\n"
              "       151   # sup feed end 5 / 31\n");
}

TEST(GrazeDB, ALanduseOtherThanCroplandIsRangeland) {
    Sandbox box;
    // Landuse 3 is kept as the number it is, but the body has the pasture line and the six values
    // of a rangeland period.
    const char* body = "\n\n\n3 1\n1.000000 0.100000 0.200000 0.300000 0.000000\n2 300.000000 1 365 0 366\n";
    GrazeDB db("GrazeDef", box.write("install/data/g.db", fileOf({{"odd", body}})), 1, true);
    const GrazeRecord& odd = kind_testing::recordOf<GrazeRecord>(db, "odd");
    EXPECT_EQ(odd.getLanduse(), 3);
    EXPECT_EQ(printed(odd), body);
    // A day past the year's end stays in December: 366 - 334 gives 12 / 32.
    EXPECT_NE(managementOf(odd).find("       365   # end 12 / 31\n       0   # sup feed start 0 / 0\n"
                                     "       366   # sup feed end 12 / 32\n"),
              std::string::npos);
}

TEST(GrazeDB, AUserRecordReadsBackTheSameAndACopyTakesWhatItsLanduseUses) {
    Sandbox box;
    {
        GrazeDB db("GrazeDef", "nowhere.db", 1, false);
        GrazeRecord* r = db.addRecord("MINE", "my range");
        EXPECT_EQ(r->getLanduse(), 0);
        r->setLanduse(2);
        r->setPeriodCount(2);
        r->pasture() = {150000.0f, 0.5f, 0.6f, 0.3f, 1.5f};
        // The values 999 and 0.9 belong to the cropland form. With landuse 2 they are neither
        // copied nor written to the file.
        r->period(0) = {10, 999.0f, 400.0f, 0.9f, 100, 200, 110, 150};
        r->period(1) = {12, 0.0f, 420.0f, 0.0f, 210, 260, 0, 0};
        r->period(2).animals = 7;  // beyond the count: not copied
        r->setModified();
        db.copyRecordFrom(db, "my range", "my copy");
        const GrazeRecord& copy = kind_testing::recordOf<GrazeRecord>(db, "my copy");
        EXPECT_EQ(copy.getPeriodCount(), 2);
        EXPECT_FLOAT_EQ(copy.pasture().area, 150000.0f);
        EXPECT_EQ(copy.period(0).feedStartDay, 110);
        EXPECT_FLOAT_EQ(copy.period(0).fieldArea, 0.0f);  // a cropland value of a rangeland record
        EXPECT_EQ(copy.period(2).animals, 0);
        EXPECT_TRUE(db.save(box.userDb()));
    }
    // A second database reads the saved file, so the values compared below come from disk and not
    // from the record in memory. The file name is built from the record's name and a number in
    // brackets.
    GrazeDB back("GrazeDef", box.userDb() + "/my range (8).db", 1, true);
    EXPECT_EQ(printed(kind_testing::recordOf<GrazeRecord>(back, "my range")),
              "\n\n\n2 2\n150000.000000 0.500000 0.600000 0.300000 1.500000\n"
              "10 400.000000 100 200 110 150\n12 420.000000 210 260 0 0\n");
}

// More than 20 periods: the first 20 are kept, the others' lines read past, and
// the record after it loads.
TEST(GrazeDB, ASchedulePastTheTableIsCutWithAMessage) {
    Sandbox box;
    trov::RecordingReporter rec;
    std::string many = "\n\n\n1 22\n";
    // The animals equal the line's number, so the value 20 in period(19) shows that the first 20
    // lines were kept, in order.
    for (int i = 1; i <= 22; ++i) many += std::to_string(i) + " 1 2 3.000000 4.000000 0.500000\n";
    GrazeDB db("GrazeDef", box.write("install/data/g.db", fileOf({{"many", many.c_str()}, {"crop", kCropland}})), 1,
               true);
    EXPECT_EQ(db.getRecordCount(), 2);
    const GrazeRecord& cut = kind_testing::recordOf<GrazeRecord>(db, "many");
    EXPECT_EQ(cut.getPeriodCount(), 20);
    EXPECT_EQ(cut.period(19).animals, 20);
    EXPECT_EQ(printed(kind_testing::recordOf<GrazeRecord>(db, "crop")), kCropland);
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, kDamagedRecordCaption);
    EXPECT_EQ(rec.entries()[0].text,
              box.root().string() + "/install/data/g.db, line 8: Grazing record \"K\": 22 grazing periods, a schedule holds 0 to 20");
}

TEST(GrazeDB, DamagedBodiesAreReportedAndTheRestLoads) {
    struct Case {
        const char* what;
        const char* body;
        const char* text;
    };
    // The texts leave out the file's path, and some also the end of the message. A negative count
    // is reported here, and the good record behind each bad body must load whole.
    const Case cases[] = {
        {"count missing", "\n\n\n1\n\n", "line 8: Grazing record \"K\": a number is missing or is not a number"},
        {"animals not a number", "\n\n\n1 1\nmany 1 2 3 4 5\n", "line 9: Grazing record \"K\": a number is missing"},
        {"pasture short", "\n\n\n2 1\n1 2\n1 2 3 4 5 6\n", "line 9: Grazing record \"K\": a number is missing"},
        {"negative count", "\n\n\n1 -1\n", "line 8: Grazing record \"K\": -1 grazing periods"},
    };
    for (const Case& c : cases) {
        // A new sandbox and reporter for each case keep the file and the messages of one case out
        // of the next.
        Sandbox box;
        trov::RecordingReporter rec;
        GrazeDB db("GrazeDef", box.write("install/data/g.db", fileOf({{"bad", c.body}, {"range", kRangeland}})), 1,
                   true);
        EXPECT_EQ(db.getRecordCount(), 2) << c.what;
        EXPECT_EQ(printed(kind_testing::recordOf<GrazeRecord>(db, "range")), kRangeland) << c.what;
        kind_testing::expectDamagedBox(rec, c.text, c.what);
    }
    Sandbox box;
    trov::RecordingReporter rec;
    GrazeDB db("GrazeDef", box.write("install/data/g.db", "2004.1\n1\nK 1\ncut\n\n\n\n1 3\n1 2 3 4 5 6\n"), 1, true);
    EXPECT_EQ(kind_testing::recordOf<GrazeRecord>(db, "cut").getPeriodCount(), 3);
    kind_testing::expectDamagedBox(rec, "line 9: Grazing record \"K\": the file ends inside the record", "cut");
}
