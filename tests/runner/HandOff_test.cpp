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

// Each project handed over runs on its own profile, whichever was read last.
TEST_F(HandOff, AProfileHeldInTheProjectGoesWithIt) {
    ASSERT_EQ(start(), 1);
    ASSERT_TRUE(initConfiguration());
    trov::RecordingReporter rec;
    const std::string sample = testing_support::readText(install + "/data/projects/uniform-corn-soybean.prj");
    const auto held = [&](const char* name, const char* steepness) {
        std::string text = sample;
        const std::string entry = "   File = \"uniform.slp\"\n";
        text.replace(text.find(entry), entry.size(),
                     std::string("   Data {\n\t180.0000  30.4800\n\t2  60.9600\n\t0, ") + steepness + " 1, " +
                         steepness + " \n   }\n");
        const std::string path = install + "/data/projects/" + name;
        testing_support::writeText(path, text);
        return path;
    };
    project a(held("a.prj", "0.0437"));
    project b(held("b.prj", "0.2913"));
    ASSERT_TRUE(a.isValid() && b.isValid());
    const std::string rotation = testing_support::readText(install + "/data/managements/corn-soybean-contour.rot");
    testing_support::writeText(install + "/runs/1_FLDOP.rot",
                               runner_test::rotationWithRecords(rotation, runner_test::everyKind));
    const std::string batch = install + "/runs/trovbat.bat";
    struct Case {
        project& handed;
        const char* own;
        const char* other;
    };
    for (const Case& c : {Case{a, "0.043700", "0.291300"}, Case{b, "0.291300", "0.043700"}}) {
        ASSERT_TRUE(c.handed.writeRunnerBatch(batch, false));
        const runner_test::Outcome out = runner_test::runCommand({"/bin/sh", batch}, install + "/runs");
        ASSERT_EQ(out.exitCode, 0) << out.console;
        // The model's slope input of the runner's run: the uniform profile of the project handed over.
        const std::string input = testing_support::readText(c.handed.runSlopeFileName(true));
        EXPECT_NE(input.find(c.own), std::string::npos) << input;
        EXPECT_EQ(input.find(c.other), std::string::npos) << input;
    }
    EXPECT_TRUE(rec.errors().empty());
}
