#include <gtest/gtest.h>

#include <filesystem>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/config/session/Configuration.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

using RunBatch = database_test::SampleSessionTest;

TEST_F(RunBatch, ModelLineQuotesEveryPathAndAFailedWriteIsAFailedStart) {
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    trov::RecordingReporter rec;
    project p(install + "/data/projects/uniform-corn-soybean.prj");
    const std::string batch = install + "/runs/trovbat.bat";
    ASSERT_TRUE(p.writeRunBatch(batch, std::nullopt));
    const std::string n = std::to_string(p.serialNumber());
    EXPECT_EQ(testing_support::readText(batch),
              "'" + install + "/trov/" + gConfiguration->getModelExeName() + "' < 'p" + n + ".run' > 'p" + n + ".err'\n");
    ASSERT_TRUE(p.writeRunBatchNoErr(batch, std::nullopt));
    EXPECT_EQ(testing_support::readText(batch).find(".err"), std::string::npos);

    // A stale batch file must not be run as if it were this run's.
    EXPECT_FALSE(p.writeRunBatch(install + "/no/such/trovbat.bat", std::nullopt));
    EXPECT_TRUE(rec.hasError("Could not setup inoput files", "Could not create trovbat"));
}

TEST_F(RunBatch, RunnerHandOffWritesTheRunnerProjectAndLine) {
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    project p(install + "/data/projects/concave-three-soils.prj");
    const std::string batch = install + "/runs/trovbat.bat";
    ASSERT_TRUE(p.writeRunnerBatch(batch, true));
    const std::string n = std::to_string(p.serialNumber());
    EXPECT_EQ(testing_support::readText(batch), "'../trov/runhost' '" + install + "' '" + install +
                                                    "/runs/_trov.prj' '" + install +
                                                    "/output/trovout.txt' '../trov/trov_2024' 1 10 1 0 " + n + "\n");
    const std::string runner = testing_support::readText(install + "/runs/_trov.prj");
    EXPECT_NE(runner.find("Version = 98.6\n"), std::string::npos);
    EXPECT_NE(runner.find("   File = \"" + install + "/data/slopes/concave.slp\"\n"), std::string::npos);
    EXPECT_NE(runner.find("      File = \"" + install + "/runs/2_FLDOP.rot\"\n"), std::string::npos);
    EXPECT_NE(runner.find("   SimulationYears = " + std::to_string(gConfiguration->getCalYears()) + "\n"),
              std::string::npos);
    // Without calibration the project's own years go to the runner.
    ASSERT_TRUE(p.writeRunnerBatch(batch, false));
    EXPECT_NE(testing_support::readText(install + "/runs/_trov.prj").find("   SimulationYears = 6\n"),
              std::string::npos);
}

TEST_F(RunBatch, PreparationFailsWhenAnInputCannotBeMade) {
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    trov::RecordingReporter rec;
    project p(install + "/data/projects/uniform-corn-soybean.prj");
    ASSERT_TRUE(p.prepareRun());
    const std::string oldClimate = p.runClimateFileName(true);
    ASSERT_TRUE(fs::exists(oldClimate));
    // Without its climate the run stops, and no input of the earlier run is left to be used.
    fs::remove(install + "/data/climates/pluvex/fernhall_ridge_in.cli");
    EXPECT_FALSE(p.prepareRun());
    EXPECT_TRUE(rec.hasError("Could not setup input files", oldClimate));
    EXPECT_FALSE(fs::exists(oldClimate));
    EXPECT_FALSE(fs::exists(p.runFileName(true)));
}

TEST_F(RunBatch, ProfilesBeyondTheSlopeInputAreRefused) {
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    trov::RecordingReporter rec;
    std::string soils;
    for (int i = 0; i < 31; ++i)
        soils += "   s" + std::to_string(i) + " {\n      Distance = 1.000\n      File = \"harrowfield_silt_loam.sol\"\n   }\n";
    const std::string path = install + "/data/projects/many.prj";
    testing_support::writeText(path, "Landuse = 1\nLength = 31\nProfile {\n File = \"uniform.slp\"\n}\nClimate {\n"
                                     " File = \"fernhall_ridge_in.cli\"\n}\nSoil {\n" + soils +
                                     "}\nManagement {\n m {\n Distance = 31\n File = \"corn-soybean-contour.rot\"\n }\n}\n");
    project p(path);
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(p.buildOfeTable(), 31);
    EXPECT_FALSE(p.prepareRun());
    EXPECT_TRUE(rec.hasError("Could not setup input files", "a run takes at most 30"));
}
