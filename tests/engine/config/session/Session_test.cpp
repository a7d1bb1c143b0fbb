#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/config/session/Configuration.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Session.h"
#include "engine/config/databases/SprinklerDB.h"
#include "platform/core/Reporter.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

using SessionTest = database_test::SampleSessionTest;

TEST_F(SessionTest, StartsOnTheSampleInstallationAndStopsCleanly) {
    trov::RecordingReporter rec;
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
    EXPECT_EQ(interfaceErrorText(), "Could not find database.txt");
}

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
    auto before = std::distance(fs::directory_iterator(install), fs::directory_iterator());
    ASSERT_EQ(start(), 1);
    EXPECT_EQ(readText(fs::path(install) / "test.txt"), "the user's own notes\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(install), fs::directory_iterator()), before);
}

TEST_F(SessionTest, AnInvalidCatalogueStillConfiguresButFails) {
    writeText(fs::path(install) / "trovdesk/database.txt", "Databank CropDef = x.db\n");
    ASSERT_EQ(start(), 1);
    EXPECT_FALSE(initConfiguration());
    EXPECT_NE(gConfiguration, nullptr);
    EXPECT_EQ(interfaceErrorText(), "Need newer version: ");
}

TEST_F(SessionTest, AnOldCropDefinitionFileStopsTheStart) {
    trov::RecordingReporter rec;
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
    EXPECT_EQ(readText(profile), shipped);

    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    gConfiguration->setMetric(true);
    gConfiguration->markProfileChanged();
    termInterface();
    EXPECT_NE(readText(profile).find("units = metric\n"), std::string::npos);
}

TEST_F(SessionTest, AMissingConfigurationFileKeepsTheUsersPreferences) {
    const fs::path profile = fs::path(install) / "trovdesk/default.pro";
    std::string text = readText(profile);
    text.replace(text.find("units = english"), 15, "units = metric");
    writeText(profile, text);
    fs::remove(fs::path(install) / "trovdesk/trovdesk.cfg");
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    EXPECT_TRUE(gConfiguration->isMetric());
    termInterface();
    EXPECT_NE(readText(profile).find("units = metric\n"), std::string::npos);
}

}  // namespace
