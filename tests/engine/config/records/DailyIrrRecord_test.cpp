/*
 * Checks daily irrigation records and their database on bodies read from text, on records built in
 * memory, on the sample file and on damaged files. A body of type 1 holds one line of values; one
 * of type 2 holds a count and its furrow events, and dailyEventCount has to agree with the size of
 * dailyEvents. Several tests make a round trip: a record is printed, that text is read again as a
 * body, and the second print must equal the first.
 */
#include <gtest/gtest.h>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "KindTesting.h"
#include "engine/config/records/DailyIrrDB.h"
#include "platform/core/Reporter.h"

using database_test::Sandbox;
using namespace kind_testing;

TEST(DailyIrrRecord, SprinklerAndFurrowBodies) {
    // Rate, depth and nozzle energy, in this order, both ways.
    const auto sprinkler = readRecord<DailyIrrRecord>("1 # sprinkler\n0.0000025 0.0254 12\n");
    EXPECT_FLOAT_EQ(sprinkler->dailyRate, 0.0000025f);
    EXPECT_FLOAT_EQ(sprinkler->dailyDepth, 0.0254f);
    EXPECT_FLOAT_EQ(sprinkler->dailyNozzleEnergy, 12);
    EXPECT_EQ(printed(*sprinkler), "\n\n\n1   #  type\n\t0.00000250 0.025400 12.000000\n\n\n");
    // The second event line carries a fourth number, 5, which the print leaves out: the event
    // comes back as 0.0004 43200 57600.
    const auto furrow =
        readRecord<DailyIrrRecord>("2\n3\n0.0006 21600 43200\n0.0004 43200 57600 5\n0.0002 57600 61200\n");
    EXPECT_EQ(furrow->dailyEventCount, 3);
    EXPECT_EQ(printed(*furrow),
              "\n\n\n2   #  type\n"
              "\t3\n"
              "\t\t0.00060000 21600 43200\n"
              "\t\t0.00040000 43200 57600\n"
              "\t\t0.00020000 57600 61200\n"
              "\n\n");
    // A print opens with three line ends, while the text given to the reader starts at the type
    // line, so substr(3) takes them off before the body is read again.
    for (const auto* r : {sprinkler.get(), furrow.get()})
        EXPECT_EQ(printedBody<DailyIrrRecord>(std::string_view(printed(*r)).substr(3)), printed(*r));
}

TEST(DailyIrrDB, AddedRecordsAndTheirEvents) {
    Sandbox box;
    DailyIrrDB db("DailyIrrDef", "not_a_database", 1, false);
    // The last argument becomes dailyType, so B is a furrow record and A a sprinkler record.
    DailyIrrRecord* b = db.addRecord("B", "Beta", 7, 2);
    DailyIrrRecord* a = db.addRecord("A", "Alpha", 99, 1);
    EXPECT_EQ(db.firstRecord(), b);  // appended, not by name
    EXPECT_EQ(db.nextRecord(), a);
    EXPECT_EQ(b->dailyType, 2);
    EXPECT_EQ(a->dailyType, 1);
    EXPECT_FALSE(a->isModified());
    EXPECT_EQ(a->getTypeCode(), 12);
    EXPECT_EQ(db.getRecordCount(), 2);

    b->setEventCount(2);
    // Gives event 1 values that differ from a new event, so the repeated call below is seen to
    // clear them.
    b->dailyEvents[1] = {0.5f, 10, 20, 0};
    b->setEventCount(2);  // the same count still gives new events
    EXPECT_EQ(b->dailyEvents, std::vector<FurrowEvent>(2));
    b->dailyEvents[0] = {0.0006f, 21600, 43200, 0};
    // A negative count is taken as 0 and empties the vector, so the count and the vector still
    // agree.
    b->setEventCount(-1);
    EXPECT_EQ(b->dailyEventCount, 0);
    EXPECT_TRUE(b->dailyEvents.empty());
    b->setEventCount(1);
    b->dailyEvents[0] = {0.0006f, 21600, 43200, 0};

    db.copyRecordFrom(db, "Beta", "Beta copy");
    auto* copy = static_cast<DailyIrrRecord*>(db.findRecord("Beta copy"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(printed(*copy), printed(*b));
    // The copy owns its events: a change to the source after copying must leave the copy's rate at
    // 0.0006.
    b->dailyEvents[0].rate = 1;
    EXPECT_FLOAT_EQ(copy->dailyEvents[0].rate, 0.0006f);
    EXPECT_EQ(db.getRecordCount(), 3);
}

TEST(DailyIrrDB, SampleFile) {
    Sandbox box;
    trov::RecordingReporter rec;
    const std::string file = sampleDatabase("dailyirrigation.db");
    DailyIrrDB db("DailyIrrDef", file, 1, true);
    EXPECT_EQ(db.getRecordCount(), 3);
    EXPECT_FALSE(db.definitions().empty());
    int furrows = 0;
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) {
        EXPECT_TRUE(r->isLocked());
        auto* d = static_cast<DailyIrrRecord*>(r);
        if (d->dailyType == 2)
            furrows += d->dailyEventCount > 0;
        else
            EXPECT_GT(d->dailyDepth, 0) << r->getName();
    }
    EXPECT_EQ(furrows, 1);
    expectWrittenRecordsReadBack<DailyIrrDB>(file, box);
    EXPECT_TRUE(rec.empty());
}

TEST(DailyIrrDB, DamagedFiles) {
    Sandbox box;
    trov::RecordingReporter rec;
    const std::string head = "2004.1\n1\nD1 1\nDaily\n\n\n\n";
    struct Case {
        const char* name;
        std::string text;
        int events;
        const char* message;  // "line <n>: <what>"; empty: none
    };
    const Case cases[] = {
        {"truncated", head + "2\n2000000000\n0.0006 1 2\n", 1, "line 10: the file ends inside the record"},
        {"no count", head + "2\nmany\n0.0006 1 2\n", 0, "line 9: a number is missing or is not a number"},
        {"negative count", head + "2\n-3\n", 0, ""},
        {"non-numbers", head + "1\nfast deep\n", 0, "line 9: a number is missing or is not a number"},
        {"over-long line", head + std::string(3000, '1') + "\n0\n", 0,
         "line 8: a number is missing or is not a number"},
        {"empty body", head, 0, "line 7: the file ends inside the record"},
    };
    for (const Case& c : cases) {
        rec.clear();
        const std::string path = box.write(std::string("install/data/") + c.name + ".db", c.text);
        DailyIrrDB db("DailyIrrDef", path, 1, true);
        ASSERT_EQ(db.getRecordCount(), 1) << c.name;
        auto* r = static_cast<DailyIrrRecord*>(db.firstRecord());
        EXPECT_EQ(r->dailyEventCount, c.events) << c.name;
        EXPECT_EQ(r->dailyEvents.size(), static_cast<size_t>(c.events)) << c.name;
        expectFault(rec, path, "Daily irrigation", "D1", c.message, c.name);
        // Drops the report of the damaged load, so that the check after the round trip sees only
        // what reading the record's own print reports.
        rec.clear();
        EXPECT_EQ(printedBody<DailyIrrRecord>(std::string_view(printed(*r)).substr(3)), printed(*r)) << c.name;
        EXPECT_TRUE(rec.empty()) << c.name;
    }
    // A file that does not exist gives an empty database and no report, unlike one that ends too
    // early.
    rec.clear();
    DailyIrrDB missing("DailyIrrDef", box.install() + "/data/none.db", 1, true);
    EXPECT_EQ(missing.getRecordCount(), 0);
    EXPECT_TRUE(rec.empty());
}
