// The runner's database layer beside the desktop's: its manager of definition
// databases, database files added by kind, the path macro, the listing of
// keys, the loads that announce what they read, nothing ever saved, and the
// extra files copied into the runs folder.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "engine/config/records/CropDB.h"
#include "engine/config/databases/DatabaseFactory.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/session/PathMacro.h"
#include "engine/config/session/RunnerEngine.h"
#include "engine/config/session/RunnerEngineFixture.h"
#include "platform/core/Reporter.h"

using namespace runner_engine_test;
using testing_support::readText;
using testing_support::writeText;

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class RunnerDatabaseTest : public RunnerEngineTest {};

// Asks the manager for each of 13 known names and returns those it has. The result follows the
// order of this list and not the manager's, and a database under some other name would go
// unnoticed.
std::vector<std::string> databaseNames(DatabaseManager& m) {
    std::vector<std::string> names;
    for (const char* name : {"CropDef", "OpCropDef", "IniCropDef", "RangeDef", "IrrDef", "ContourDef", "DrainDef",
                             "ResidueDef", "GrazeDef", "IniRangeDef", "ChannelDef", "ImpoundmentDef", "DailyIrrDef"})
        if (m.findDatabase(name)) names.emplace_back(name);
    return names;
}

}  // namespace

// The five databases exist from the start but hold neither records nor definitions, because their
// file name is only a placeholder.
TEST_F(RunnerDatabaseTest, ManagerStartsWithFiveEmptyDefinitionDatabases) {
    DatabaseManager& m = *gDatabaseManager;
    EXPECT_TRUE(m.isValid());
    EXPECT_EQ(databaseNames(m),
              (std::vector<std::string>{"CropDef", "OpCropDef", "IniCropDef", "ChannelDef", "ImpoundmentDef"}));
    for (const char* name : {"CropDef", "OpCropDef", "IniCropDef", "ChannelDef", "ImpoundmentDef"}) {
        Database* db = m.findDatabase(name);
        EXPECT_EQ(db->getFileName(), "not_a_database") << name;
        EXPECT_EQ(db->getRecordCount(), 0) << name;
        EXPECT_TRUE(db->definitions().empty()) << name;
    }
    // The typed getters must hand out the same objects as the lookup by name. A kind without a
    // database gives null, so callers have to check before using the result.
    EXPECT_EQ(m.getCropDB(), m.findDatabase("CropDef"));
    EXPECT_EQ(m.getOperationsDB(), m.findDatabase("OpCropDef"));
    EXPECT_EQ(m.getImpoundDB(), m.findDatabase("ImpoundmentDef"));
    EXPECT_EQ(m.getSprinklerDB(), nullptr);
    // The outlet structures come from <work>/data; the culvert file serves groups 3 and 10.
    Database* impound = m.getImpoundDB();
    EXPECT_EQ(impound->structureGroup(3).size(), 10u);
    EXPECT_EQ(impound->structureGroup(10).size(), 10u);
    EXPECT_EQ(impound->structureGroup(3).front().name, "Inlet type (1 projecting, 2 headwall, 3 mitered)");
}

TEST_F(RunnerDatabaseTest, InitRunnerEngineReplacesTheManagerAndSwitchesTheForms) {
    {
        // Starting from the desktop variant shows that initRunnerEngine switches the forms by
        // itself and does not rely on the fixture having done so.
        EngineVariantScope desktop(EngineVariant::Desktop);
        ASSERT_TRUE(initRunnerEngine(work));
        EXPECT_TRUE(runnerForms());
        EXPECT_EQ(runnerRootDir(), work);
    }
    // Checked after the scope has ended: the new manager stays in place when the variant is
    // restored.
    EXPECT_EQ(databaseNames(*gDatabaseManager).size(), 5u);
}

// The placeholder names no definition file: a "not_a_database.par" of another
// version stops a desktop crop database, never the runner's.
TEST_F(RunnerDatabaseTest, PlaceholderPathReadsNoDefinitionFile) {
    // The placeholder is a relative path, so the file has to lie in the current directory to be
    // found; the next line makes the work folder that directory.
    writeText(work + "/not_a_database.par", "1.0\n");
    fs::current_path(work);
    trov::RecordingReporter rec;
    {
        // On the desktop the definition file is looked up by the database path with .par added,
        // and the 1.0 in it is refused. The scope ends before the same call is repeated for the
        // runner.
        EngineVariantScope desktop(EngineVariant::Desktop);
        EXPECT_TRUE(createDatabase(0, "CropDef", "not_a_database", 1, false)->definitionsFailed());
    }
    EXPECT_TRUE(rec.hasError("A newer version of the crop parameter file is required"));
    rec.clear();
    EXPECT_FALSE(createDatabase(0, "CropDef", "not_a_database", 1, false)->definitionsFailed());
    EXPECT_TRUE(rec.empty());
}

TEST_F(RunnerDatabaseTest, DatabaseFilesJoinOnlyTheDefinitionDatabasesThatExist) {
    // The result tells whether the kind is known, not whether anything was loaded. Range and Drain
    // give 1 although no database takes their records, and a missing crop file gives 1 too; only
    // the unknown kind Soils gives 0.
    struct Case {
        const char* kind;
        const char* file;
        int result;
        const char* database;  // where the records go; null: nowhere
        int records;
    };
    const Case cases[] = {
        {"Crop", "crops.db", 1, "CropDef", 5},
        {"IniCrop", "initial.db", 1, "IniCropDef", 4},
        {"Channel", "channels.db", 1, "ChannelDef", 5},
        {"Range", "rangeplants.db", 1, nullptr, 0},
        {"Drain", "drainage.db", 1, nullptr, 0},
        {"Soils", "crops.db", 0, nullptr, 0},
        {"Crop", "missing.db", 1, "CropDef", 5},  // nothing more
    };
    // Some loads print to standard output, such as the one for IniCrop; the text is caught here
    // and dropped.
    testing::internal::CaptureStdout();
    for (const Case& c : cases) {
        EXPECT_EQ(gDatabaseManager->addDatabaseFile(c.kind, sampleDatabase(c.file), 0), c.result) << c.kind;
        if (c.database) {
            EXPECT_EQ(gDatabaseManager->findDatabase(c.database)->getRecordCount(), c.records) << c.kind;
        }
    }
    testing::internal::GetCapturedStdout();
    // Adding a file for a kind without a database must not create one.
    EXPECT_EQ(databaseNames(*gDatabaseManager).size(), 5u);
}

// The same channel file from the configuration and from a watershed: every
// record twice, each counted once; a key finds the first in name order.
TEST_F(RunnerDatabaseTest, SameFileTwiceHoldsEveryRecordTwice) {
    Database* channels = gDatabaseManager->findDatabase("ChannelDef");
    EXPECT_EQ(gDatabaseManager->addDatabaseFile("Channel", sampleDatabase("channels.db"), 0), 1);
    // The second load goes to the database directly and returns the number of records read,
    // whereas addDatabaseFile returns only 1 for a known kind. Neither clears what is already
    // there, so 5 and 5 make 10.
    EXPECT_EQ(channels->load(sampleDatabase("channels.db"), 10), 5);
    EXPECT_EQ(channels->getRecordCount(), 10);
    int n = 0;
    for (DatabaseRecord* r = channels->firstRecord(); r; r = channels->nextRecord()) ++n;
    EXPECT_EQ(n, 10);
    DatabaseRecord* first = channels->firstRecord();
    EXPECT_EQ(channels->findRecordByKey(first->getKey()), first);
}

TEST_F(RunnerDatabaseTest, PrintNamesListsTheKeysInTheRunnerOnly) {
    CropDB* crops = gDatabaseManager->getCropDB();
    // Added out of order to show that the listing is sorted. The names differ only in the key at
    // their end, so name order and key order agree here.
    for (const char* key : {"B_KEY", "A_KEY", "C_KEY"}) crops->addRecord(key, std::string("name of ") + key);
    std::ostringstream runner;
    crops->printNames(runner);
    EXPECT_EQ(runner.str(), "3 records in database\n*A_KEY*\n*B_KEY*\n*C_KEY*\n");
    // From here on the same database, with the same three records, writes nothing to the stream.
    EngineVariantScope desktop(EngineVariant::Desktop);
    std::ostringstream desk;
    crops->printNames(desk);
    EXPECT_EQ(desk.str(), "");
}

TEST_F(RunnerDatabaseTest, PathMacroStandsForTheWorkingDirectory) {
    database_test::Sandbox box;  // the desktop's install and data folders
    struct Case {
        const char* path;
        std::string runner;
        std::string desktop;
    };
    // For the runner both macros mean the work folder. On the desktop $(ROOTDATA) is already the
    // install's data folder, so its row ends in data/data, while $(INSTALL) is the folder above.
    // Backslashes become slashes in the third row, and a path without a macro passes unchanged.
    const Case cases[] = {
        {"$(ROOTDATA)/data/crops.db", work + "/data/crops.db", box.install() + "/data/data/crops.db"},
        {"$(INSTALL)/data/crops.db", work + "/data/crops.db", box.install() + "/data/crops.db"},
        {"$(INSTALL)\\data\\crops.db", work + "/data/crops.db", box.install() + "/data/crops.db"},
        {"/elsewhere/crops.db", "/elsewhere/crops.db", "/elsewhere/crops.db"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(expandPathMacroCopy(c.path), c.runner) << c.path;
        // The in-place form must give the same result as the copying one.
        std::string inPlace = c.path;
        expandPathMacro(inPlace);
        EXPECT_EQ(inPlace, c.runner) << c.path;
        // Lives until the end of this pass, so the next row starts in the runner variant again.
        EngineVariantScope desktop(EngineVariant::Desktop);
        EXPECT_EQ(expandPathMacroCopy(c.path), c.desktop) << c.path;
    }
}

TEST_F(RunnerDatabaseTest, InitialAndOperationLoadsShowWhatTheyRead) {
    const std::string ini = sampleDatabase("initial.db");
    const std::string ops = work + "/three-ops.db";
    std::string text = "2004.1\n3\n";
    // Builds three operation records around the parameter block of kind 1, with names that can be
    // told apart in the output.
    for (const char* key : {"OP_A", "OP_B", "OP_C"})
        text += std::string(key) + " 0\nName " + key + "\n\n\n\n" + database_test::defaultBody(1);
    writeText(ops, text);

    testing::internal::CaptureStdout();
    gDatabaseManager->addDatabaseFile("IniCrop", ini, 0);
    gDatabaseManager->addDatabaseFile("OpCrop", ops, 0);
    // The two kinds announce different things: the initial conditions print the path of the file,
    // and the operations print the name of each record followed by an empty line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "#############file : " + ini + "\nName OP_A\n\nName OP_B\n\nName OP_C\n\n");
    EXPECT_EQ(gDatabaseManager->getOperationsDB()->getRecordCount(), 3);

    EngineVariantScope desktop(EngineVariant::Desktop);
    testing::internal::CaptureStdout();
    // The same two files are loaded again by desktop databases, which must stay silent.
    createDatabase(2, "IniCropDef", ini, 1, true);
    createDatabase(1, "OpCropDef", ops, 1, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(RunnerDatabaseTest, NothingIsWrittenBackWhenTheManagerGoes) {
    database_test::Sandbox box;  // where a desktop database would save its user records
    OperationsDB* ops = gDatabaseManager->getOperationsDB();
    // Asking for the burn operation leaves the operations database dirty, as checked below, so
    // there is something that a desktop database would want to save.
    ops->getBurnOp(50, 25);
    gDatabaseManager->getCropDB()->addRecord("NEW", "New crop");
    EXPECT_TRUE(ops->isDirty());
    // Taken after the changes and just before the delete, so that a difference can only come from
    // the manager going away.
    const auto before = database_test::filesIn(work);
    delete gDatabaseManager;
    // The global must not keep pointing at the deleted manager.
    gDatabaseManager = nullptr;
    EXPECT_EQ(database_test::filesIn(work), before);
    EXPECT_TRUE(database_test::filesIn(box.userDb()).empty());
}

TEST_F(RunnerDatabaseTest, BaseBlockAndLocalLoadsRefuse) {
    Database* impound = gDatabaseManager->getImpoundDB();
    TextLineSource block("K1 0\nname\n\n\n\n}\n");
    testing::internal::CaptureStdout();
    // The refusal goes to standard output and gives 0 records; it is no exception, and the
    // database stays as empty as it was.
    EXPECT_EQ(impound->loadModern(block, 11), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: Attempt was made to load non-modern TROVserv database.");
    EXPECT_EQ(impound->getRecordCount(), 0);
    // Impoundments are selected by no block at all.
    EXPECT_EQ(gDatabaseManager->readDefinitions(block, 11), 0);
    // A kind's local load is its own load.
    testing::internal::CaptureStdout();
    EXPECT_EQ(gDatabaseManager->getCropDB()->loadLocal(sampleDatabase("crops.db"), 0), 5);
    testing::internal::GetCapturedStdout();
}

// extrafiles.txt: plain names from <work>, names with a folder from where they
// say, each under its own name in the runs folder.
TEST_F(RunnerDatabaseTest, ExtraFilesAreCopiedIntoTheRunsFolder) {
    testing_support::TempDir elsewhere;
    // Lies outside the work folder, so it can be found only through its full path.
    const std::string absolute = (elsewhere / "a.cli").string();
    writeText(absolute, "climate\r\nline two\n");
    writeText(work + "/soil.sol", "soil text\n");
    writeText(work + "/sub/b.slp", "slope text\n");
    writeText(work + "/runs/kept.cli", "older run input\n");
    // The list mixes the forms a line can take: leading blanks or a tab, an empty line, a full
    // path, a backslash as separator, two names without a source file, and a name of 400
    // characters that matches nothing.
    writeText(work + "/extrafiles.txt", "  soil.sol\n\n" + absolute + "\n\tsub\\b.slp\nmissing.cli\nkept.cli\n" +
                                            std::string(400, 'x') + "\n");
    // The result is true even though three of the listed names cannot be copied.
    EXPECT_TRUE(copyExtraFiles(work));
    EXPECT_EQ(readText(work + "/runs/soil.sol"), "soil text\n");
    // The \r\n in the first line must come through unchanged, so the copy is byte for byte. The
    // folder part of the path is dropped: the file lands directly in runs, as does b.slp from sub.
    EXPECT_EQ(readText(work + "/runs/a.cli"), "climate\r\nline two\n");
    EXPECT_EQ(readText(work + "/runs/b.slp"), "slope text\n");
    // A source that does not open leaves the runs folder alone: no empty file, no truncated one.
    EXPECT_FALSE(fs::exists(work + "/runs/missing.cli"));
    EXPECT_EQ(readText(work + "/runs/kept.cli"), "older run input\n");
    // The complete listing also rules out a file for the 400-character name and a sub folder
    // inside runs.
    EXPECT_EQ(database_test::filesIn(work + "/runs"),
              (std::vector<std::string>{"a.cli", "b.slp", "kept.cli", "soil.sol"}));
}

// A work folder without extrafiles.txt is a normal case and counts as success.
TEST_F(RunnerDatabaseTest, WithoutExtraFilesNothingIsCopied) {
    EXPECT_TRUE(copyExtraFiles(work));
    EXPECT_TRUE(database_test::filesIn(work + "/runs").empty());
}
