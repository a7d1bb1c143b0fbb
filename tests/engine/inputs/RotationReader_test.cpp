/*
 * Runs rotation text through the reader and checks what the resulting rotation holds: header
 * values, dated events with parameters and comments, initial conditions and drainage. Most tests
 * pass text to readRotation, with rotationText supplying the surroundings of operation lines. The
 * land use must be read before the operations whose type names depend on it, and the version must
 * be set before reading because it decides whether built-in operations are attached. A
 * RecordingReporter has to exist before the read to catch its messages.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Rotation_test.h"
#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Reporter.h"

namespace {

using rotation_test::rotationText;
using RotationReaderTest = rotation_test::RotationSessionTest;

// A dash stands for a null database, so the tables can compare plain strings.
std::string databaseOf(const rotationEvent& e) { return e.getDatabase() ? e.getDatabase()->getName() : "-"; }

TEST_F(RotationReaderTest, OperationLinesBecomeEvents) {
    struct Case {
        const char* line;
        int month, day, year, season, type;
        const char* database;
        std::optional<std::string> key;
        // Expected getFloat(0), getFloat(1), getInt(0) and getInt(1); slots that a line does not
        // fill are expected to be 0.
        float f0, f1;
        int i0, i1;
    };
    // The event type decides which slot a parameter goes to: Tillage {0.05, 2, 7} gives one float
    // and two ints, Residue-Removal-Frac {0.25 0.5} two floats, Start-Irrigation {120, 3} two
    // ints. Commas or blanks separate values, and the brace may touch the key. An unknown type
    // name gives -1 and drops the parameters but keeps the reference. An unknown database still
    // leaves the key readable.
    const Case cases[] = {
        {"4  15  1  1 Plant-Annual\tCropDef.CORN\t {0.76}", 4, 15, 1, 1, 1, "CropDef", "CORN", 0.76f, 0, 0, 0},
        {"4 10 1 1 Tillage OpCropDef.CHISEL_ST {0.15, 1}", 4, 10, 1, 1, 0, "OpCropDef", "CHISEL_ST", 0.15f, 0, 1, 0},
        {"6 10 2 3 Tillage OpCropDef.CULT_ROW {0.05, 2, 7}", 6, 10, 2, 3, 0, "OpCropDef", "CULT_ROW", 0.05f, 0, 2, 7},
        {"4 10 1 1 Plant-Perennial CropDef.ALFALFA {0.19,120}", 4, 10, 1, 1, 2, "CropDef", "ALFALFA", 0.19f, 0, 120,
         0},
        {"4 10 1 1 Plant-Perennial CropDef.ALFALFA {0.19}", 4, 10, 1, 1, 2, "CropDef", "ALFALFA", 0.19f, 0, 0, 0},
        {"8 15 2 1 Residue-Removal-Frac ResidueDef.REMFLAT {0.25 0.5}", 8, 15, 2, 1, 25, "ResidueDef", "REMFLAT", 0.25f,
         0.5f, 0, 0},
        {"7 15 1 1 Cut-Annual CropDef.WWHEAT {0.3}", 7, 15, 1, 1, 22, "CropDef", "WWHEAT", 0.3f, 0, 0, 0},
        {"7 15 1 1 Graze-Perennial CropDef.ALFALFA{0.2}", 7, 15, 1, 1, 24, "CropDef", "ALFALFA", 0.2f, 0, 0, 0},
        {"9 1 2 1 NO-OP\t\t\t{}", 9, 1, 2, 1, 20, "-", std::nullopt, 0, 0, 0, 0},
        {"9 1 2 1 Bogus CropDef.CORN_HI {0.5}", 9, 1, 2, 1, -1, "CropDef", "CORN_HI", 0, 0, 0, 0},
        {"9 1 2 1 plant-annual CropDef.CORN_HI {0.5}", 9, 1, 2, 1, -1, "CropDef", "CORN_HI", 0, 0, 0, 0},
        {"5 1 1 1 Harvest-Annual CropDef {}", 5, 1, 1, 1, 3, "CropDef", std::nullopt, 0, 0, 0, 0},
        {"5 1 1 1 Harvest-Annual NoSuchDef.X {}", 5, 1, 1, 1, 3, "-", "X", 0, 0, 0, 0},
        {"5 1 1 1 Start-Grazing-Amounts GrazeDef.SUMMERCOWS {}", 5, 1, 1, 1, 26, "GrazeDef", "SUMMERCOWS", 0, 0, 0, 0},
        {"5 1 1 1", 5, 1, 1, 1, -1, "-", std::nullopt, 0, 0, 0, 0},
        // The schedule's end is held under 98.4 too (the management file leaves it out).
        {"5 1 1 1 Start-Irrigation IrrDef.SPRDEPL {120, 3}", 5, 1, 1, 1, 10, "IrrDef", "SPRDEPL", 0, 0, 120, 3},
        {"5 1 1 1 Burning {0.5, 0.25}", 5, 1, 1, 1, 15, "-", std::nullopt, 0.5f, 0.25f, 0, 0},
        {"5 1 1 1 Shredding {40}", 5, 1, 1, 1, 17, "-", std::nullopt, 40, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto r = readRotation(rotationText(std::string(c.line) + "\n"));
        // Stops here if no event was read, since the next line dereferences the first one.
        ASSERT_EQ(r->countEvents(), 1) << c.line;
        const rotationEvent& e = *r->getFirstEvent();
        EXPECT_EQ(std::vector<int>({e.getMonth(), e.getDay(), e.getYear(), e.getSeason(), e.getType()}),
                  std::vector<int>({c.month, c.day, c.year, c.season, c.type}))
            << c.line;
        EXPECT_EQ(databaseOf(e), c.database) << c.line;
        EXPECT_EQ(e.getRecordKey(), c.key) << c.line;
        EXPECT_FLOAT_EQ(e.getFloat(0), c.f0) << c.line;
        EXPECT_FLOAT_EQ(e.getFloat(1), c.f1) << c.line;
        EXPECT_EQ(e.getInt(0), c.i0) << c.line;
        EXPECT_EQ(e.getInt(1), c.i1) << c.line;
    }
}

TEST_F(RotationReaderTest, MissingDateNumbersKeepThoseOfThePreviousLineAndOddLinesAreSkipped) {
    // The comment, the lone brace and the empty line add no event. The last line gives only the
    // month 10, so day 15, year 2 and season 3 carry over from the line before.
    auto r = readRotation(rotationText("# a comment\n"
                                       "{\n"
                                       "\n"
                                       "4 15 2 3 Plant-Annual CropDef.CORN_HI {0.7}\n"
                                       "10 Harvest-Annual CropDef.CORN_HI {}\n"));
    ASSERT_EQ(r->countEvents(), 2);
    const rotationEvent& harvest = *r->getFirstEvent()->getNext();
    EXPECT_EQ(std::vector<int>({harvest.getMonth(), harvest.getDay(), harvest.getYear(), harvest.getSeason()}),
              std::vector<int>({10, 15, 2, 3}));
    EXPECT_EQ(harvest.getType(), crop_event::HarvestAnnual);
}

TEST_F(RotationReaderTest, HeaderKeywordsAndBlocks) {
    trov::RecordingReporter rec;
    // Keywords match in any case, and unknown ones pass without a message. "LandUse 2" has no
    // equals sign and the other LandUse line is description text, so neither changes the land use.
    auto r = readRotation(
        "# comment\n"
        "Version = 2017.1\n"
        "Names = Corn and beans {ignored\n"
        "units = 1\n"
        "COLOR = 10 20 30\n"
        "Years = 3\n"
        "FuelUsage = 1.5\n"
        "STIR = 22.25\n"
        "CropDb\n"
        "CropDB\n"
        "LandUse 2\n"
        "Description {\n"
        "  LandUse = 2\n"
        "}\n"
        "InitialConditions = IniCropDef.CORNRES {0.5, 45}\n"
        "Drainage {\n"
        "  # note\n"
        "  3 DrainDef.TILE10_15\n"
        "  4 DrainDef.TILE12_20\n"
        "}\n"
        "Unknown = 5\n");
    EXPECT_TRUE(rec.empty());
    EXPECT_TRUE(r->isFileFound());
    // The name ends at the brace, and the blank before it is kept.
    EXPECT_EQ(r->getName(), "Corn and beans ");
    EXPECT_EQ(r->getUnits(), 1);
    // Red is the highest byte and blue the lowest: 655360 + 5120 + 30 = 660510.
    EXPECT_EQ(r->getColorValue(), 10 * 65536 + 20 * 256 + 30);
    EXPECT_EQ(r->getYearsKeyword(), 3);
    EXPECT_FLOAT_EQ(r->getFuelUsage(), 1.5f);
    EXPECT_FLOAT_EQ(r->getStir(), 22.25f);
    EXPECT_EQ(r->getLandUse(), kLandUseCropland);
    // Initial conditions are held as an event, so the reference and the parameters are read
    // through the same getters.
    const rotationEvent& initial = r->getInitialConditions();
    EXPECT_EQ(databaseOf(initial), "IniCropDef");
    EXPECT_EQ(initial.getRecordKey(), "CORNRES");
    EXPECT_FLOAT_EQ(initial.getFloat(0), 0.5f);
    EXPECT_EQ(initial.getInt(0), 45);
    // The second drainage line replaces the first, both key and slot number.
    EXPECT_EQ(r->getDrainageKey(), "TILE12_20");
    EXPECT_EQ(r->getDrainageSlotNumber(), 4);
    EXPECT_EQ(r->countEvents(), 0);
}

TEST_F(RotationReaderTest, LandUseDecidesTheTypeNamesOnlyOfTheLinesAfterIt) {
    for (const char* landUse : {"landuse = 2\n", "LANDUSE = 2\n"}) {
        auto r = readRotation(std::string(landUse) + "Operations {\n5 1 1 1 Burning ResidueDef.BURNSPRING {}\n}\n");
        EXPECT_EQ(r->getLandUse(), 2);
        ASSERT_EQ(r->countEvents(), 1);
        EXPECT_EQ(r->getFirstEvent()->getType(), range_event::Burning);
        EXPECT_EQ(r->getFirstEvent()->getRecordKey(), "BURNSPRING");
    }
    // Type names are resolved as each line is read, so a LandUse line after the block changes the
    // rotation's land use but leaves Burning with its cropland type.
    auto late = readRotation("Operations {\n5 1 1 1 Burning {50, 25}\n}\nLandUse = 2\n");
    EXPECT_EQ(late->getLandUse(), 2);
    EXPECT_EQ(late->getFirstEvent()->getType(), crop_event::Burning);

    auto none = readRotation("Operations {\n4 1 1 1 Tillage OpCropDef.CHISEL_ST {0.1, 1}\n}\n");
    EXPECT_EQ(none->getLandUse(), kLandUseCropland);
    EXPECT_EQ(none->getFirstEvent()->getType(), crop_event::Tillage);

    // Rangeland events carry no parameters.
    auto range = readRotation(rotationText("1 1 1 1 Plant RangeDef.SHORTGRASS {0.5, 3}\n", 2));
    EXPECT_EQ(range->getFirstEvent()->getFloat(0), 0.0f);
    EXPECT_EQ(databaseOf(range->getInitialConditions()), "IniRangeDef");
}

TEST_F(RotationReaderTest, LaterVersionsAttachBuiltInOperationsAndEveryVersionHoldsIrrigationEnds) {
    // The pointer is used again after the last version switch, so the test relies on useVersion
    // keeping this database alive.
    OperationsDB* ops = gDatabaseManager->getOperationsDB();
    struct Case {
        const char* line;
        std::optional<std::string> laterKey;  // the reference under 2017.1 and 2024.5
        int endDay, endYear;                  // of a Start-Irrigation, under every version
    };
    // Expected keys are asked from the operations database with the same parameters as the line,
    // so the table does not repeat their format. Silage without braces gets no operation under any
    // version.
    const Case cases[] = {
        {"5 1 1 1 Burning {0.5, 0.25}", ops->getBurnOp(0.5f, 0.25f)->getKey(), 0, 0},
        {"5 1 1 1 Shredding {40}", ops->getShredOp(40)->getKey(), 0, 0},
        {"5 1 1 1 Herbicide-App {}", ops->getHerbicideOp()->getKey(), 0, 0},
        {"5 1 1 1 Silage {}", ops->getSilageOp()->getKey(), 0, 0},
        {"5 1 1 1 Silage", std::nullopt, 0, 0},
        {"5 1 1 1 Start-Irrigation IrrDef.SPRDEPL {120, 3}", "SPRDEPL", 120, 3},
        {"5 1 1 1 Start-Irrigation IrrDef.SPRDEPL {120}", "SPRDEPL", 120, 0},
        {"5 1 1 1 Start-Irrigation IrrDef.SPRDEPL {}", "SPRDEPL", 0, 0},
    };
    for (const char* version : {"98.4", "2017.1", "2024.5"}) {
        // Must come before the read, which is when built-in operations are attached.
        useVersion(version);
        // The string_view compares the characters; comparing the bare pointers would not.
        const bool later = std::string_view(version) != "98.4";
        for (const Case& c : cases) {
            auto r = readRotation(rotationText(std::string(c.line) + "\n"));
            const rotationEvent& e = *r->getFirstEvent();
            // Holds for each row but the irrigation ones, whose reference is written in the line
            // itself.
            const bool builtIn = e.getType() != crop_event::StartIrrigation;
            if (builtIn && (!later || !c.laterKey)) {
                EXPECT_EQ(e.getDatabase(), nullptr) << version << ": " << c.line;
                EXPECT_FALSE(e.getRecordKey()) << version << ": " << c.line;
            } else {
                // Reached by built-ins under the later versions and by irrigation under all three,
                // where the key stays SPRDEPL.
                EXPECT_EQ(e.getRecordKey(), c.laterKey) << version << ": " << c.line;
            }
            if (builtIn && later && c.laterKey) {
                EXPECT_EQ(databaseOf(e), "OpCropDef") << c.line;
            }
            // An end day or year left out reads as 0: {120} gives 120 and 0.
            EXPECT_EQ(e.getInt(0), c.endDay) << version << ": " << c.line;
            EXPECT_EQ(e.getInt(1), c.endYear) << version << ": " << c.line;
        }
    }
    // Pins the key format once: the fractions 0.5 and 0.25 appear as the percentages 50 and 25.
    EXPECT_EQ(ops->getBurnOp(0.5f, 0.25f)->getKey(), "50_25_BURN");
}

TEST_F(RotationReaderTest, CommentLinesGoToTheEventsInOrder) {
    // Comment lines pair with events by position, and leading blanks are kept. The third line has
    // no event to go to and is dropped.
    auto r = readRotation(rotationText("4 1 1 1 Tillage OpCropDef.CHISEL_ST {0.1, 1}\n"
                                       "5 1 1 1 Plant-Annual CropDef.CORN_HI {0.7}\n") +
                          "Comments {\n  first one\nsecond\nthird, beyond the events\n}\n");
    ASSERT_EQ(r->countEvents(), 2);
    EXPECT_EQ(r->getFirstEvent()->getComment(), "  first one");
    EXPECT_EQ(r->getFirstEvent()->getNext()->getComment(), "second");
}

TEST_F(RotationReaderTest, UnclosedBlocksAreReportedAndWhatWasReadIsKept) {
    struct Case {
        std::string text;
        std::string caption;
        const char* message;
        int events;
    };
    const std::string path = (tmp / "test.rot").string();
    // A line cut off by the end of the file still counts, so the first case has two events. The
    // unclosed description swallows the "Operations {" line, leaving none. Only the operations
    // error names the file in its caption.
    const Case cases[] = {
        {"LandUse = 1\nOperations {\n4 1 1 1 Tillage OpCropDef.CHISEL_ST {0.1, 1}\n5 1 1 1 Plant-Ann",
         "Error in file: " + path, "Missing ending bracket { in rotation file.", 2},
        {rotationText("4 1 1 1 Tillage OpCropDef.CHISEL_ST {0.1, 1}\n") + "Comments {\none\n", "Error in project file",
         "Missing ending } in comment section", 1},
        {"Name = Kept\nDescription {\nnever closed\nOperations {\n", "Error in project file",
         "Missing ending } in description section.", 0},
    };
    for (const Case& c : cases) {
        // A new reporter for each case keeps the count to that case's messages.
        trov::RecordingReporter rec;
        auto r = readRotation(c.text);
        ASSERT_EQ(rec.errors().size(), 1u) << c.message;
        EXPECT_EQ(rec.errors()[0].caption, c.caption);
        EXPECT_EQ(rec.errors()[0].text, c.message);
        EXPECT_EQ(r->countEvents(), c.events) << c.message;
    }
    // A drainage block may end with the file.
    trov::RecordingReporter rec;
    auto drained = readRotation("Drainage {\n  0 DrainDef.TILE12_20\n");
    EXPECT_TRUE(rec.empty());
    EXPECT_EQ(drained->getDrainageKey(), "TILE12_20");
}

TEST_F(RotationReaderTest, AMissingFileGivesAnEmptyRotationWithoutMessage) {
    trov::RecordingReporter rec;
    // Built directly from a path because the file must not exist.
    rotation r((tmp / "no-such.rot").string());
    EXPECT_TRUE(rec.empty());
    EXPECT_FALSE(r.isFileFound());
    // The path stays empty although one was passed in, and the land use falls back to cropland.
    EXPECT_EQ(r.getPath(), "");
    EXPECT_EQ(r.countEvents(), 0);
    EXPECT_EQ(r.getLandUse(), kLandUseCropland);
    EXPECT_FALSE(r.getInitialConditions().getRecordKey());
}

TEST_F(RotationReaderTest, BadInputIsCutOrLeftUnreadWithoutOverrunning) {
    const std::string longDigits(70, '7');
    struct Case {
        const char* what;
        std::string text;
        bool reported;  // a line longer than the format allows
        std::function<void(const rotation&)> check;
    };
    // An over-long line is cut at 255 characters and reported: "Name = " takes 7, leaving 248 of
    // the name. Colour components are clamped to 255 one by one, so 2000000000 7 256 becomes 255,
    // 7, 255. The other bad values are handled without a message.
    const Case cases[] = {
        {"over-long name line", "Name = " + std::string(400, 'n') + "\n", true,
         [](const rotation& r) { EXPECT_EQ(r.getName(), std::string(255 - 7, 'n')); }},
        {"over-long operation line",
         rotationText("5 1 1 1 Harvest-Annual CropDef." + std::string(300, 'K') + " {}\n"), true,
         [](const rotation& r) {
             ASSERT_EQ(r.countEvents(), 1);
             EXPECT_LE(r.getFirstEvent()->getRecordKey()->size(), 255u);
         }},
        {"non-numbers", "Units = many\nColor = red 20 30\nYears = -2\n" +
                            rotationText("5 1 1 1 Plant-Annual CropDef.CORN_HI {wide}\n"), false,
         [](const rotation& r) {
             // Unreadable numbers give 0, as does a negative year count. One bad component voids
             // the whole colour, or 20 and 30 would still show. The event with the bad parameter
             // keeps its type.
             EXPECT_EQ(r.getUnits(), 0);
             EXPECT_EQ(r.getColorValue(), 0);
             EXPECT_EQ(r.getYearsKeyword(), 0);
             EXPECT_EQ(r.getFirstEvent()->getFloat(0), 0.0f);
             EXPECT_EQ(r.getFirstEvent()->getType(), crop_event::PlantAnnual);
         }},
        {"colour components beyond a byte", "Color = 2000000000 7 256\n", false,
         [](const rotation& r) { EXPECT_EQ(r.getColorValue(), 255 * 65536 + 7 * 256 + 255); }},
        {"numbers too long for their field", "Years = " + longDigits + "\nUnits = 99999999999\nSTIR = " +
                                                 longDigits + ".5\n", false,
         [](const rotation& r) {
             // Numbers that do not fit become 0 and are not clamped as colour components are;
             // 99999999999 is beyond a 32-bit int.
             EXPECT_EQ(r.getYearsKeyword(), 0);
             EXPECT_EQ(r.getUnits(), 0);
             EXPECT_EQ(r.getStir(), 0.0f);
         }},
        {"long database name and keyword",
         std::string(80, 'V') + " = 1\n" + rotationText("5 1 1 1 Harvest-Annual " + std::string(80, 'D') + ".K {}\n"),
         false,
         [](const rotation& r) {
             // The 80-character database name is cut to 63 and the key after the dot survives. The
             // equally long keyword is ignored.
             EXPECT_EQ(r.getFirstEvent()->getReferenceDatabaseName(), std::string(63, 'D'));
             EXPECT_EQ(r.getFirstEvent()->getRecordKey(), "K");
         }},
        {"missing parts of a line",
         "InitialConditions =\nDrainage {\n 5 nodot\n}\nOperations {\n5 1 1 1 Tillage OpCropDef.CHISEL_ST {\n}\n",
         false,
         [](const rotation& r) {
             // A missing value leaves the key unset, not empty. The drainage line keeps its slot
             // number 5 even though "nodot" yields no key.
             EXPECT_FALSE(r.getInitialConditions().getRecordKey());
             EXPECT_FALSE(r.getDrainageKey());
             EXPECT_EQ(r.getDrainageSlotNumber(), 5);
         }},
    };
    for (const Case& c : cases) {
        trov::RecordingReporter rec;
        auto r = readRotation(c.text);
        c.check(*r);
        // Over-long lines must give exactly one message, and the remaining cases none.
        if (c.reported) {
            ASSERT_EQ(rec.errors().size(), 1u) << c.what;
            EXPECT_EQ(rec.errors()[0].caption, "Error in file: " + (tmp / "test.rot").string()) << c.what;
            // Looks only for the "Line " part, so the rest of the wording may change.
            EXPECT_NE(rec.errors()[0].text.find("Line "), std::string::npos) << c.what;
        } else {
            EXPECT_TRUE(rec.empty()) << c.what;
        }
    }
}

}  // namespace
