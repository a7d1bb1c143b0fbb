/*
 * Runs sample projects all the way from the batch file to the numbers read back. The helper writes
 * the batch, waits for the process and loads the loss summary; the tests then ask the project for
 * summary values and plot rows. The first test compares a run of the project as loaded with one in
 * English units, the second makes the model fail and expects empty results.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/BatchProcess.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

using HillslopeRun = database_test::SampleSessionTest;

namespace {

// Prepares the project, runs its batch file like the hillslope view and reads the results back.
bool runProject(project& p, const std::string& runs) {
    const std::string batch = runs + "/trovbat.bat";
    if (!p.writeRunBatch(batch, std::nullopt)) return false;
    trov::BatchProcess process;
    if (!process.startBatch(batch, runs)) return false;
    if (process.wait({20, 1500, {}, {}}) != trov::BatchProcess::End::Finished) return false;
    // The summary is read before the exit code is looked at, so a run that ends with an error code
    // still has its summary read.
    p.readLossSummary(true);
    return process.exitCode() == 0;
}

}  // namespace

TEST_F(HillslopeRun, SampleProjectRunsEndToEndAndItsResultsReadBack) {
    ASSERT_EQ(start(), 1);
    trov::RecordingReporter rec;
    project steep(install + "/data/projects/concave-three-soils.prj");
    ASSERT_TRUE(runProject(steep, install + "/runs"));
    EXPECT_GT(steep.summaryValue(0, true), 0.0f);  // precipitation
    EXPECT_GT(steep.summaryValue(2, true), 0.0f);  // soil loss
    std::vector<float> distance, elevation, loss;
    int maxRow = -1, minRow = -1;
    EXPECT_GT(steep.readPlotFile(&distance, &elevation, &loss, maxRow, minRow), 0);
    EXPECT_NEAR(distance.back(), steep.getLength(), 1.0f);
    // The console log of the run is beside its inputs.
    EXPECT_TRUE(fs::exists(steep.runErrFileName(true)));

    // The same project in English units reports the same loss, converted.
    project english(install + "/data/projects/concave-three-soils.prj");
    english.setEnglish();
    ASSERT_TRUE(runProject(english, install + "/runs"));
    // The tolerance is one percent of the first run's loss.
    EXPECT_NEAR(english.summaryValue(2, true), steep.summaryValue(2, true), 0.01f * steep.summaryValue(2, true));
}

TEST_F(HillslopeRun, AFailingModelLeavesNoResults) {
    ASSERT_EQ(start(), 1);
    trov::RecordingReporter rec;
    setenv("TROV_STANDIN_FAIL", "nooutput", 1);
    project p(install + "/data/projects/uniform-corn-soybean.prj");
    runProject(p, install + "/runs");
    // The environment belongs to the whole test process, so the variable goes as soon as the run
    // is over and no later test inherits it.
    unsetenv("TROV_STANDIN_FAIL");
    EXPECT_EQ(p.summaryValue(2, true), 0.0f);
    EXPECT_EQ(p.results().plotRowCount(), 0);
}
