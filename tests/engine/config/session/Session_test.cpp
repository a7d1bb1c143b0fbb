/*
 * Drives a session through its life on a sample installation. The order is start, which opens the
 * session, then initConfiguration, then termInterface, which saves a changed profile and clears
 * the globals gDatabaseManager and gConfiguration. The tests look at those globals, at the texts
 * reported and at the files left on disk. Several of them damage the installation before the start
 * to see which step refuses it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/config/session/Configuration.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Session.h"
#include "engine/config/databases/SprinklerDB.h"
#include "platform/core/Reporter.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "support/SaveFault.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

using SessionTest = database_test::SampleSessionTest;

TEST_F(SessionTest, StartsOnTheSampleInstallationAndStopsCleanly) {
    trov::RecordingReporter rec;
    // The results seen in these tests are 1 for a session that can go on, 0 for a missing
    // catalogue or an unusable session folder, and -1 for a crop file that is too old.
    ASSERT_EQ(start(), 1);
    EXPECT_EQ(gDirectories.getInstallDir(), install);
    ASSERT_TRUE(initConfiguration());
    ASSERT_NE(gDatabaseManager, nullptr);
    ASSERT_NE(gConfiguration, nullptr);
    EXPECT_NE(gDatabaseManager->getSprinklerDB(), nullptr);
    EXPECT_EQ(gConfiguration->getProfilePath(), install + "/trovdesk/default.pro");
    EXPECT_TRUE(gConfiguration->getUrl("cloud-trov").has_value());
    termInterface();
    EXPECT_EQ(gDatabaseManager, nullptr);
    EXPECT_EQ(gConfiguration, nullptr);
    EXPECT_TRUE(rec.empty());
}

TEST_F(SessionTest, RefusesAMissingCatalogueOrAnUnusableSessionFolder) {
    EXPECT_EQ(initInterface(install + "/trovdesk/none.txt", install, install, install), 0);
    EXPECT_EQ(gDatabaseManager, nullptr);
    EXPECT_EQ(initInterface(install + "/trovdesk/database.txt", install, install, install + "/no/such/dir"), 0);
    EXPECT_EQ(gDatabaseManager, nullptr);
    EXPECT_FALSE(initConfiguration());
    // The text names the catalogue although the later of the two refused starts failed over its
    // session folder.
    EXPECT_EQ(interfaceErrorText(), "Could not find database.txt");
}

// The start that returned 0 for the folder /no/such/dir in the test above returns 1 here, and
// AlreadyProbed is the one difference between the two calls.
TEST_F(SessionTest, ACallerThatProbedTheSessionFolderHasItProbedOnce) {
    EXPECT_TRUE(sessionDirIsWritable(install));
    EXPECT_FALSE(sessionDirIsWritable(install + "/no/such/dir"));
    // The caller's probe stands: the folder is not probed again.
    EXPECT_EQ(initInterface(install + "/trovdesk/database.txt", install, install, install + "/no/such/dir",
                            SessionDirProbe::AlreadyProbed),
              1);
}

TEST_F(SessionTest, WritabilityProbeLeavesAUsersTestFileAndNothingElse) {
    writeText(fs::path(install) / "test.txt", "the user's own notes\n");
    // Counted after test.txt is written, so an equal count at the end means that the start added
    // no entry to the folder and took none away.
    auto before = std::distance(fs::directory_iterator(install), fs::directory_iterator());
    ASSERT_EQ(start(), 1);
    EXPECT_EQ(readText(fs::path(install) / "test.txt"), "the user's own notes\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(install), fs::directory_iterator()), before);
}

TEST_F(SessionTest, AnInvalidCatalogueStillConfiguresButFails) {
    // "Databank" where "Database" is expected makes the line invalid. The start still returns 1,
    // and the failure comes out in initConfiguration, which leaves a configuration object behind
    // all the same.
    writeText(fs::path(install) / "trovdesk/database.txt", "Databank CropDef = x.db\n");
    ASSERT_EQ(start(), 1);
    EXPECT_FALSE(initConfiguration());
    EXPECT_NE(gConfiguration, nullptr);
    EXPECT_EQ(interfaceErrorText(), "Need newer version: ");
}

TEST_F(SessionTest, AnOldCropDefinitionFileStopsTheStart) {
    trov::RecordingReporter rec;
    // $(ROOTDATA)\old.db leads to data/old.db below the installation. That file and its .par
    // companion both begin with version 98.4, so the outcome does not hang on which of them is
    // read.
    writeText(fs::path(install) / "trovdesk/database.txt", "Database CropDef = $(ROOTDATA)\\old.db\n");
    writeText(fs::path(install) / "data/old.db", "98.4\n0\n");
    writeText(fs::path(install) / "data/old.db.par", "98.4\n0\n");
    EXPECT_EQ(start(), -1);
    EXPECT_TRUE(rec.hasError("A newer version of the crop parameter file is required", "Can not continue"));
}

TEST_F(SessionTest, UnchangedProfileIsNotWrittenAndAChangedOneIs) {
    const fs::path profile = fs::path(install) / "trovdesk/default.pro";
    const std::string shipped = readText(profile);
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    termInterface();
    // Nothing was marked as changed, so the profile must still match the shipped text byte for
    // byte.
    EXPECT_EQ(readText(profile), shipped);

    // A new session may be started in the same process once termInterface has ended the one
    // before.
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    gConfiguration->setMetric(true);
    gConfiguration->markProfileChanged();
    EXPECT_TRUE(termInterface());
    EXPECT_NE(readText(profile).find("units = metric\n"), std::string::npos);
}

// A profile that cannot be saved at the end is told in a box and in the result.
TEST_F(SessionTest, AProfileThatCannotBeSavedAtTheEndIsReported) {
    const fs::path profile = fs::path(install) / "trovdesk/default.pro";
    const std::string shipped = readText(profile);
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    gConfiguration->markProfileChanged();
    // Created after the start, so it holds just what ending the session reports.
    trov::RecordingReporter rec;
    {
        const testing_support::ScopedSaveFault fault("sync", "default.pro");
        EXPECT_FALSE(termInterface());
    }
    EXPECT_TRUE(rec.hasError("Could not save file to disk",
                             profile.string() + "\nCould not sync " + profile.string() + ": Input/output error"));
    // A failed sync must leave the former profile in place, not a half-written one.
    EXPECT_EQ(readText(profile), shipped);
}

// The temporaries that killed saves left where the desktop saves its files go
// at the next start; those of running processes and files that only look alike stay.
TEST_F(SessionTest, TemporariesOfKilledSavesAreRemovedAtTheStart) {
    // The folders below are asked of gDirectories, so the session has to be started first.
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    // The number after ".tmp-" is a process id, and it decides whether a temporary is stale: an
    // ended process makes it so, while this test's own id marks a save still under way.
    const int gone = testing_support::idOfEndedProcess();
    const std::string dead = ".x.tmp-" + std::to_string(gone) + "-12";
    const std::string alive = ".x.tmp-" + std::to_string(::getpid()) + "-12";
    const std::vector<std::string> folders = {gDirectories.getUserDbDir(),      gDirectories.getProjectsDir(),
                                              gDirectories.getWatershedsDir(),  gDirectories.getManagementsDir(),
                                              gDirectories.soilsDir(),          gDirectories.getSlopesDir(),
                                              gDirectories.climatesDir(),       gDirectories.getProgramDir()};
    for (const std::string& folder : folders) {
        writeText(fs::path(folder) / dead, "torn");
        writeText(fs::path(folder) / alive, "in progress");
        // Without the leading dot the name is not that of a save temporary, so the file stays.
        writeText(fs::path(folder) / "x.tmp-1-2", "a user's");
    }
    // The files were written after the start, so the sweep is called directly. One file goes from
    // each of the eight folders; if two of the paths were the same folder, the count would be
    // lower.
    EXPECT_EQ(removeStaleSaveTemporaries(), static_cast<int>(folders.size()));
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        EXPECT_FALSE(fs::exists(fs::path(folder) / dead));
        EXPECT_TRUE(fs::exists(fs::path(folder) / alive));
        EXPECT_TRUE(fs::exists(fs::path(folder) / "x.tmp-1-2"));
    }
    EXPECT_TRUE(termInterface());
}

TEST_F(SessionTest, AMissingConfigurationFileKeepsTheUsersPreferences) {
    const fs::path profile = fs::path(install) / "trovdesk/default.pro";
    std::string text = readText(profile);
    // "units = english" is 15 characters long. If the profile lacked it, replace would throw and
    // the test would fail instead of passing on an unchanged file.
    text.replace(text.find("units = english"), 15, "units = metric");
    writeText(profile, text);
    fs::remove(fs::path(install) / "trovdesk/trovdesk.cfg");
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    EXPECT_TRUE(gConfiguration->isMetric());
    termInterface();
    // The preference must also outlive the end of the session, not just be read at its start.
    EXPECT_NE(readText(profile).find("units = metric\n"), std::string::npos);
}

}  // namespace
