/*
 * Checks what a rotation holds and what it answers about its events, dates, colour, name and
 * records. The plain cases build rotations in memory and need no session. The query cases read
 * short files through the session fixture and look their keys up in the databases behind
 * gDatabaseManager. Much of it pins the answers for missing things: no events, a key without a
 * record, a name nobody has.
 */
#include "Rotation_test.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/config/records/CropDB.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/IniDB.h"
#include "engine/inputs/Rotation.h"

namespace {

using rotation_test::rotationText;
using rotation_test::RotationSessionTest;

// Year, month and day of the last event.
std::vector<int> lastDate(const rotation& r) {
    // Starting from zeros, which are no valid month or day, makes a date that was not filled in
    // visible in the comparison.
    int year = 0, month = 0, day = 0;
    r.getLastEventDate(year, month, day);
    return {year, month, day};
}

TEST(Rotation, AnEmptyRotationIsOneYearOfCroplandWithoutEvents) {
    rotation r;
    EXPECT_EQ(r.countEvents(), 0);
    EXPECT_EQ(r.getFirstEvent(), nullptr);
    // An empty rotation still counts one year although its last event year is 0, and its last date
    // falls back to 1 January of year 1.
    EXPECT_EQ(r.countYears(), 1);
    EXPECT_EQ(r.getLastEventYear(), 0);
    EXPECT_EQ(lastDate(r), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(r.getLandUse(), kLandUseCropland);
    EXPECT_EQ(r.getInitialConditions().getType(), crop_event::Initial);
    EXPECT_FALSE(r.getInitialConditions().getRecordKey());
    EXPECT_EQ(r.getInitialCropName(), "");
    EXPECT_EQ(r.findFirstPlantRecord(), nullptr);
    EXPECT_EQ(r.getDrainageRecord(), std::nullopt);
}

TEST(Rotation, EventsAreKeptInOrderAndLinkedToTheirNeighbours) {
    rotation r;
    // Both references are used after the second append, so appending must not move events the
    // rotation already holds.
    rotationEvent& a = r.appendEvent(4, 15, 1, 1);
    rotationEvent& b = r.appendEvent(10, 1, 3, 1);
    EXPECT_EQ(r.countEvents(), 2);
    EXPECT_EQ(r.getFirstEvent(), &a);
    EXPECT_EQ(a.getNext(), &b);
    EXPECT_EQ(b.getNext(), nullptr);
    EXPECT_EQ(a.getOwner(), &r);
    // The initial conditions are an event too, but they stand outside the chain and do not lead to
    // the first operation.
    EXPECT_EQ(r.getInitialConditions().getNext(), nullptr);
    // Years follow the last event's year and not the number of years with events: year 2 is empty
    // and still counts.
    EXPECT_EQ(r.countYears(), 3);
    EXPECT_EQ(r.getLastEventYear(), 3);
    EXPECT_EQ(lastDate(r), (std::vector<int>{3, 10, 1}));
    r.clearEvents();
    EXPECT_EQ(r.countEvents(), 0);
}

TEST(Rotation, ColourValueAndNameField) {
    rotation r;
    r.setColor(255, 255, 255);
    EXPECT_EQ(r.getColorValue(), 0xFFFFFF);
    // White reads the same in any byte order. Three different parts show that red is the highest
    // byte and blue the lowest.
    r.setColor(0x12, 0x34, 0x56);
    EXPECT_EQ(r.getColorValue(), 0x123456);
    // Names are cut to 255 characters, so 45 of these 300 are dropped.
    r.setName(std::string(300, 'n'));
    EXPECT_EQ(r.getName(), std::string(255, 'n'));
}

TEST(Rotation, DumpWritesTheHeaderValuesAndEachEventsDate) {
    rotation r;
    r.setName("Dumped");
    r.setColor(1, 2, 3);
    r.appendEvent(4, 15, 1, 1);
    r.appendEvent(5, 1, 2, 2);
    std::ostringstream out;
    // The dump shows the year field as it is held, still 0, and does not work it out from the
    // events, which reach year 2.
    r.dump(out);
    EXPECT_EQ(out.str(),
              "Version = 0.0\nName = Dumped\nUnits = 0\nColor = 1 2 3\nYears = 0\nLanduse = 1\n"
              "Date: 4-15-1  season: 1  Date: 5-1-2  season: 2  ");
}

using RotationQueryTest = RotationSessionTest;

TEST_F(RotationQueryTest, RecordQueriesFollowTheKeysIntoTheDatabases) {
    auto r = readRotation(
        "LandUse = 1\nInitialConditions = IniCropDef.CORNRES {0.76, 0}\n"
        "Drainage {\n 0 DrainDef.TILE12_20\n}\n"
        "Operations {\n"
        "4 1 1 1 Harvest-Annual CropDef.CORN_HI {}\n"
        "5 1 1 1 Plant-Annual CropDef.NOT_THERE {0.7}\n"
        "5 2 1 1 Plant-Perennial CropDef.ALFALFA {0.2, 0}\n"
        "}\n");
    EXPECT_EQ(r->getInitialCropName(), "Corn, high production");
    // The harvest comes first but plants nothing, and the first planting names a crop without a
    // record. Both are passed over, which leaves ALFALFA.
    ASSERT_NE(r->findFirstPlantRecord(), nullptr);
    EXPECT_EQ(r->findFirstPlantRecord()->getKey(), "ALFALFA");
    EXPECT_EQ(r->getDrainageRecord(), gDatabaseManager->getDrainDB()->nameForKey("TILE12_20"));
    // Two empty optionals would also compare equal above, so the name's presence is checked on its
    // own.
    EXPECT_TRUE(r->getDrainageRecord().has_value());
    r->setDrainageName("NOT_THERE");
    EXPECT_EQ(r->getDrainageRecord(), std::nullopt);

    auto unknownInitial = readRotation("InitialConditions = IniCropDef.NOT_THERE\n", "other.rot");
    EXPECT_EQ(unknownInitial->getInitialCropName(), "");
    // On rangeland no plant record is offered, even though the operation is called Plant.
    auto range = readRotation(rotationText("1 1 1 1 Plant RangeDef.SHORTGRASS {}\n", 2), "range.rot");
    EXPECT_EQ(range->findFirstPlantRecord(), nullptr);
}

TEST_F(RotationQueryTest, SettingInitialConditionsKeepsTheirValues) {
    auto r = readRotation("InitialConditions = IniCropDef.CORNRES {0.5, 40}\n");
    // Initial conditions are chosen by the record's name, not its key, so the name is looked up
    // first and the key FALLOW is expected back.
    const std::string fallowName = *gDatabaseManager->getIniDB()->nameForKey("FALLOW");
    r->setInitialConditions(fallowName);
    const rotationEvent& initial = r->getInitialConditions();
    EXPECT_EQ(initial.getRecordKey(), "FALLOW");
    ASSERT_NE(initial.getDatabase(), nullptr);
    EXPECT_EQ(initial.getDatabase()->getName(), "IniCropDef");
    EXPECT_EQ(initial.getType(), crop_event::Initial);
    EXPECT_FLOAT_EQ(initial.getFloat(0), 0.5f);
    EXPECT_EQ(initial.getInt(0), 40);
    // An unknown name takes the key away but leaves the values that were set before.
    r->setInitialConditions("No such conditions");
    EXPECT_FALSE(r->getInitialConditions().getRecordKey());
    EXPECT_EQ(r->getInitialConditions().getInt(0), 40);
}

TEST_F(RotationQueryTest, RenamingACropReplacesCropKeysIgnoringCaseOnCroplandOnly) {
    CropDB* crops = gDatabaseManager->getCropDB();
    DatabaseRecord* corn = crops->findRecordByKey("CORN_HI");
    DatabaseRecord* soy = crops->findRecordByKey("SOY_MID");
    ASSERT_TRUE(corn && soy);
    // One line for each condition: the key in small letters, the exact key, the same key in
    // another database, and another crop. Only the first two may change.
    auto r = readRotation(rotationText("5 1 1 1 Plant-Annual CropDef.corn_hi {0.7}\n"
                                       "10 1 1 1 Harvest-Annual CropDef.CORN_HI {}\n"
                                       "10 2 1 1 Residue-Addition ResidueDef.CORN_HI {}\n"
                                       "10 3 1 1 Harvest-Annual CropDef.WWHEAT {}\n"));
    r->renameReference(*corn, *soy);
    std::vector<std::string> keys;
    for (const auto& e : r->events()) keys.push_back(e->getRecordKey().value_or("-"));
    EXPECT_EQ(keys, (std::vector<std::string>{"SOY_MID", "SOY_MID", "CORN_HI", "WWHEAT"}));

    // The key here is a CropDef key that matches exactly, so only the land use can keep it from
    // being replaced.
    auto range = readRotation(rotationText("1 1 1 1 Plant CropDef.CORN_HI {}\n", 2), "range.rot");
    range->renameReference(*corn, *soy);
    EXPECT_EQ(range->getFirstEvent()->getRecordKey(), "CORN_HI");
}

}  // namespace
