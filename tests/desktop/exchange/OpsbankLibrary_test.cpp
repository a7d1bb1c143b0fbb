/*
 * Tests OpsbankLibrary against the installed sample database and against small databases made on
 * the spot. The name lists are loaded on request and then served from memory, while single records
 * are read by exact name into a caller's string and handed to the static parsers. A
 * RecordingReporter stands by to show which failures are reported and which outcomes, such as an
 * unknown name, are silent. The made databases must be written before the library is asked for
 * anything, as it reads them at the first request.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "desktop/exchange/OpsbankLibrary.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

using testing_support::TempDir;
using trov::RecordingReporter;

namespace {

// The tests on this folder depend on the records delivered with the installation, so a change to
// that data can break them without a change to the code.
const std::string kSampleData = std::string(TROV_INSTALL_DIR) + "/data";

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Writes a database with SQLite itself; the library only reads.
void makeDatabase(const std::filesystem::path& path, const std::string& sql) {
    // The statements run in one transaction, so a table and its rows are committed together. The
    // message is copied before it is freed, and the database is closed before the result is
    // checked, so a failing check does not leave the handle open. An ASSERT here leaves only this
    // helper, not the test that called it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, ("BEGIN;" + sql + "COMMIT;").c_str(), nullptr, nullptr, &err);
    const std::string why = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << why;
}

// The three tables have the same two columns. The library needs these names: a table with other
// columns makes its request fail.
constexpr const char* kSchema =
    "CREATE TABLE operations (name TEXT, data TEXT);"
    "CREATE TABLE vegetations (name TEXT, data TEXT);"
    "CREATE TABLE residues (name TEXT, data TEXT);";

// Passing true loads a list that is not there yet; passing false returns whatever is in memory,
// which is nothing before the first load and the same list afterwards.
TEST(OpsbankLibrarySample, ListsAreSortedAndHoldTheNamesManagementsUse) {
    RecordingReporter rec;
    OpsbankLibrary lib(kSampleData);
    EXPECT_TRUE(lib.getOperationNames(false).empty());  // nothing is read until asked

    const auto operations = lib.getOperationNames(true);
    const auto crops = lib.getCropNames(true);
    const auto residues = lib.getResidueNames(true);
    for (const auto* list : {&operations, &crops, &residues}) {
        EXPECT_GE(list->size(), 8u);
        EXPECT_TRUE(std::is_sorted(list->begin(), list->end()));
        // A set drops duplicates, so equal sizes mean that no name occurs twice in the sample
        // lists.
        EXPECT_EQ(std::set<std::string>(list->begin(), list->end()).size(), list->size());
    }
    for (const char* name : {"Chisel plow", "Disk", "Planter", "Planter, double disk opener", "Harvest, killing crop"})
        EXPECT_TRUE(contains(operations, name)) << name;
    for (const char* name : {"Corn, grain", "Corn, grain, seed", "Soybeans"})
        EXPECT_TRUE(contains(crops, name)) << name;
    for (const char* name : {"Corn stalks", "weed residue; 0-3 mo"}) EXPECT_TRUE(contains(residues, name)) << name;
    // SQLite's byte order: lower case after every capital.
    EXPECT_EQ(residues.back(), "weed residue; 3-6 mo");
    EXPECT_EQ(lib.getOperationNames(false), operations);
    EXPECT_TRUE(rec.empty());
}

// Every record reads and parses, and what operations plant or add is in the database.
TEST(OpsbankLibrarySample, EveryRecordReadsAndNamesWhatExists) {
    // Walks the whole sample database and follows the names inside the operations, so a renamed
    // crop or residue that an operation still refers to is found here.
    RecordingReporter rec;
    OpsbankLibrary lib(kSampleData);
    const auto crops = lib.getCropNames(true);
    const auto residues = lib.getResidueNames(true);
    std::string text;
    for (const auto& name : lib.getOperationNames(true)) {
        SCOPED_TRACE(name);
        // The later steps use the text and the summary, so a failed read or parse ends the test at
        // the name shown by the trace.
        ASSERT_TRUE(lib.readOperation(name, text));
        EXPECT_LT(text.size(), 10000u);
        OpsbankOperationSummary s;
        ASSERT_TRUE(OpsbankLibrary::parseOperation(text, s));
        if (s.hasPlant) {
            EXPECT_TRUE(contains(crops, s.cropName)) << s.cropName;
        }
        if (s.hasResidue) {
            EXPECT_TRUE(contains(residues, s.residueName)) << s.residueName;
        }
    }
    for (const auto& name : crops) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(lib.readCrop(name, text));
        float yield = 0;
        std::string unit;
        // Only the success of the parse is required, not a positive yield, because cover crops
        // have none and give 0.
        ASSERT_TRUE(OpsbankLibrary::parseCrop(text, yield, unit));
        EXPECT_LE(unit.size(), 9u);  // the management keeps the unit in a field of 9
    }
    for (const auto& name : residues) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(lib.readResidue(name, text));
        EXPECT_NE(text.find("<trovcrop>"), std::string::npos);
    }
    EXPECT_TRUE(rec.empty());
}

// One summary and one text serve for several records in a row, so the checks for absent values
// also show that nothing is carried over from the record before.
TEST(OpsbankLibrarySample, SummariesOfKnownRecords) {
    OpsbankLibrary lib(kSampleData);
    std::string text;
    OpsbankOperationSummary s;

    ASSERT_TRUE(lib.readOperation("Planter, double disk opener", text));
    ASSERT_TRUE(OpsbankLibrary::parseOperation(text, s));
    EXPECT_TRUE(s.hasPlant);
    // The expected crop and its yield of 112 are the same values the parser fills in for a plant
    // without a name.
    EXPECT_EQ(s.cropName, "Corn, grain, seed");
    EXPECT_EQ(s.yield, 112.0f);
    EXPECT_FALSE(s.hasResidue);
    EXPECT_FALSE(s.killsCrop);

    ASSERT_TRUE(lib.readOperation("Harvest, killing crop", text));
    ASSERT_TRUE(OpsbankLibrary::parseOperation(text, s));
    EXPECT_TRUE(s.killsCrop);
    // The planter just before set this flag, so false here means that the parser cleared it.
    EXPECT_FALSE(s.hasPlant);
    EXPECT_EQ(s.stir, 0.5f);

    ASSERT_TRUE(lib.readOperation("Manure spreader, solid", text));
    ASSERT_TRUE(OpsbankLibrary::parseOperation(text, s));
    EXPECT_EQ(s.residueName, "Manure, dairy, solid");
    EXPECT_EQ(s.residueAmount, 250.0f);

    float yield = 0;
    std::string unit;
    ASSERT_TRUE(lib.readCrop("Corn, grain", text));
    ASSERT_TRUE(OpsbankLibrary::parseCrop(text, yield, unit));
    EXPECT_EQ(yield, 150.0f);
    EXPECT_EQ(unit, "bu/ac");
    ASSERT_TRUE(lib.readCrop("Rye, winter, cover", text));  // a cover crop has no yield tags
    ASSERT_TRUE(OpsbankLibrary::parseCrop(text, yield, unit));
    // The yield was 150 and the unit bu/ac from the corn above; a crop without these tags must
    // reset both and still count as parsed.
    EXPECT_EQ(yield, 0.0f);
    EXPECT_EQ(unit, "");
}

// Names go to the database as values and are matched whole, so an apostrophe in a name needs no
// special care from the caller, and SQL text in a name finds no record.
TEST(OpsbankLibrarySample, NamesWithQuotesAreOnlyValues) {
    RecordingReporter rec;
    OpsbankLibrary lib(kSampleData);
    std::string text;
    EXPECT_TRUE(lib.readOperation("Planter, no-till, farmer's row cleaner", text));
    EXPECT_NE(text.find("<name>Planter, no-till, farmer's row cleaner</name>"), std::string::npos);
    EXPECT_TRUE(lib.readCrop("Oats, spring, 'Ogle'", text));
    EXPECT_TRUE(lib.readResidue("Farmer's mix, cover crop residue", text));
    // Besides the SQL fragments the list has a quoted name, a name in the wrong letter case and an
    // empty one. They fail as unknown names do, without a report.
    for (const char* name :
         {"x' OR '1'='1", "' OR name LIKE '%", "Disk'; DROP TABLE operations; --", "\"Disk\"", "disk", ""}) {
        SCOPED_TRACE(name);
        // Filled beforehand to show that a failed read empties the caller's string.
        text = "left over";
        EXPECT_FALSE(lib.readOperation(name, text));
        EXPECT_EQ(text, "");
    }
    // The table still answers after the name that contained a DROP TABLE statement.
    EXPECT_TRUE(lib.readOperation("Disk", text));
    EXPECT_TRUE(rec.empty());
}

// A failure is not remembered: each request tries to open the file again and reports again, so two
// list requests, one load and one record read add up to four errors.
TEST(OpsbankLibraryBadDatabase, MissingFileSaysSoAtEveryRequest) {
    TempDir tmp;
    RecordingReporter rec;
    OpsbankLibrary lib(tmp.str());
    EXPECT_TRUE(lib.getOperationNames(true).empty());
    EXPECT_TRUE(lib.getOperationNames(true).empty());
    const std::string path = (tmp / "opsbank-trov-sqlite.db").string();
    ASSERT_EQ(rec.errors().size(), 2u);
    EXPECT_EQ(rec.errors()[1].caption, path);
    EXPECT_EQ(rec.errors()[1].text, "Could not open database");
    EXPECT_EQ(lib.loadCropNames(), 0);
    std::string text = "left over";
    EXPECT_FALSE(lib.readResidue("Corn stalks", text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(rec.errors().size(), 4u);
    // SQLite creates a missing file when it is opened in the default way, so this shows that the
    // library's attempts left no empty database behind.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// SQLite does not look into a file until it is first needed, so opening succeeds in these cases
// and the failure appears when the query is prepared. An empty file counts as a database without
// tables and fails at the same point.
TEST(OpsbankLibraryBadDatabase, EmptyOrForeignFilesGiveNothingAndSaySo) {
    struct {
        const char* what;
        const char* sql;  // null: a file that is not a database
        const char* contents;
    } const cases[] = {
        {"empty file", nullptr, ""},
        {"text file", nullptr, "operations|data\nDisk|<trovoperation/>\n"},
        {"other schema", "CREATE TABLE operations (key TEXT, xml TEXT); INSERT INTO operations VALUES ('Disk', 'x');",
         nullptr},
        {"no tables", "CREATE TABLE things (name TEXT);", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        const auto path = tmp / "opsbank-trov-sqlite.db";
        if (c.sql)
            makeDatabase(path, c.sql);
        else
            testing_support::writeText(path, c.contents);
        RecordingReporter rec;
        OpsbankLibrary lib(tmp.str());
        EXPECT_TRUE(lib.getOperationNames(true).empty());
        EXPECT_EQ(lib.loadResidueNames(), 0);
        std::string text;
        EXPECT_FALSE(lib.readOperation("Disk", text));
        EXPECT_EQ(text, "");
        // One error each for the name list, the explicit load and the record read.
        ASSERT_EQ(rec.errors().size(), 3u);
        for (const auto& e : rec.errors()) EXPECT_EQ(e.caption, "SQL Prepare failed");
    }
}

// A doubled name is kept twice in the list, but reading it gives the row inserted first. Records
// that are empty or NULL are listed as well, yet reading them returns false without a report. In
// the SQL a doubled apostrophe stands for a single one, which gives the last row the name x' OR
// '1'='1.
TEST(OpsbankLibraryFixture, FirstRowOfANameAndEmptyRecords) {
    TempDir tmp;
    makeDatabase(tmp / "opsbank-trov-sqlite.db",
                 std::string(kSchema) +
                     "INSERT INTO operations VALUES ('Disk', '<trovoperation><name>first</name></trovoperation>');"
                     "INSERT INTO operations VALUES ('Disk', '<trovoperation><name>second</name></trovoperation>');"
                     "INSERT INTO operations VALUES ('Empty', '');"
                     "INSERT INTO operations VALUES ('Null', NULL);"
                     "INSERT INTO operations VALUES ('x'' OR ''1''=''1', 'quoted');");
    RecordingReporter rec;
    OpsbankLibrary lib(tmp.str());
    std::string text;
    EXPECT_TRUE(lib.readOperation("Disk", text));
    EXPECT_NE(text.find("first"), std::string::npos);
    EXPECT_FALSE(lib.readOperation("Empty", text));
    EXPECT_FALSE(lib.readOperation("Null", text));
    EXPECT_TRUE(lib.readOperation("x' OR '1'='1", text));
    EXPECT_EQ(text, "quoted");
    EXPECT_EQ(lib.getOperationNames(true), (std::vector<std::string>{"Disk", "Disk", "Empty", "Null", "x' OR '1'='1"}));
    // Empty tables are no fault: no names, and they are asked again.
    EXPECT_TRUE(lib.getCropNames(true).empty());
    // The table exists and has no rows, so 0 is a proper result here and, unlike a missing table,
    // is not reported.
    EXPECT_EQ(lib.loadCropNames(), 0);
    EXPECT_TRUE(rec.empty());
}

// Follows one list through a load, a change of the database, a reload and a failed reload.
TEST(OpsbankLibraryFixture, ListsAreReadOnceAndKeptWhenAReloadFails) {
    TempDir tmp;
    const auto path = tmp / "opsbank-trov-sqlite.db";
    makeDatabase(path, std::string(kSchema) + "INSERT INTO residues VALUES ('Wheat straw', '<trovcrop/>');");
    RecordingReporter rec;
    OpsbankLibrary lib(tmp.str());
    const std::vector<std::string> first{"Wheat straw"};
    EXPECT_EQ(lib.getResidueNames(true), first);

    // Served from memory once loaded; an explicit load reads the database again.
    std::filesystem::remove(path);
    makeDatabase(path, std::string(kSchema) +
                           "INSERT INTO residues VALUES ('Corn stalks', '<trovcrop/>');"
                           "INSERT INTO residues VALUES ('Alfalfa residue', '<trovcrop/>');");
    EXPECT_EQ(lib.getResidueNames(true), first);
    EXPECT_EQ(lib.loadResidueNames(), 2);
    // The rows were inserted in the other order, so the list has been sorted.
    EXPECT_EQ(lib.getResidueNames(false), (std::vector<std::string>{"Alfalfa residue", "Corn stalks"}));

    std::filesystem::remove(path);
    EXPECT_EQ(lib.loadResidueNames(), 0);
    // The failed load returned 0 but left the two names of the last good load in memory.
    EXPECT_EQ(lib.getResidueNames(false).size(), 2u);
    EXPECT_TRUE(rec.hasError(path.string(), "Could not open database"));
}

// The file on disk is named in capitals, so on a file system that distinguishes case the library
// must find it by comparing names without regard to case.
TEST(OpsbankLibraryFixture, DatabaseFileInAnotherLetterCase) {
    TempDir tmp;
    makeDatabase(tmp / "OPSBANK-TROV-SQLITE.DB",
                 std::string(kSchema) + "INSERT INTO vegetations VALUES ('Alfalfa', '<trovcrop/>');");
    RecordingReporter rec;
    OpsbankLibrary lib(tmp.str());
    EXPECT_EQ(lib.getCropNames(true), std::vector<std::string>{"Alfalfa"});
    EXPECT_TRUE(rec.empty());
}

}  // namespace
