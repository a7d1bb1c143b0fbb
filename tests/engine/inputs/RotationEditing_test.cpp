/*
 * Checks the way between a rotation's linked events and the flat rows of an editor. Text is read
 * into a rotation, toEventArray fills rows from it, and fromEventArray or validateEvents builds
 * events from rows again; the other tests take events from a checked copy, insert another file's
 * operations, derive timeline spans and list the files of user records. Row 0 holds the initial
 * conditions, so the first operation is row 1. Rows carry record names and events carry record
 * keys, and the global gDatabaseManager translates between the two.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "Rotation_test.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Reporter.h"

namespace {

using rotation_test::rotationText;
using RotationEditingTest = rotation_test::RotationSessionTest;

// Leaving out the name means that the row refers to no record. Fields not set here keep the
// defaults of manEditOperation.
manEditOperation row(int month, int day, int year, int type, std::optional<std::string> name = std::nullopt) {
    manEditOperation r;
    r.month = month;
    r.day = day;
    r.year = year;
    r.type = type;
    r.name = std::move(name);
    return r;
}

// The initial conditions row is put in front, so the first item of the list becomes row 1.
std::vector<manEditOperation> rowsOf(std::initializer_list<manEditOperation> list) {
    std::vector<manEditOperation> rows{row(1, 1, 1, crop_event::Initial)};
    rows.insert(rows.end(), list.begin(), list.end());
    return rows;
}

// The result is dereferenced without a check, so the key must be in the crop database.
std::string cropName(std::string_view key) { return *gDatabaseManager->getCropDB()->nameForKey(key); }

TEST_F(RotationEditingTest, RowsCarryTheNamesAndValuesOfTheEvents) {
    auto r = readRotation(rotationText("4 10 1 1 Tillage OpCropDef.CHISEL_ST {0.15, 1}\n"
                                       "5 1 1 1 Plant-Annual CropDef.CORN_HI {0.76}\n"
                                       "5 2 1 1 Plant-Perennial CropDef.ALFALFA {0.19, 120}\n"
                                       "6 1 1 1 Burning {50, 25}\n"
                                       "6 2 1 1 Cut-Annual CropDef.WWHEAT {0.3}\n"
                                       "6 3 2 1 Graze-Perennial CropDef.ALFALFA {0.2}\n"
                                       "6 4 2 1 Harvest-Annual CropDef.NOT_THERE {}\n"));
    std::vector<manEditOperation> rows(10);
    // A leftover value in a row that no event will fill, to show further down that it is
    // overwritten.
    rows[9].tillageKind = 7;
    // Seven events and the initial conditions. The harvest of the unknown crop counts as well.
    ASSERT_EQ(r->toEventArray(rows), 8);
    EXPECT_EQ(rows[0].type, crop_event::Initial);
    EXPECT_EQ(rows[0].name, *gDatabaseManager->getIniDB()->nameForKey("CORNRES"));
    EXPECT_FLOAT_EQ(rows[0].rowWidth, 0.76f);
    EXPECT_EQ(rows[1].name, gDatabaseManager->getOperationsDB()->nameForKey("CHISEL_ST"));
    // The braces give the depth first and the kind second, {0.15, 1}. For the perennial planting
    // they give the row width and then the senescence day.
    EXPECT_EQ(rows[1].tillageKind, 1);
    EXPECT_FLOAT_EQ(rows[1].tillageDepth, 0.15f);
    EXPECT_EQ(rows[2].name, cropName("CORN_HI"));
    EXPECT_FLOAT_EQ(rows[2].rowWidth, 0.76f);
    EXPECT_EQ(rows[3].senescenceDay, 120);
    EXPECT_FLOAT_EQ(rows[4].firstFraction, 50);
    EXPECT_FLOAT_EQ(rows[4].secondFraction, 25);
    EXPECT_EQ(rows[4].name, std::nullopt);
    EXPECT_EQ(rows[5].name, cropName("WWHEAT"));  // a cut keeps its crop through the rows
    EXPECT_FLOAT_EQ(rows[5].firstFraction, 0.3f);
    EXPECT_EQ(rows[6].name, cropName("ALFALFA"));
    EXPECT_EQ(std::vector<int>({rows[6].month, rows[6].day, rows[6].year}), std::vector<int>({6, 3, 2}));
    // The key NOT_THERE has no record to take a name from, so the row stays without one.
    EXPECT_EQ(rows[7].name, std::nullopt);
    EXPECT_EQ(rows[9].tillageKind, 2);  // every row of the capacity gets the defaults
    EXPECT_FLOAT_EQ(rows[9].rowWidth, 0.8f);

    std::vector<manEditOperation> few(3);
    // With too few rows the copy stops at the last one and returns the number filled: 3 of 8 here.
    EXPECT_EQ(r->toEventArray(few), 3);
    auto range = readRotation(rotationText("1 1 1 1 Plant RangeDef.SHORTGRASS {}\n", 2), "range.rot");
    ASSERT_EQ(range->toEventArray(few), 2);
    // A range rotation has its own event numbering, so the same row type number can mean another
    // operation than in a crop rotation.
    EXPECT_EQ(few[0].type, range_event::Initial);
}

TEST_F(RotationEditingTest, RowsBackToEventsFindKeysByName) {
    std::vector<manEditOperation> rows = rowsOf({
        row(4, 10, 1, crop_event::Tillage),
        row(5, 1, 1, crop_event::PlantAnnual, cropName("CORN_HI")),
        row(5, 2, 1, kNoOperationRow, cropName("CORN_HI")),
        row(6, 1, 1, crop_event::Burning),
        row(6, 2, 1, crop_event::Shredding),
        row(6, 3, 1, crop_event::HerbicideApp),
        row(6, 4, 1, crop_event::Silage),
        row(7, 1, 1, crop_event::HarvestAnnual, "No such crop"),
        row(7, 2, 1, crop_event::ResidueRemovalFrac, *gDatabaseManager->getResidueDB()->nameForKey("REMFLAT")),
    });
    // Values are set on the rows by index. Row 3 has no operation, so row 4, the burning, becomes
    // event 2 and each later row moves down likewise.
    rows[0].name = *gDatabaseManager->getIniDB()->nameForKey("FALLOW");
    rows[0].rowWidth = 0.3f;
    rows[0].senescenceDay = 12;
    rows[1].tillageKind = 1;
    rows[1].tillageDepth = 0.2f;
    rows[2].rowWidth = 0.5f;
    rows[4].firstFraction = 40;
    rows[4].secondFraction = 20;
    rows[5].firstFraction = 30;
    rows[9].firstFraction = 0.1f;
    rows[9].secondFraction = 0.6f;

    auto r = readRotation(rotationText("4 1 1 1 Harvest-Annual CropDef.WWHEAT {}\n"));
    // The harvest read from the file is replaced, not added to: the nine operation rows less the
    // empty one give the eight events counted below.
    r->fromEventArray(rows);
    const rotationEvent& initial = r->getInitialConditions();
    EXPECT_EQ(initial.getRecordKey(), "FALLOW");
    EXPECT_FLOAT_EQ(initial.getFloat(0), 0.3f);
    EXPECT_EQ(initial.getInt(0), 12);
    ASSERT_EQ(r->countEvents(), 8);
    std::vector<const rotationEvent*> e;
    for (const auto& ev : r->events()) e.push_back(ev.get());
    // The tillage kind goes to the integer parameter and the depth to the first float. The event
    // has its database although the row gave no name.
    EXPECT_EQ(e[0]->getInt(0), 1);
    EXPECT_FLOAT_EQ(e[0]->getFloat(0), 0.2f);
    EXPECT_EQ(e[0]->getDatabase()->getName(), "OpCropDef");
    EXPECT_EQ(e[1]->getRecordKey(), "CORN_HI");
    EXPECT_FLOAT_EQ(e[1]->getFloat(0), 0.5f);
    EXPECT_EQ(e[1]->getSeason(), 1);
    // Burning, shredding, herbicide and silage refer to no record in a crop rotation. In the range
    // rotation below, burning does have a database.
    for (int i : {2, 3, 4, 5}) EXPECT_EQ(e[static_cast<size_t>(i)]->getDatabase(), nullptr) << i;
    EXPECT_FLOAT_EQ(e[2]->getFloat(0), 40);
    EXPECT_FLOAT_EQ(e[2]->getFloat(1), 20);
    EXPECT_FLOAT_EQ(e[3]->getFloat(0), 30);
    ASSERT_NE(e[6]->getDatabase(), nullptr);
    EXPECT_EQ(e[6]->getDatabase()->getName(), "CropDef");
    // A crop name that matches no record leaves the event with its database but without a key.
    EXPECT_FALSE(e[6]->getRecordKey());
    EXPECT_EQ(e[7]->getRecordKey(), "REMFLAT");
    EXPECT_FLOAT_EQ(e[7]->getFloat(1), 0.6f);

    auto range = readRotation(rotationText("", 2), "range.rot");
    std::vector<manEditOperation> rangeRows{row(1, 1, 1, range_event::Initial), row(1, 1, 1, range_event::Plant),
                                            row(5, 1, 1, range_event::Burning)};
    // The type of the rotation decides the databases: the same kinds of rows now lead to
    // IniRangeDef, RangeDef and ResidueDef.
    range->fromEventArray(rangeRows);
    EXPECT_EQ(range->getInitialConditions().getDatabase()->getName(), "IniRangeDef");
    EXPECT_EQ(range->getFirstEvent()->getDatabase()->getName(), "RangeDef");
    EXPECT_EQ(range->getFirstEvent()->getNext()->getDatabase()->getName(), "ResidueDef");
}

TEST_F(RotationEditingTest, EditingRoundTripKeepsKeysAndValues) {
    auto r = readRotation(rotation_test::rotationText("4 10 1 1 Tillage OpCropDef.CHISEL_ST {0.15, 1}\n"
                                                      "5 1 1 1 Plant-Perennial CropDef.ALFALFA {0.19, 120}\n"
                                                      "7 1 2 1 Residue-Removal-Frac ResidueDef.REMFLAT {0.1 0.6}\n"
                                                      "8 1 2 1 Start-Contour ContourDef.CONT1_10 {}\n"
                                                      "9 1 2 1 Cut-Perennial-Leave CropDef.ALFALFA {0.4}\n"));
    std::vector<manEditOperation> rows(10);
    const int count = r->toEventArray(rows);
    // Only the filled rows go back, as the vector has room for ten and the rotation uses six.
    r->fromEventArray(std::span(rows).first(static_cast<size_t>(count)));
    const std::string a = (tmp / "a.rot").string();
    ASSERT_TRUE(r->write(a, 0, 999));
    // The written file is read into a new rotation, so that a key lost in writing cannot hide
    // behind the events still in memory.
    auto again = readRotation(testing_support::readText(a), "b.rot");
    ASSERT_EQ(again->countEvents(), 5);
    EXPECT_EQ(again->getInitialConditions().getRecordKey(), "CORNRES");
    std::vector<std::string> keys;
    // A missing key would show as "-" and fail the comparison, where leaving it out would shift
    // the keys after it.
    for (const auto& e : again->events()) keys.push_back(e->getRecordKey().value_or("-"));
    EXPECT_EQ(keys, (std::vector<std::string>{"CHISEL_ST", "ALFALFA", "REMFLAT", "CONT1_10", "ALFALFA"}));
    EXPECT_EQ(again->getFirstEvent()->getNext()->getInt(0), 120);
}

// The editor checks its rows into a copy, writes the copy and then gives its
// events to the rotation it edits: that rotation must end as if it had checked
// the rows itself.
TEST_F(RotationEditingTest, TakenEventsAreThoseOfTheSameRowsCheckedInPlace) {
    const std::string text = rotationText("4 10 1 1 Tillage OpCropDef.CHISEL_ST {0.15, 1}\n"
                                          "5 1 1 1 Plant-Perennial CropDef.ALFALFA {0.19, 120}\n"
                                          "7 1 2 1 Residue-Removal-Frac ResidueDef.REMFLAT {0.1 0.6}\n");
    // Two rotations read from the same text: one takes its events from a checked copy, the other
    // checks the rows itself and serves as the measure.
    auto taking = readRotation(text, "taking.rot");
    auto inPlace = readRotation(text, "in-place.rot");
    std::vector<manEditOperation> rows(10);
    // The span is a view of the rows, not a copy, so the edit on the next line is seen through it.
    // Row 3 is the residue removal, moved from year 2 to year 3.
    const auto used = std::span<const manEditOperation>(rows).first(static_cast<size_t>(taking->toEventArray(rows)));
    rows[3].year = 3;  // an edit, so that the events taken are not the ones read
    std::string message;
    ASSERT_TRUE(inPlace->validateEvents(used, message)) << message;
    rotation checked;
    ASSERT_TRUE(checked.validateEvents(used, message)) << message;
    // The events move out of the checked rotation, which is left with none but still owns its own
    // initial conditions.
    taking->takeEvents(checked);

    EXPECT_EQ(checked.countEvents(), 0);
    EXPECT_EQ(checked.getInitialConditions().getOwner(), &checked);
    EXPECT_EQ(taking->getInitialConditions().getOwner(), taking.get());
    ASSERT_EQ(taking->countEvents(), 3);
    // Events point back at their rotation, so taking them must reset that pointer; otherwise they
    // would still refer to the copy, which does not outlive the test.
    for (const auto& event : taking->events()) EXPECT_EQ(event->getOwner(), taking.get());
    // The chain of getNext must lead to the same last event as the list does, since the two are
    // separate ways through the events.
    EXPECT_EQ(taking->getFirstEvent()->getNext()->getNext(), taking->events().back().get());
    // Both write the same file, but for the time stamp.
    const std::string a = (tmp / "a.rot").string();
    const std::string b = (tmp / "b.rot").string();
    ASSERT_TRUE(taking->write(a, 0, 999));
    ASSERT_TRUE(inPlace->write(b, 0, 999));
    // The time stamp stands on a line starting with #, and two writes can differ there, so those
    // lines are dropped before comparing.
    const auto withoutComments = [](const std::string& path) {
        std::string kept;
        std::istringstream in(testing_support::readText(path));
        for (std::string line; std::getline(in, line);)
            if (!line.starts_with("#")) kept += line + "\n";
        return kept;
    };
    EXPECT_EQ(withoutComments(a), withoutComments(b));
    // Equal files alone would not prove that the edit arrived; this looks for the year 3 it set.
    EXPECT_NE(withoutComments(a).find("7  1  3  1 Residue-Removal-Frac"), std::string::npos);
}

TEST_F(RotationEditingTest, ValidationChecksDateOrderAndTreatmentsInCropCycles) {
    using namespace crop_event;
    struct Case {
        std::vector<manEditOperation> rows;
        std::string message;  // empty: passes
    };
    const std::string only = "Only 1 Burning, Shredding or Herbicide Application during a crop cycle around ";
    const std::string perennial =
        "No Burning, Shredding or Herbicide Applications allowed during a perennial crop cycle around ";
    const std::string substitute = "\nA residue removal operation may be used as a substitute.";
    // Events on the same day are in order, and the year outranks the month, so 6/1/1 after 5/1/2
    // is an error. In an annual cycle the first treatment is allowed and the second is named in
    // the message, 7/2/1 after 6/1/1. In a perennial cycle even the first is refused. Treatments
    // before planting or after a harvest or silage are not counted, which is why two in a row pass
    // there.
    const Case cases[] = {
        {rowsOf({row(4, 15, 1, PlantAnnual), row(4, 15, 1, Tillage), row(3, 1, 2, HarvestAnnual)}), ""},
        {rowsOf({row(5, 1, 1, Tillage), row(4, 30, 1, PlantAnnual)}),
         "Management operation dates out of order around 4/30/1"},
        {rowsOf({row(5, 1, 2, Tillage), row(6, 1, 1, PlantAnnual)}),
         "Management operation dates out of order around 6/1/1"},
        {rowsOf({row(5, 1, 1, PlantAnnual), row(6, 1, 1, Burning), row(7, 2, 1, HerbicideApp),
                 row(10, 1, 1, HarvestAnnual)}),
         only + "7/2/1" + substitute},
        {rowsOf({row(5, 1, 1, PlantPerennial), row(6, 3, 1, Burning)}), perennial + "6/3/1" + substitute},
        {rowsOf({row(3, 1, 1, Burning), row(5, 1, 1, PlantAnnual), row(6, 1, 1, Shredding),
                 row(10, 1, 1, HarvestAnnual), row(10, 2, 1, Burning), row(10, 3, 1, Shredding)}),
         ""},
        {rowsOf({row(5, 1, 1, PlantAnnual), row(9, 1, 1, Silage), row(9, 2, 1, Burning), row(9, 3, 1, Shredding)}),
         ""},
    };
    for (const Case& c : cases) {
        // Each case starts from a rotation with one known event, so that both a replacement and an
        // untouched rotation can be recognised.
        auto r = readRotation(rotationText("4 1 1 1 Harvest-Annual CropDef.WWHEAT {}\n"));
        std::string message;
        const bool passed = r->validateEvents(c.rows, message);
        EXPECT_EQ(passed, c.message.empty()) << message;
        if (passed) {
            // Passing rows become the events of the rotation; the initial row is not counted among
            // them.
            EXPECT_EQ(r->countEvents(), static_cast<int>(c.rows.size()) - 1);
        } else {
            EXPECT_EQ(message, c.message);
            // The check has to come before any change, so rows that are refused leave the earlier
            // event in place.
            EXPECT_EQ(r->countEvents(), 1);  // unchanged
            EXPECT_EQ(r->getFirstEvent()->getRecordKey(), "WWHEAT");
        }
    }
}

class RotationInsertTest : public RotationEditingTest {
protected:
    // A rotation file of n harvests dated month/day of year 1, then year `lastYear` for the last.
    std::string insertFile(int n, int month, int day, int lastYear = 1, int lastMonth = 6) {
        std::string ops;
        for (int i = 0; i < n; ++i) {
            const bool last = i == n - 1;
            // Days go up by one for each harvest, and the last takes its own month and year:
            // insertFile(2, 3, 1) gives 3/1/1 and 6/2/1.
            ops += std::to_string(last ? lastMonth : month) + " " + std::to_string(day + i) + " " +
                   std::to_string(last ? lastYear : 1) + " 1 Harvest-Annual CropDef.CORN_HI {}\n";
        }
        // The burning comes on top of the n harvests, so a file holds n + 1 operations.
        ops += "7 1 1 1 Burning {50, 25}\n";
        return writeFile("insert.rot", rotationText(ops));
    }
};

TEST_F(RotationInsertTest, RefusesTooManyRowsOrAFileWithoutOperations) {
    trov::RecordingReporter rec;
    rotation editor;
    std::vector<manEditOperation> rows(1000);
    const std::string five = insertFile(4, 3, 1);  // four harvests and a burning
    // 995 rows and five operations would make exactly 1000 and are refused; from 994 they give
    // 999. The total has to stay below the maximum.
    EXPECT_EQ(editor.insertRotationFile(five, 0, rows, 995, 1000), 995);
    ASSERT_EQ(rec.errors().size(), 1u);
    EXPECT_EQ(rec.errors()[0].caption, "Too many operations in rotation");
    EXPECT_EQ(rec.errors()[0].text, "Maximum number of operations is 1000");
    // A refusal writes nothing, so the row after the insertion point still has no operation.
    EXPECT_EQ(rows[1].type, kNoOperationRow);
    EXPECT_EQ(editor.insertRotationFile(five, 0, rows, 994, 1000), 999);

    rec.clear();
    const std::string empty = writeFile("empty.rot", rotationText(""));
    // A file that does not exist is treated like one with only initial conditions: the count comes
    // back unchanged, with the same message.
    for (const std::string& path : {empty, (tmp / "missing.rot").string()}) {
        EXPECT_EQ(editor.insertRotationFile(path, 0, rows, 3, 1000), 3);
    }
    ASSERT_EQ(rec.errors().size(), 2u);
    EXPECT_EQ(rec.errors()[1].caption, "No operations to insert");
    EXPECT_EQ(rec.errors()[1].text, "Rotation file only has initial conditions and no operations");

    // Never past the rows there are, whatever the maximum says.
    rec.clear();
    std::vector<manEditOperation> small(6);
    // Two rows and five operations need seven places, and the vector has six.
    EXPECT_EQ(editor.insertRotationFile(five, 0, small, 2, 1000), 2);
    EXPECT_TRUE(rec.hasError("Too many operations in rotation"));
}

TEST_F(RotationInsertTest, InsertedOperationsAndTheRowsAfterThemMoveByYears) {
    struct Case {
        int atMonth, atYear;
        int firstYear;  // year of the first inserted event in the rows
    };
    // The first inserted event is on 3/1. After a row on 5/1/1 that day has passed, so it falls in
    // year 2; after 2/1/1 it still fits in year 1; after 5/1/3 it goes to year 4.
    for (const Case& c : {Case{5, 1, 2}, Case{2, 1, 1}, Case{5, 3, 4}}) {
        rotation editor;
        std::vector<manEditOperation> rows{row(1, 1, 1, crop_event::Initial), row(c.atMonth, 1, c.atYear, 0)};
        // The vector must have room for the result beforehand: the count of used rows, 2, is
        // passed separately, and the rows after it are free.
        rows.resize(20);
        const std::string file = insertFile(2, 3, 1);
        // The operations go in after row 1, so the two harvests land in rows 2 and 3 and the
        // burning in row 4.
        EXPECT_EQ(editor.insertRotationFile(file, 1, rows, 2, 1000), 5);
        EXPECT_EQ(rows[2].year, c.firstYear) << c.atMonth << "/" << c.atYear;
        EXPECT_EQ(std::vector<int>({rows[2].month, rows[2].day}), std::vector<int>({3, 1}));
        EXPECT_EQ(rows[2].name, cropName("CORN_HI"));
        EXPECT_EQ(rows[4].type, crop_event::Burning);
        EXPECT_EQ(rows[4].name, std::nullopt);
        EXPECT_FLOAT_EQ(rows[4].firstFraction, 50);
    }

    // The rows after the insertion point move by the inserted years, one more
    // when they fall earlier in the year than the last inserted event.
    struct After {
        int lastYear, followingMonth, expectedYear;
    };
    // The following row starts in year 2 and the last inserted harvest is on 6/2. August comes
    // after it, so the year stays 2; February comes before it, so the year becomes 3; a file
    // reaching into year 3 adds two years, which gives 4.
    for (const After& a : {After{1, 8, 2}, After{1, 2, 3}, After{3, 8, 4}}) {
        rotation editor;
        std::vector<manEditOperation> rows{row(1, 1, 1, crop_event::Initial), row(1, 5, 1, 0),
                                           row(a.followingMonth, 1, 2, crop_event::HarvestAnnual, "Kept")};
        // A field that insertion has no use for, to show that the entire row moves and not just
        // its date and name.
        rows[2].comment = "moved whole";
        rows.resize(20);
        // Inserted: 3/1 year 1 and, last, 6/2 of lastYear; then the burning on 7/1 of year 1.
        const std::string file = writeFile("after.rot", rotationText("3 1 1 1 Harvest-Annual CropDef.CORN_HI {}\n"
                                                                     "6 2 " + std::to_string(a.lastYear) +
                                                                     " 1 Harvest-Annual CropDef.CORN_HI {}\n"));
        ASSERT_EQ(editor.insertRotationFile(file, 1, rows, 3, 1000), 5);
        // Two operations went in before it, so the row has moved from index 2 to index 4.
        EXPECT_EQ(rows[4].name, "Kept");
        EXPECT_EQ(rows[4].comment, "moved whole");
        EXPECT_EQ(rows[4].year, a.expectedYear);
    }
}

TEST_F(RotationEditingTest, TimelineSpansAndMarks) {
    using namespace crop_event;
    rotation r;
    // Plantings in years 1 and 2, a harvest only in year 2: one cycle from the first planting.
    auto cycles = r.collectCropCycles(rowsOf({row(5, 1, 1, PlantAnnual), row(5, 1, 2, PlantAnnual),
                                              row(10, 1, 2, HarvestAnnual), row(11, 1, 2, Tillage)}));
    ASSERT_EQ(cycles.size(), 1u);
    // Days are numbers within a 365-day year: May 1 is 31 + 28 + 31 + 30 + 1 = 121 and October 1
    // is 274. The row counts from 1 with the initial conditions as row 1, so the first planting,
    // at index 1, is row 2.
    EXPECT_EQ(std::vector<int>({cycles[0].startYear, cycles[0].startDay, cycles[0].endYear, cycles[0].endDay,
                                cycles[0].row}),
              std::vector<int>({1, 121, 2, 274, 2}));
    auto open = r.collectCropCycles(rowsOf({row(5, 1, 1, PlantPerennial), row(6, 1, 3, CutPerennial)}));
    ASSERT_EQ(open.size(), 1u);
    // No harvest ends this cycle, so it runs to the last row, the cut on June 1 of year 3, which
    // is day 152.
    EXPECT_EQ(open[0].endYear, 3);
    EXPECT_EQ(open[0].endDay, 152);

    struct ContourCase {
        std::vector<manEditOperation> rows;
        size_t spans;
    };
    // A start that is never stopped still gives a span when a later row follows, as with the
    // tillage. A start on the last row, after a closed pair, adds none.
    const ContourCase contours[] = {
        {rowsOf({row(5, 1, 1, StartContour), row(10, 1, 1, StopContour)}), 1},
        {rowsOf({row(5, 1, 1, StartContour), row(10, 1, 1, StopContour), row(5, 1, 2, StartContour),
                 row(10, 1, 2, StopContour)}),
         2},
        {rowsOf({row(5, 1, 1, StartContour), row(10, 1, 1, StopContour), row(5, 1, 2, StartContour)}), 1},
        {rowsOf({row(5, 1, 1, StartContour), row(10, 1, 2, Tillage)}), 1},
        {rowsOf({row(5, 1, 1, Tillage)}), 0},
    };
    for (const ContourCase& c : contours) EXPECT_EQ(r.collectContourSpans(c.rows).size(), c.spans);
    auto one = r.collectContourSpans(contours[0].rows);
    EXPECT_EQ(std::vector<int>({one[0].startDay, one[0].endDay, one[0].row}), std::vector<int>({121, 274, 2}));

    auto marks = r.collectTimelineOperations(rowsOf({row(4, 1, 1, Tillage), row(4, 1, 1, PlantAnnual),
                                                     row(5, 1, 1, Burning), row(6, 1, 1, CutAnnual)}));
    // Four operations give three marks, as the burning gets none.
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].day, 91);
    // The planting is on the same day as the tillage, day 91, and is moved two days on so that the
    // marks do not cover each other.
    EXPECT_EQ(marks[1].day, 93);
    EXPECT_EQ(marks[1].row, 3);
    EXPECT_EQ(marks[2].type, CutAnnual);

    std::vector<RotationSpan> fixed;
    // The return value is 0 and not the number of spans; that has to be taken from the vector.
    EXPECT_EQ(r.fillFixedSpans21(fixed), 0);
    ASSERT_EQ(fixed.size(), 10u);
    EXPECT_EQ(fixed[9].startDay, 189);
    EXPECT_EQ(fixed[9].endDay, 192);
    EXPECT_EQ(r.fillFixedSpans23(fixed), 0);
    // The second call starts the vector afresh: ten spans become five instead of fifteen.
    ASSERT_EQ(fixed.size(), 5u);
    EXPECT_EQ(fixed[4].endDay, 102);

    auto range = readRotation(rotationText("", 2), "range.rot");
    auto rangeRows = rowsOf({row(5, 1, 1, 1), row(10, 1, 1, 3)});
    // A range rotation gives no cycles and no marks, even for rows whose type numbers would mean
    // something in a crop rotation.
    EXPECT_TRUE(range->collectCropCycles(rangeRows).empty());
    EXPECT_TRUE(range->collectTimelineOperations(rangeRows).empty());
}

TEST_F(RotationEditingTest, ReferencedUserRecordsAreListedOnceAtTheFront) {
    // The sample's records are all locked.
    auto locked = readRotation(testing_support::readText(samplePath("continuous-corn-irrigated.rot")));
    // An entry already in the list, to show that collecting keeps it.
    std::vector<std::string> names{"earlier.db"};
    locked->collectReferencedRecords(names);
    EXPECT_EQ(names, std::vector<std::string>{"earlier.db"});

    CropRecord* crop = gDatabaseManager->getCropDB()->addRecord("MYCORN", "My corn");
    IniRecord* ini = gDatabaseManager->getIniDB()->addRecord("MYINI", "My field");
    // The initial conditions refer to their crop by name in parameter 0, not by key, which is a
    // second way for the crop to be found.
    ini->setParameterText(0, "My corn", false);
    DatabaseRecord* drain = gDatabaseManager->getDrainDB()->addRecord("MYDRAIN", "My drains");
    ASSERT_TRUE(crop && ini && drain);
    auto r = readRotation(
        "InitialConditions = IniCropDef.MYINI\nDrainage {\n 0 DrainDef.MYDRAIN\n}\n"
        "Operations {\n"
        "5 1 1 1 Plant-Annual CropDef.MYCORN {0.7}\n"
        "6 1 1 1 Cut-Annual CropDef.MYCORN {0.2}\n"
        "10 1 1 1 Harvest-Annual CropDef.MYCORN {}\n"
        "10 2 1 1 Harvest-Annual CropDef.CORN_HI {}\n"
        "}\n");
    r->collectReferencedRecords(names);
    // New names go in front of the old entry. The crop is named by three events and by the initial
    // record but appears once, and CORN_HI is not listed at all.
    EXPECT_EQ(names, (std::vector<std::string>{drain->fileName(), crop->fileName(), ini->fileName(), "earlier.db"}));
    // A second run over the same rotation finds the names already there and adds nothing.
    r->collectReferencedRecords(names);
    EXPECT_EQ(names.size(), 4u);

    // Every event naming a record counts, the grazing of a perennial as its planting.
    CropRecord* hay = gDatabaseManager->getCropDB()->addRecord("MYHAY", "My hay");
    ASSERT_TRUE(hay);
    std::vector<std::string> grazed;
    readRotation("Operations {\n8 1 1 1 Graze-Perennial CropDef.MYHAY {0.3}\n}\n", "graze.rot")
        ->collectReferencedRecords(grazed);
    EXPECT_EQ(grazed, std::vector<std::string>{hay->fileName()});

    // A locked initial record brings no crop along, even an unlocked one.
    ini->setLocked(1);
    std::vector<std::string> fresh;
    auto onlyInitial = readRotation("InitialConditions = IniCropDef.MYINI\n", "ini.rot");
    onlyInitial->collectReferencedRecords(fresh);
    EXPECT_TRUE(fresh.empty());
}

}  // namespace
