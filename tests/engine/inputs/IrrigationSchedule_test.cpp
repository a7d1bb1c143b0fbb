/*
 * Collects irrigation entries from rotations and checks their dates, numbers and order. A rotation
 * text is read into a rotation, and collectIrrigationSchedules then appends the entries of one
 * schedule kind to a vector and returns how many it added. Because it appends, one vector can
 * gather several rotations, and a test that wants a new start must clear it. The entries point to
 * their rotation and to rows of the database records, so both have to stay alive while entries are
 * used. The last test orders and swaps entries without a rotation.
 */
#include "engine/inputs/IrrigationSchedule.h"

#include <gtest/gtest.h>

#include <vector>

#include "Rotation_test.h"
#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/IrrDB.h"
#include "engine/inputs/Rotation.h"

namespace {

using rotation_test::rotationText;
using IrrigationScheduleTest = rotation_test::RotationSessionTest;

// The same codes are found in each entry's schedule field: 1 for the depletion entries and 2 for
// the fixed dates.
constexpr int kDepletion = 1, kFixedDate = 2;

TEST_F(IrrigationScheduleTest, EntriesOfBothSchedulesComeFromTheirRecordsRows) {
    // The lines begin with month, day and year of the event. The daily record NOT_THERE does not
    // exist, and its event must be passed over without stopping the collection.
    auto r = readRotation(rotationText("6 1 2 1 Start-Irrigation IrrDef.SPRDEPL {}\n"
                                       "6 2 2 1 Start-Irrigation IrrDef.FURDATE {}\n"
                                       "7 10 2 1 Irrigate DailyIrrDef.DSPR25 {}\n"
                                       "7 11 2 1 Irrigate DailyIrrDef.DFUR2 {}\n"
                                       "7 12 2 1 Irrigate DailyIrrDef.NOT_THERE {}\n"
                                       "8 31 2 1 Stop-Irrigation IrrDef.SPRDEPL {}\n"));
    auto* sprinkler = dynamic_cast<IrrRecord*>(gDatabaseManager->getIrrDB()->findRecordByKey("SPRDEPL"));
    auto* furrow = dynamic_cast<IrrRecord*>(gDatabaseManager->getIrrDB()->findRecordByKey("FURDATE"));
    auto* daily = dynamic_cast<DailyIrrRecord*>(gDatabaseManager->getDailyIrrDB()->findRecordByKey("DFUR2"));
    // A failed cast or lookup gives null, so this has to stop the test before the records are
    // used.
    ASSERT_TRUE(sprinkler && furrow && daily);

    std::vector<IrrigationScheduleEntry> depletion;
    ASSERT_EQ(r->collectIrrigationSchedules(depletion, kDepletion, kMaxIrrigationEntries), 2);
    // The second entry comes from the record's second row, hence sprinklerRate[1] below, while
    // minDepth is one value for the whole record.
    const IrrigationScheduleEntry& d = depletion[1];
    EXPECT_EQ(std::vector<int>({d.kindCode, d.systemType, d.schedule, d.startDay, d.startYear, d.endDay, d.endYear}),
              std::vector<int>({2, 1, 1, 197, 2, 243, 2}));
    EXPECT_FLOAT_EQ(d.minDepth, sprinkler->minDepth);
    EXPECT_FLOAT_EQ(d.sprinklerRate, sprinkler->sprinklerRate[1]);
    EXPECT_FLOAT_EQ(d.depthRatio, 0.6f);
    EXPECT_FLOAT_EQ(d.nozzleEnergy, 10.0f);
    EXPECT_EQ(d.owner, r.get());

    std::vector<IrrigationScheduleEntry> fixed;
    // Two entries come from the dates of FURDATE and one from each of the two daily records that
    // exist.
    ASSERT_EQ(r->collectIrrigationSchedules(fixed, kFixedDate, kMaxIrrigationEntries), 4);
    EXPECT_EQ(std::vector<int>({fixed[0].kindCode, fixed[0].systemType, fixed[0].startDay, fixed[0].endDay}),
              std::vector<int>({4, 2, 175, 175}));
    ASSERT_EQ(fixed[0].furrowExtraOrEventCount, 2);
    ASSERT_EQ(fixed[0].dateEvents.size(), 2u);
    // Addresses are compared: the entry refers to the record's own rows and holds no copies.
    EXPECT_EQ(fixed[0].dateEvents[1], &furrow->dateEvents[0][1]);
    EXPECT_EQ(fixed[1].startDay, 205);
    EXPECT_EQ(fixed[1].furrowExtraOrEventCount, 1);
    // The daily irrigations fall on their event's day.
    const IrrigationScheduleEntry& spr = fixed[2];
    // July 10 is day 31 + 28 + 31 + 30 + 31 + 30 + 10 = 191, and a daily irrigation starts and
    // ends on it.
    EXPECT_EQ(std::vector<int>({spr.kindCode, spr.systemType, spr.schedule, spr.startDay, spr.endDay, spr.endYear}),
              std::vector<int>({1, 1, 2, 191, 191, 2}));
    EXPECT_FLOAT_EQ(spr.fixedDepth, 0.0254f);
    EXPECT_FLOAT_EQ(spr.nozzleEnergy, 10.0f);
    EXPECT_EQ(fixed[3].kindCode, 4);
    ASSERT_EQ(fixed[3].dateEvents.size(), 2u);
    EXPECT_EQ(fixed[3].dateEvents[0], &daily->dailyEvents[0]);
}

TEST_F(IrrigationScheduleTest, AnEndGivenWithTheEventReplacesTheRecordsOwn) {
    useVersion("2024.5");
    auto r = readRotation(rotationText("6 1 1 1 Start-Irrigation IrrDef.SPRDEPL {250, 3}\n"
                                       "6 1 2 1 Start-Irrigation IrrDef.SPRDEPL {250}\n"));
    std::vector<IrrigationScheduleEntry> entries;
    // Two events with two rows each give four entries. Day and year together replace the end of
    // both rows of the first event; a day without a year replaces nothing, so the third entry
    // keeps day 196 of its event's year.
    ASSERT_EQ(r->collectIrrigationSchedules(entries, kDepletion, kMaxIrrigationEntries), 4);
    EXPECT_EQ(std::vector<int>({entries[0].endDay, entries[0].endYear, entries[1].endDay, entries[1].endYear}),
              std::vector<int>({250, 3, 250, 3}));
    EXPECT_EQ(std::vector<int>({entries[2].endDay, entries[2].endYear}), std::vector<int>({196, 2}));

    // Version 98.4 holds the end (a save writes it again) but schedules by the record.
    useVersion("98.4");
    // Without this the new entries would land behind the old four, and entries[0] would still show
    // the result of the other version.
    entries.clear();
    ASSERT_EQ(r->collectIrrigationSchedules(entries, kDepletion, kMaxIrrigationEntries), 4);
    // The event still carries 250 although the entries end on 196, so the value is held but not
    // used for the schedule.
    EXPECT_EQ(r->getFirstEvent()->getInt(0), 250);
    EXPECT_EQ(std::vector<int>({entries[0].endDay, entries[0].endYear}), std::vector<int>({196, 1}));
}

TEST_F(IrrigationScheduleTest, CollectionStopsAtTheCapacities) {
    IrrRecord* many = gDatabaseManager->getIrrDB()->addRecord("MANYFUR", "Many furrow sets", kFixedDate, 2);
    // One row lies above the limit of 20 sets and one exactly on it; the daily record below has
    // 30.
    const int counts[] = {25, 20};
    many->setDepletionLevels(2, counts);
    many->rowDay[0] = 150;
    many->rowDay[1] = 160;
    DailyIrrRecord* daily = gDatabaseManager->getDailyIrrDB()->addRecord("MANYDAY", "Many sets a day", 0, 2);
    daily->setEventCount(30);
    auto r = readRotation(rotationText("6 1 1 1 Start-Irrigation IrrDef.MANYFUR {}\n"
                                       "7 1 1 1 Irrigate DailyIrrDef.MANYDAY {}\n"));
    std::vector<IrrigationScheduleEntry> entries;
    ASSERT_EQ(r->collectIrrigationSchedules(entries, kFixedDate, kMaxIrrigationEntries), 3);
    for (const IrrigationScheduleEntry& e : entries) {
        EXPECT_EQ(e.dateEvents.size(), IrrigationScheduleEntry::kMaxDateEvents);
        // The count is cut along with the list, so a loop over the count stays inside dateEvents.
        EXPECT_EQ(e.furrowExtraOrEventCount, 20);
    }

    // The capacity counts the entries already there: with four in place and a limit of six, two of
    // the three are added, and a further call adds none.
    std::vector<IrrigationScheduleEntry> room(4);
    EXPECT_EQ(r->collectIrrigationSchedules(room, kFixedDate, 6), 2);
    EXPECT_EQ(room.size(), 6u);
    EXPECT_EQ(r->collectIrrigationSchedules(room, kFixedDate, 6), 0);
}

TEST_F(IrrigationScheduleTest, OnlyCroplandRotationsIrrigateAndEntriesMustShareOneSystem) {
    // The second argument makes this a rotation that is not cropland, and its irrigation event
    // gives no entry.
    auto range = readRotation(rotationText("6 1 1 1 Start-Irrigation IrrDef.SPRDATE {}\n", 2), "range.rot");
    std::vector<IrrigationScheduleEntry> entries;
    EXPECT_EQ(range->collectIrrigationSchedules(entries, kFixedDate, kMaxIrrigationEntries), 0);

    auto sprinkled = readRotation(rotationText("6 1 1 1 Start-Irrigation IrrDef.SPRDATE {}\n"), "a.rot");
    auto furrowed = readRotation(rotationText("6 1 1 1 Start-Irrigation IrrDef.FURDATE {}\n"), "b.rot");
    sprinkled->collectIrrigationSchedules(entries, kFixedDate, kMaxIrrigationEntries);
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_TRUE(irrigationEntriesSameKind(entries));
    // Appends the two furrow entries behind the three sprinkler ones. The owner is what tells
    // whose they are.
    furrowed->collectIrrigationSchedules(entries, kFixedDate, kMaxIrrigationEntries);
    EXPECT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries.back().owner, furrowed.get());
    EXPECT_FALSE(irrigationEntriesSameKind(entries));
    // No entries at all count as one kind, so a caller need not treat the empty list separately.
    EXPECT_TRUE(irrigationEntriesSameKind({}));
}

TEST(IrrigationScheduleOrder, SelectionPassMovesEarlierEndsForward) {
    // The start day serves as a label here, so the order after sorting can be read off.
    auto entry = [](int endDay, int endYear, int id) {
        IrrigationScheduleEntry e;
        e.endDay = endDay;
        e.endYear = endYear;
        e.startDay = id;
        return e;
    };
    std::vector<IrrigationScheduleEntry> entries{entry(200, 1, 0), entry(100, 2, 1), entry(150, 1, 2),
                                                 entry(100, 1, 3)};
    // The first step brings (100, 1) to the front in exchange for (200, 1), which gives 3, 1, 2,
    // 0. After that nothing moves: (150, 1) has the earlier year but the later day, and so does
    // not pass (100, 2).
    sortIrrigationEntries(entries);
    std::vector<int> order;
    for (const auto& e : entries) order.push_back(e.startDay);
    // (100, 2) stays ahead of (150, 1): the pass is not a full order on year and day.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 0}));

    IrrigationScheduleEntry& same = entries[0];
    // Swapping an entry with itself must leave it whole, which a swap that moves from one side
    // first could break.
    swapIrrigationEntries(same, same);
    EXPECT_EQ(entries[0].startDay, 3);
    swapIrrigationEntries(entries[0], entries[3]);
    EXPECT_EQ(entries[0].startDay, 0);
    EXPECT_EQ(entries[3].startDay, 3);
}

}  // namespace
