// Record blocks embedded in rotation files: the runner reads them into its
// definition databases, the desktop reads none. Every kind's block, the crop
// key line, the grammar around the records, and damaged blocks.

#include <gtest/gtest.h>

#include <memory>

#include "engine/config/records/CropDB.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/session/RunnerEngineFixture.h"
#include "engine/inputs/ManagementLookup.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Reporter.h"

using namespace runner_engine_test;
using testing_support::writeText;

namespace {

// Feeds rotation texts with record blocks to the reader and checks both the rotation that comes
// back and the records that reach the definition databases. Texts are put together from record(),
// written to a file in the work directory and parsed by the rotation's constructor; the results
// are then looked up through gDatabaseManager. Records pile up in that global manager from one
// reading to the next, so a test that loops over cases either uses another database in each pass
// or replaces the manager first.
class RunnerRecordBlockTest : public RunnerEngineTest {
protected:
    // Each call overwrites the same blocks.rot. The constructor parses the file at once and fills
    // whatever manager gDatabaseManager points to at that moment, so a new manager must be in
    // place before the call.
    std::unique_ptr<rotation> readRotation(const std::string& text) {
        const std::string path = work + "/blocks.rot";
        writeText(path, text);
        return std::make_unique<rotation>(path);
    }
    // Looks the database up anew at each call, so it stays right after a test has replaced the
    // manager. The result can be null, as the check for DrainDef expects.
    Database* db(const char* name) { return gDatabaseManager->findDatabase(name); }
    // CropDef must exist, because the lookup goes straight through it. A null record stays null
    // through the cast, so callers test the result before using it.
    CropRecord* crop(const char* key) { return dynamic_cast<CropRecord*>(db("CropDef")->findRecordByKey(key)); }
};

// One record of a kind: its key line, name, three comments and the kind's default parameter lines.
std::string record(const std::string& keyLine, int typeCode, const std::string& name = "A record") {
    // The key line goes in untouched, so the caller decides which numbers follow the key. The next
    // record or the closing brace is appended directly, which relies on the default body ending
    // its last line.
    return keyLine + "\n" + name + "\ncomment 1\ncomment 2\ncomment 3\n" + database_test::defaultBody(typeCode);
}

// Keys count up from CROP100 so that each record can be found by itself: 60 records end with
// CROP159, named "Crop 59".
std::string cropRecords(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += record("CROP" + std::to_string(100 + i) + " 0", 0, "Crop " + std::to_string(i));
    return text;
}

}  // namespace

TEST_F(RunnerRecordBlockTest, EveryKindOfBlockFillsItsDefinitionDatabase) {
    struct Kind {
        const char* keyword;
        int typeCode;
        const char* database;
    };
    // The type code picks the parameter lines that record() writes and is also the code expected
    // back from the record. Code 6 is left out here, since DamagedBlocksKeepWhatTheyRead expects
    // DrainDB to start no block.
    const Kind kinds[] = {
        {"CropDB", 0, "CropDef"},         {"OperationsDB", 1, "OpCropDef"}, {"InitialConditionsDB", 2, "IniCropDef"},
        {"GrazeDB", 8, "GrazeDef"},       {"RangeDB", 3, "RangeDef"},       {"IniRangeDB", 9, "IniRangeDef"},
        {"DailyIrrDB", 12, "DailyIrrDef"}, {"ResidueDB", 7, "ResidueDef"},  {"ContourDB", 5, "ContourDef"},
        {"IrrigationDB", 4, "IrrDef"},
    };
    for (const Kind& k : kinds) {
        // A block keyword followed by a brace on its line starts the block as the bare keyword does.
        const std::string text = std::string(k.keyword) + " {\n" + record("K1 1 0 0.5", k.typeCode) +
                                 "\n# between records\n" + record("K2 0", k.typeCode) + "}\nName = after\n";
        // Declared ahead of both readings, so the final check covers the desktop's pass over the
        // text as well as the runner's.
        trov::RecordingReporter rec;
        {
            // The inner braces end the desktop scope before the same text is read again in the
            // runner's forms.
            EngineVariantScope desktop(EngineVariant::Desktop);
            readRotation(text);
        }
        // The desktop may have no such database at all or an empty one; both count as having read
        // nothing.
        if (Database* before = db(k.database)) {
            EXPECT_EQ(before->getRecordCount(), 0) << k.keyword << ": the desktop reads no records";
        }
        const std::unique_ptr<rotation> r = readRotation(text);
        // The Name line follows the closing brace, so this value shows that the reader left the
        // block there and went back to keywords.
        EXPECT_EQ(r->getName(), "after") << k.keyword;
        Database* target = db(k.database);
        ASSERT_NE(target, nullptr) << k.keyword;
        EXPECT_EQ(target->getFileName(), "not_a_database");
        ASSERT_EQ(target->getRecordCount(), 2) << k.keyword;
        DatabaseRecord* first = target->findRecordByKey("K1");
        ASSERT_NE(first, nullptr) << k.keyword;
        EXPECT_EQ(first->getName(), "A record");
        EXPECT_EQ(first->getComment(2), "comment 3");
        // The first number after the key is the lock: "K1 1 0 0.5" gives 1 and "K2 0" gives 0.
        EXPECT_EQ(first->lockedValue(), 1) << k.keyword;
        EXPECT_EQ(first->getTypeCode(), k.typeCode);
        EXPECT_EQ(target->findRecordByKey("K2")->lockedValue(), 0);
        EXPECT_TRUE(rec.empty()) << k.keyword << ": " << (rec.empty() ? "" : rec.entries().front().text);
    }
}

TEST_F(RunnerRecordBlockTest, CropKeyLineCarriesTheCalibrationNumbers) {
    struct Case {
        const char* keyLine;
        int locked, calibrate;
        float target, fourth;
    };
    // The numbers after the key are lock, calibration flag, target yield and an optional fourth
    // value. With fewer than three of them none counts, not even the lock: "CORN 1 1" gives 0 for
    // all. A fifth number is ignored, and a tab separates as well as a blank.
    const Case cases[] = {
        {"CORN 0 1 180.5", 0, 1, 180.5f, 0},  {"CORN 1 1 180.5 7", 1, 1, 180.5f, 7},
        {"CORN 1 1 180.5 7 9", 1, 1, 180.5f, 7}, {"CORN 1 1", 0, 0, 0, 0},
        {"CORN 1", 0, 0, 0, 0},               {"CORN", 0, 0, 0, 0},
        {"CORN\t1 2 3", 1, 2, 3, 0},
    };
    for (const Case& c : cases) {
        // Every case uses the key CORN and records add up, so without a new manager the lookup
        // could find the record of an earlier case. The global is a plain owning pointer: the old
        // manager is deleted here and release() hands the new one over.
        delete gDatabaseManager;
        gDatabaseManager = DatabaseManager::createDefinitionDatabases().release();
        readBlock("CropDB\n" + record(c.keyLine, 0) + "}\n", 0);
        CropRecord* corn = crop("CORN");
        ASSERT_NE(corn, nullptr) << c.keyLine;
        EXPECT_EQ(corn->lockedValue(), c.locked) << c.keyLine;
        EXPECT_EQ(corn->getCalibrateFlag(), c.calibrate) << c.keyLine;
        EXPECT_FLOAT_EQ(corn->getTargetYield(), c.target) << c.keyLine;
        EXPECT_FLOAT_EQ(corn->getFourthValue(), c.fourth) << c.keyLine;
    }
    // Records of database files take part in no calibration.
    gDatabaseManager->addDatabaseFile("Crop", sampleDatabase("crops.db"), 0);
    EXPECT_EQ(crop("CORN_HI")->getCalibrateFlag(), 0);
    EXPECT_EQ(crop("CORN_HI")->getTargetYield(), 0);
}

// The fixture's records resolve its own references; the desktop reads none of them.
TEST_F(RunnerRecordBlockTest, RotationRunsOnTheRecordsItCarries) {
    {
        EngineVariantScope desktop(EngineVariant::Desktop);
        rotation r(fixturePath("corn-with-records.rot"));
        EXPECT_EQ(db("CropDef")->getRecordCount(), 0);
        // The rotation still names its initial conditions, but the reference finds no record
        // because the desktop skipped the block that holds it.
        EXPECT_EQ(managementRecord(r.getInitialConditions()), nullptr);
    }
    rotation r(fixturePath("corn-with-records.rot"));
    EXPECT_EQ(r.getName(), "Corn with its own records");
    ASSERT_EQ(r.countEvents(), 3);
    for (const auto& e : r.events()) EXPECT_NE(managementRecord(*e), nullptr) << e->getRecordKey().value_or("");
    auto* ini = dynamic_cast<IniRecord*>(managementRecord(r.getInitialConditions()));
    ASSERT_NE(ini, nullptr);
    // The initial conditions record points to its crop by key, and that key is the one looked up
    // next.
    EXPECT_EQ(ini->getCropKey(), "CORN");
    CropRecord* corn = crop("CORN");
    ASSERT_NE(corn, nullptr);
    EXPECT_EQ(corn->getName(), "Corn, 180 bu/ac target");
    EXPECT_EQ(corn->getComment(1), "   of the plant parameters as in the sample");
    EXPECT_EQ(corn->getCalibrateFlag(), 1);
    EXPECT_FLOAT_EQ(corn->getTargetYield(), 180.5f);
    EXPECT_EQ(corn->getTextParameter(), "bu/a");
    EXPECT_FLOAT_EQ(corn->getValue(30), -5.0f);
    // A second rotation with the same blocks adds every record again.
    rotation again(fixturePath("corn-with-records.rot"));
    // Nothing is merged by key: each runner reading adds one crop and one operation, so two
    // readings leave two of each.
    EXPECT_EQ(db("CropDef")->getRecordCount(), 2);
    EXPECT_EQ(db("OpCropDef")->getRecordCount(), 2);
}

// Every record is read, however many there are, and a brace after blanks
// closes the block: no record line reaches the rotation's keywords.
TEST_F(RunnerRecordBlockTest, LongBlocksAndIndentedBracesEndWhereTheyShould) {
    // The text joins a block closed by an indented brace, a keyword, an empty block and another
    // keyword, so an error in finding either block's end would disturb what follows it.
    const std::unique_ptr<rotation> r =
        readRotation("CropDB\n" + cropRecords(60) + "   }\nName = after the crops\nGrazeDB\n}\nLandUse = 1\n");
    EXPECT_EQ(db("CropDef")->getRecordCount(), 60);
    EXPECT_NE(crop("CROP159"), nullptr);
    EXPECT_EQ(r->getName(), "after the crops");
    ASSERT_NE(db("GrazeDef"), nullptr);
    EXPECT_EQ(db("GrazeDef")->getRecordCount(), 0);
}

TEST_F(RunnerRecordBlockTest, BlankAndCommentLinesStandBetweenRecordsOnly) {
    // Blank and # lines are skipped only while a key line is awaited. Once FIRST is read, the next
    // four lines are its name and three comments whatever they look like, so the # line becomes
    // comment 0 and "third" comment 2.
    readBlock("CropDB\n\n# first\n \t\nFIRST 0\nFirst crop\n# not skipped: a comment line\nsecond\nthird\n" +
                  database_test::defaultBody(0) + "\n#\n" + record("SECOND 0", 0) + "\n}\n",
              0);
    ASSERT_EQ(db("CropDef")->getRecordCount(), 2);
    EXPECT_EQ(crop("FIRST")->getComment(0), "# not skipped: a comment line");
    EXPECT_EQ(crop("FIRST")->getComment(2), "third");
    EXPECT_NE(crop("SECOND"), nullptr);
}

// Damaged blocks never stop the rotation and never report.
TEST_F(RunnerRecordBlockTest, DamagedBlocksKeepWhatTheyRead) {
    const std::string longKey(40, 'K');
    const std::string longName(1000, 'n');
    // The crop's first line of ten values with a word in its second place.
    std::string badNumbers = record("BAD 0", 0);
    // Finds the first pair of zeros in the default body. The replacement stops short of the
    // newline, so the record keeps its number of lines and only the values on that one line
    // change.
    const size_t tenValues = badNumbers.find("0.00000 0.00000");
    badNumbers.replace(tenValues, badNumbers.find('\n', tenValues) - tenValues, "1.5 x 2.5 4 5 6 7 8 9 10");
    struct Case {
        const char* what;
        std::string text;
        int records;
        const char* nameAfter;  // the rotation's name when the reader went on after the block
    };
    // A record counts as soon as its key line is read, even if the brace or the end of the file
    // cuts it short. The bad value does not shift the lines, so NEXT is still found. An empty name
    // means that the text ended inside the block and no Name line followed.
    const Case cases[] = {
        {"no closing line", "CropDB\n" + record("ONE 0", 0) + record("TWO 0", 0), 2, ""},
        {"a record cut short by the brace", "CropDB\nSHORT 0\nShort crop\n}\nName = after\n", 1, "after"},
        {"a record cut short by the end", "CropDB\n" + record("ONE 0", 0) + "CUT 0\n", 1, ""},
        {"a value that is no number", "CropDB\n" + badNumbers + record("NEXT 0", 0) + "}\nName = after\n", 2,
         "after"},
        {"over-long key and name", "CropDB\n" + record(longKey + " 0", 0, longName) + "}\nName = after\n", 1,
         "after"},
        {"no block keyword", "DrainDB {\n" + record("DR 0", 6) + "}\nName = after\n", 0, "after"},
    };
    for (const Case& c : cases) {
        delete gDatabaseManager;
        gDatabaseManager = DatabaseManager::createDefinitionDatabases().release();
        trov::RecordingReporter rec;
        const std::unique_ptr<rotation> r = readRotation(c.text);
        EXPECT_EQ(db("CropDef")->getRecordCount(), c.records) << c.what;
        EXPECT_EQ(r->getName(), c.nameAfter) << c.what;
        EXPECT_TRUE(rec.empty()) << c.what;
        EXPECT_EQ(db("DrainDef"), nullptr) << c.what;
    }
    // This goes into the manager left by the last case, whose DrainDB text added no crops.
    readRotation("CropDB\n" + record(longKey + " 0", 0, longName) + "}\n");
    // The 40-character key is stored as its first 31 characters and must be looked up in that
    // form, while the name of 1000 characters is kept whole.
    DatabaseRecord* cut = db("CropDef")->findRecordByKey(longKey.substr(0, 31));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getName(), longName);
    readRotation("CropDB\n" + badNumbers + "}\n");
    // Values are numbered from 1. Of "1.5 x 2.5 ..." only 1.5 is taken, and value 3 stays 0
    // although 2.5 stands in the third place.
    EXPECT_FLOAT_EQ(crop("BAD")->getValue(1), 1.5f);
    EXPECT_FLOAT_EQ(crop("BAD")->getValue(3), 0.0f);  // the line is read up to the word only
}
