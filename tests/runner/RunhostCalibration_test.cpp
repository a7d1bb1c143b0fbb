// Crop-yield calibration through runhost and the model stand-in, with crops
// whose records ask for calibration and name their target yields.

#include <gtest/gtest.h>

#include "runner/RunnerTestSupport.h"

using namespace runner_test;

namespace {

// The stand-in's corn yield at factor 1 on this project, kg/m2 (its estimate
// is proportional to the factor unless told not to follow it).
constexpr double kCornYieldAtOne = 0.4455;

// How many model runs the factor files tell of.
int attemptsMade(const FlatWork& work) {
    int n = 0;
    while (work.exists("runs/beinpcalib_" + std::to_string(n) + ".txt")) ++n;
    return n;
}

// The factor a factor file gives corn, the first crop the management file numbers.
double cornFactor(const FlatWork& work, const std::string& file) {
    const std::string first = linesOf(work.read("runs/" + file)).at(0);
    EXPECT_EQ(first.rfind("Corn, high production 1 ", 0), 0u) << first;
    return std::stod(first.substr(first.rfind(' ') + 1));
}

}  // namespace

TEST(RunhostCalibration, ACropThatCanReachItsTargetDoesSoByTheRatio) {
    FlatWork work = cornSoybean();
    work.calibrateCrops({{"CORN_HI", "CORN_HI 0 1 0.5"}});
    const Outcome out = work.runSample({"1", "5"});
    EXPECT_EQ(out.exitCode, 0) << out.console;
    EXPECT_FALSE(out.has("Run OK"));
    EXPECT_FALSE(work.exists("result.txt"));
    // The ratio of the first run brings the proportional yield to the target in the second.
    EXPECT_EQ(attemptsMade(work), 2);
    EXPECT_NEAR(cornFactor(work, "beinpcalib_final.txt"), 0.5 / kCornYieldAtOne, 1e-4);
    EXPECT_EQ(work.read("runs/beinpcalib.txt"), work.read("runs/beinpcalib_final.txt"));
    // Soy's record asks for nothing: it stays at 1 and is still written.
    EXPECT_EQ(linesOf(work.read("runs/beinpcalib_final.txt")).at(1), "Soybeans, medium production 2 1.000000");
    const std::vector<std::string> results = linesOf(work.read("runs/calibrationResults.txt"));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1].substr(results[1].size() - 8), " Yes Yes");
}

TEST(RunhostCalibration, ACropTheModelCannotBringToItsTargetRunsFifteenTimesAndKeepsItsBestFactor) {
    FlatWork work = cornSoybean();
    work.calibrateCrops({{"CORN_HI", "CORN_HI 0 1 0.9"}});
    const Outcome out = work.runSample({"1"}, {"TROV_STANDIN_FAIL=noconverge"});
    EXPECT_NE(out.exitCode, 0);
    EXPECT_TRUE(out.inOrder({"Project opened OK\n", "Message: Crop-yield calibration\n   Corn, high production: its yield "
                             "does not follow its factor; the next run takes factor 1.0",
                             "Corn, high production did not reach its target yield", "Finished\n"}))
        << out.console;
    EXPECT_FALSE(out.has("nan"));
    EXPECT_FALSE(work.exists("result.txt"));
    EXPECT_EQ(attemptsMade(work), 15);
    EXPECT_TRUE(work.exists("runs/cropyld_15.txt"));
    EXPECT_EQ(linesOf(work.read("calibrationAttempts.txt")).size(), 1u + 15 * 2);
    // The ratio, then the secant that cannot be solved (factor 1), then six steps up.
    EXPECT_NEAR(cornFactor(work, "beinpcalib_1.txt"), 0.9 / kCornYieldAtOne, 1e-4);
    EXPECT_DOUBLE_EQ(cornFactor(work, "beinpcalib_2.txt"), 1.0);
    EXPECT_NEAR(cornFactor(work, "beinpcalib_14.txt"), 1.0 + 6 * 0.15, 1e-5);
    // Every run gave the same bias: the first factor stays the best.
    EXPECT_DOUBLE_EQ(cornFactor(work, "beinpcalib.txt"), 1.0);
    EXPECT_DOUBLE_EQ(cornFactor(work, "beinpcalib_final.txt"), 1.0);
}

TEST(RunhostCalibration, UnusableYieldsEndTheCalibrationAfterOneRun) {
    FlatWork work = cornSoybean();
    work.calibrateCrops({{"CORN_HI", "CORN_HI 0 1 0.9"}});
    const Outcome out = work.runSample({"1"}, {"TROV_STANDIN_FAIL=badyield"});
    EXPECT_NE(out.exitCode, 0);
    EXPECT_TRUE(out.inOrder({"Corn, high production did not reach its target yield", "Finished\n"})) << out.console;
    EXPECT_EQ(attemptsMade(work), 1);
    EXPECT_DOUBLE_EQ(cornFactor(work, "beinpcalib_final.txt"), 1.0);
    // Logged as not clean.
    const std::vector<std::string> log = linesOf(work.read("calibrationAttempts.txt"));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_TRUE(log[1].ends_with("\t    1.000000                No   No")) << log[1];
}
