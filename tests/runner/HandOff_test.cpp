// The desktop's hand-off of a project to the runner, run through the real runhost.

#include <gtest/gtest.h>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"
#include "runner/RunnerTestSupport.h"

using HandOff = database_test::SampleSessionTest;

TEST_F(HandOff, TheDesktopsRunnerBatchRunsThroughRunhost) {
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    trov::RecordingReporter rec;
    project p(install + "/data/projects/uniform-corn-soybean.prj");
    ASSERT_TRUE(p.isValid());
    // The converted management the runner project names, carrying its records: the runner reads no catalogue.
    const std::string rotation = testing_support::readText(install + "/data/managements/corn-soybean-contour.rot");
    testing_support::writeText(install + "/runs/1_FLDOP.rot",
                               runner_test::rotationWithRecords(rotation, runner_test::everyKind));
    const std::string batch = install + "/runs/trovbat.bat";
    ASSERT_TRUE(p.writeRunnerBatch(batch, false));
    const std::string line = testing_support::readText(batch);

    // Run as the desktop does, with /bin/sh in the runs folder; the console is kept for the failure text.
    const runner_test::Outcome out = runner_test::runCommand({"/bin/sh", batch}, install + "/runs");
    EXPECT_EQ(out.exitCode, 0) << out.console;
    // The batch file that started the runner is left as it was.
    EXPECT_EQ(testing_support::readText(batch), line);
    const std::string result = testing_support::readText(install + "/output/trovout.txt");
    EXPECT_EQ(result.rfind("<RESULTS>\n<PRECIP>", 0), 0u) << result;
    EXPECT_GT(runner_test::tagValue(result, "LOSS"), 0.0);
    // The desktop reads the model's console log of its own run number.
    const std::string log = testing_support::readText(p.runErrFileName(true));
    EXPECT_NE(log.find("TROV COMPLETED HILLSLOPE SIMULATION SUCCESSFULLY"), std::string::npos);
}
