// The runner's configuration beside the desktop's, on the same files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConfigurationFixture.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/EngineVariant.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"

namespace {

using config_testing::ConfigurationFixture;
using config_testing::readText;
using config_testing::writeText;
namespace fs = std::filesystem;

// The root of the runner's configuration is its working directory; here the
// fixture's install folder plays it, and the fixture's current folder is the
// folder the runner was started in.
struct RunnerConfigurationTest : ConfigurationFixture {
    std::unique_ptr<Configuration> makeRunner() const {
        // The scope ends when this function returns, so the configuration is built under the
        // runner variant but queried after the variant is back to what it was. What the tests read
        // from it later therefore has to be fixed at construction. It also lets a test call make()
        // right afterwards and get a desktop configuration from the same files.
        EngineVariantScope runner(EngineVariant::Runner, install().string());
        return make();
    }
};

TEST_F(RunnerConfigurationTest, DefaultsAndTheProfileOnlyWhenNamed) {
    // A default.pro that no line names: the desktop reads it, the runner does not.
    writeProgramFile("default.pro", "maxChannels = 40\nmodel = 2017.1\n");
    auto runner = makeRunner();
    // The runner has its own default here, 2000 channels; 40 would mean that default.pro had been
    // read.
    EXPECT_EQ(runner->getModelText(), "98.4");
    EXPECT_EQ(runner->soilVersion(), "97.5");
    EXPECT_EQ(runner->getMaxChannels(), 2000);
    // This does not come from the file's model line, since the model text above is still 98.4. The
    // desktop, which does read the file, ends with 98.4 as its management version, so the model
    // key does not set it there either.
    EXPECT_EQ(runner->getManagementVersion(), "2017.1");
    // The path names default.pro even though the runner left the file unread.
    EXPECT_EQ(runner->getProfilePath(), (program() / "default.pro").string());
    auto desktop = make();
    EXPECT_EQ(desktop->getMaxChannels(), 40);
    EXPECT_EQ(desktop->getManagementVersion(), "98.4");

    // Named by a line (keywords without regard to case), it is read.
    writeProgramFile("trovdesk.cfg", "PROFILE = runner.pro\n");
    writeProgramFile("runner.pro", "maxChannels = 40\nmodel = 2017.1\nsoilVersion = 2006.2\n");
    auto named = makeRunner();
    EXPECT_EQ(named->getMaxChannels(), 40);
    EXPECT_EQ(named->getModelText(), "2017.1");
    EXPECT_EQ(named->soilVersion(), "2006.2");
}

TEST_F(RunnerConfigurationTest, DesktopOnlyKeysAndTheManagementVersionChangeNothing) {
    writeProgramFile("trovdesk.cfg", "profile = both.pro\n");
    // Each value differs from the default it would replace, so a key that took effect in the
    // runner would show: calTol 25 against 10, calYears 3 against 15.
    writeProgramFile("both.pro",
                     "management_version = 2024.5\ncalTol = 25\ncalYears = 3\ntrov_version = 2012\n"
                     "pluvexDataVersion = 1995\nMODEL = 2017.1\n");
    auto runner = makeRunner();
    EXPECT_EQ(runner->getManagementVersion(), "2017.1");
    EXPECT_EQ(runner->getCalTol(), 10);
    EXPECT_EQ(runner->getCalYears(), 15);
    EXPECT_EQ(runner->getModelYear(), 2024);
    EXPECT_EQ(runner->climateDataVersion(), "2015");
    EXPECT_EQ(runner->getModelText(), "98.4");  // profile keys are compared with case

    // The same two files now take effect in the desktop, which proves that the keys are spelt
    // correctly and that the runner skipped them.
    auto desktop = make();
    EXPECT_EQ(desktop->getManagementVersion(), "2024.5");
    EXPECT_EQ(desktop->getCalTol(), 25);
    EXPECT_EQ(desktop->getCalYears(), 3);
    EXPECT_EQ(desktop->getModelYear(), 2012);
    EXPECT_EQ(desktop->climateDataVersion(), "1995");
}

TEST_F(RunnerConfigurationTest, OperationTypesEndWithIrrigate) {
    auto runner = makeRunner();
    std::vector<std::string> cropland, rangeland;
    runner->getOperationTypeNames(cropland, rangeland);
    // An assertion that stops the test is needed here, because back() on an empty vector is
    // undefined.
    ASSERT_EQ(cropland.size(), 20u);
    EXPECT_EQ(cropland.back(), "Irrigate");
    EXPECT_EQ(rangeland.size(), 6u);
    const std::string visible = runner->listVisibleOperationTypes(1);
    EXPECT_EQ(visible.find("Stop Irrigation\n"), std::string::npos);
    EXPECT_EQ(visible.find("Initial Conditions\n"), std::string::npos);
    EXPECT_NE(visible.find("Irrigate\n"), std::string::npos);
    EXPECT_EQ(runner->listVisibleOperationTypes(0).find("Initial Conditions\n"), std::string::npos);

    // The vectors still hold the runner's names. A size of 27 rather than 47 shows that the call
    // replaces their contents instead of appending.
    make()->getOperationTypeNames(cropland, rangeland);
    EXPECT_EQ(cropland.size(), 27u);
}

TEST_F(RunnerConfigurationTest, NoUrlTableAndNeverSaved) {
    writeProgramFile("urls.txt", "trov-support = \"https://support.fernhall.edu\"\n");
    auto runner = makeRunner();
    runner->loadUrls(install().string(), "urls.txt");
    EXPECT_FALSE(runner->getUrl("trov-support"));
    // Marking the profile as changed gives the save something to write; the runner still reports
    // success and creates no file.
    runner->markProfileChanged();
    EXPECT_TRUE(runner->saveProfile());
    EXPECT_FALSE(fs::exists(program() / "default.pro"));

    auto desktop = make();
    desktop->loadUrls(install().string(), "urls.txt");
    EXPECT_TRUE(desktop->getUrl("trov-support"));
}

TEST_F(RunnerConfigurationTest, DatabaseLinesNeedTheMarkerAndTheirMacroIsTheWorkingDirectory) {
    // This scope spans the whole test because the database manager and the configuration are both
    // created under the runner variant.
    EngineVariantScope runner(EngineVariant::Runner, install().string());
    fs::create_directories(install() / "data");
    fs::copy_file(std::string(TROV_INSTALL_DIR) + "/data/databases/crops.db", install() / "data/crops.db");
    const int sampleCrops = 5;
    // The macro stands for the working directory itself, so the line has to name the data folder.
    // The blank and tab after the path must not become part of the file name.
    writeProgramFile("trovdesk.cfg", "add database Crop = $(ROOTDATA)/data/crops.db \t\n");
    // The round without the marker comes first, as nothing in the loop takes the extension away
    // again.
    for (const bool marker : {false, true}) {
        if (marker) enableExtension();
        // The global is a plain owning pointer, so the old manager is deleted before release()
        // hands over a new one. A fresh manager each round keeps the counts independent.
        delete gDatabaseManager;
        gDatabaseManager = DatabaseManager::createDefinitionDatabases().release();
        // The returned configuration is dropped; what matters is the records its construction adds
        // to the global manager.
        make();
        EXPECT_EQ(gDatabaseManager->getCropDB()->getRecordCount(), marker ? sampleCrops : 0) << marker;
    }
    delete gDatabaseManager;
    gDatabaseManager = nullptr;
}

TEST_F(RunnerConfigurationTest, RemActsOnlyUnderTheWorkingDirectory) {
    // Started from the runs folder, as the desktop's hand-off starts it.
    fs::create_directories(install() / "runs");
    fs::current_path(install() / "runs");
    writeText(install() / "data/x.db", "shipped");
    writeText(install().parent_path() / "y.db", "outside");
    // Both paths are relative to the runs folder. The first leads to data/x.db inside the install
    // folder, the second climbs to y.db beside that folder and must have no effect.
    writeProgramFile("trovdesk.cfg", "rem ../data/x.db\nrem ./../../y.db\n");
    writeText(install() / "runs/loadconfig.txt", "");
    makeRunner();
    EXPECT_FALSE(fs::exists(install() / "data/x.db"));
    EXPECT_TRUE(trov::isReadOnlyFile(install() / "data/x.db_bak"));
    EXPECT_TRUE(fs::exists(install().parent_path() / "y.db"));

    // With loadconfig.txt present, x.db was moved to x.db_bak; once it is gone, the same rem line
    // moves the file back with its text intact.
    fs::remove(install() / "runs/loadconfig.txt");
    makeRunner();
    EXPECT_EQ(readText(install() / "data/x.db"), "shipped");
    EXPECT_FALSE(fs::exists(install() / "data/x.db_bak"));
}

}  // namespace
