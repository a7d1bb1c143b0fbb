/*
 * Checks rotation events without reading a rotation file: turning day-of-year numbers into dates
 * and back, finding type numbers by name and land use, and splitting a reference into a database
 * and a record key. Plain tests build an event with a null first argument, while the fixture tests
 * also need the session's databases to resolve references. Each event is reused with new values,
 * so a later row also shows that nothing of the earlier one remains.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Rotation_test.h"
#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/IniDB.h"
#include "engine/inputs/Rotation.h"

namespace {

using rotation_test::RotationSessionTest;

// The rows sit on month edges: 59 is 2/28 and 60 is 3/1, so February 29 never occurs. Numbers
// below 1 give 0/0, and 366 runs on to 12/32 instead of wrapping.
TEST(RotationDates, DayOfYearConversionsUseA365DayYear) {
    struct Case {
        int dayOfYear, month, day;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{-5, 0, 0}, Case{1, 1, 1}, Case{31, 1, 31}, Case{32, 2, 1},
                          Case{59, 2, 28}, Case{60, 3, 1}, Case{334, 11, 30}, Case{335, 12, 1}, Case{365, 12, 31},
                          Case{366, 12, 32}}) {
        // Starting from -1 shows that a 0/0 result was really written.
        int month = -1, day = -1;
        dayOfYearToDate(c.dayOfYear, month, day);
        EXPECT_EQ(month, c.month) << c.dayOfYear;
        EXPECT_EQ(day, c.day) << c.dayOfYear;
        // 0 and -5 both give 0/0, so only numbers from 1 up can be converted back.
        if (c.dayOfYear >= 1) {
            EXPECT_EQ(dateToDayOfYear(c.month, c.day), c.dayOfYear);
        }
    }
}

TEST(RotationEventTypes, NamesAreLookedUpCaseSensitivelyInTheLandUsesTable) {
    rotationEvent event(nullptr, 1, 1, 1, 1);
    struct Case {
        const char* name;
        int landUse, type;
    };
    // Burning is 15 under land use 1 but 4 under 2. An unmatched name sets -1, replacing the type
    // found by the row before.
    for (const Case& c : {Case{"Tillage", 1, 0}, Case{"tillage", 1, -1}, Case{"Burning", 1, 15},
                          Case{"Burning", 2, 4}, Case{"Plant", 2, 0}, Case{"Plant", 1, -1},
                          Case{"Plant-Annual", 2, -1}, Case{"Start-Grazing-Amounts", 1, 26}, Case{"Initial", 1, 18},
                          Case{"Residue-Removal-Frac", 1, 25}, Case{"", 1, -1}}) {
        event.setTypeByName(c.name, c.landUse);
        EXPECT_EQ(event.getType(), c.type) << c.name << " on " << c.landUse;
    }
}

TEST(RotationEventTypes, EventsOutsideARotationHaveNoNeighbourAndDumpTheirDate) {
    rotationEvent event(nullptr, 4, 15, 2, 3);
    EXPECT_EQ(event.getNext(), nullptr);
    std::ostringstream out;
    event.dump(out);
    EXPECT_EQ(out.str(), "Date: 4-15-2  season: 3  ");
}

using RotationEventTest = RotationSessionTest;

TEST_F(RotationEventTest, ReferencesNameADatabaseAndAKey) {
    rotationEvent event(nullptr, 1, 1, 1, 1);
    struct Case {
        const char* reference;
        const char* database;  // "": no database of the session
        std::optional<std::string> key;
    };
    // The first dot splits the reference, so "OpCropDef.A.B" has the key "A.B". Without a dot
    // there is no key, but a trailing dot gives an empty one.
    for (const Case& c : {Case{"CropDef.CORN_HI", "CropDef", "CORN_HI"}, Case{"CropDef", "CropDef", std::nullopt},
                          Case{"CropDef.", "CropDef", ""}, Case{"NoSuchDef.X", "", "X"},
                          Case{"OpCropDef.A.B", "OpCropDef", "A.B"}, Case{"CropDef\nX", "CropDef", std::nullopt},
                          Case{"", "", std::nullopt}}) {
        event.setReference(c.reference);
        EXPECT_EQ(event.getDatabase() ? event.getDatabase()->getName() : "", c.database) << c.reference;
        EXPECT_EQ(event.getRecordKey(), c.key) << c.reference;
    }
    // Cutting the database name to 63 characters must not shift the key.
    event.setReference(std::string(70, 'D') + ".K");
    EXPECT_EQ(event.getReferenceDatabaseName(), std::string(63, 'D'));
    EXPECT_EQ(event.getRecordKey(), "K");
}

TEST_F(RotationEventTest, RecordNamesComeFromTheDatabaseExceptForBuiltInsWithoutName) {
    rotationEvent event(nullptr, 1, 1, 1, 1);
    event.setType(crop_event::PlantAnnual);
    event.setReference("CropDef.CORN_HI");
    EXPECT_EQ(event.getRecordName(), "Corn, high production");
    ASSERT_NE(event.findRecord(), nullptr);
    EXPECT_EQ(event.findRecord()->getKey(), "CORN_HI");
    // A key passed in takes the place of the event's own key but is still looked up in the event's
    // database.
    EXPECT_EQ(event.findRecord("SOY_MID")->getName(), "Soybeans, medium production");

    event.setReference("CropDef.NOT_THERE");
    EXPECT_EQ(event.getRecordName(), std::nullopt);
    event.setReference("NoSuchDef.CORN_HI");
    EXPECT_EQ(event.getRecordName(), std::nullopt);
    EXPECT_EQ(event.findRecord("CORN_HI"), nullptr);

    event.setReference("OpCropDef.CHISEL_ST");
    // The reference stays the same, so the type alone decides whether a name is returned.
    for (int type : {crop_event::HerbicideApp, crop_event::Silage}) {
        event.setType(type);
        EXPECT_EQ(event.getRecordName(), std::nullopt) << type;
    }
    event.setType(crop_event::Burning);
    EXPECT_TRUE(event.getRecordName().has_value());
}

}  // namespace
