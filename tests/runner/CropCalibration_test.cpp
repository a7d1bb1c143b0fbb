// The calibration loop against a model played by the test: it answers the
// factors of "beinpcalib.txt" with yields of its own choosing.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "runner/CropCalibration.h"
#include "runner/RunnerTestSupport.h"

using runner_test::linesOf;
namespace fs = std::filesystem;

namespace {

// The yield of crop i for a factor, in the attempt given (from 0).
using Response = std::function<double(std::size_t crop, double factor, int attempt)>;

class CalibrationTest : public ::testing::Test {
protected:
    CalibrationTest() { fs::create_directories(runs()); }
    std::string runs() const { return (tmp / "runs").string(); }
    std::string work() const { return tmp.str(); }
    std::string read(const std::string& name) const { return testing_support::readText(tmp / name); }

    // Runs the loop; the model reads the factors (by position) and writes a yield line for each.
    bool calibrate(CropCalibration& c, float tolerance, const Response& yield) {
        return c.calibrateCropYields(tolerance, 10, [&] {
            ++runsMade;
            std::ifstream in(runs() + "/beinpcalib.txt");
            std::ostringstream out;
            std::string line;
            for (std::size_t i = 0; std::getline(in, line); ++i) {
                const double factor = std::stod(line.substr(line.rfind(' ') + 1));
                out << trov::strprintf("crop%d %d %f %f\n", static_cast<int>(i) + 1, static_cast<int>(i) + 1,
                                       yield(i, factor, runsMade - 1), 30.0 * factor);
            }
            testing_support::writeText(runs() + "/cropyld.txt", out.str());
            return true;
        });
    }
    std::vector<std::string> resultLines() const { return linesOf(read("runs/calibrationResults.txt")); }

    testing_support::TempDir tmp;
    trov::RecordingReporter rec;
    int runsMade = 0;
};

}  // namespace

TEST_F(CalibrationTest, CropsOnTargetAtOnceTakeOneRun) {
    CropCalibration c(work(), runs());
    c.addCalibrationCrop("corn", 30, true, 10);
    c.addCalibrationCrop("soy", 25, false, 0);  // not wanted: written and logged all the same
    EXPECT_TRUE(calibrate(c, 0.1f, [](std::size_t, double, int) { return 10.0; }));
    EXPECT_EQ(runsMade, 1);
    EXPECT_EQ(read("runs/beinpcalib_final.txt"), "corn 1 1.000000\nsoy 2 1.000000\n");
    EXPECT_EQ(linesOf(read("calibrationAttempts.txt")).size(), 3u);
    EXPECT_EQ(read("runs/cropyld_1.txt").rfind("crop1 1 10.000000", 0), 0u);
    ASSERT_EQ(resultLines().size(), 3u);
    EXPECT_NE(resultLines()[0].find("Tolerance=0.100000, Years=10"), std::string::npos);
    EXPECT_EQ(resultLines()[1].substr(resultLines()[1].size() - 9), "  Yes Yes");
    EXPECT_TRUE(rec.empty());
}

TEST_F(CalibrationTest, RatioThenSecantReachTheTarget) {
    CropCalibration c(work(), runs());
    c.addCalibrationCrop("corn", 30, true, 12);
    // Yield grows with the factor, but not in proportion: the ratio misses, the secant hits.
    EXPECT_TRUE(calibrate(c, 0.02f, [](std::size_t, double f, int) { return 4.0 + 4.0 * f; }));
    EXPECT_EQ(runsMade, 3);
    EXPECT_NEAR(c.crops()[0].bestFactor, 2.0, 1e-4);
    EXPECT_TRUE(c.crops()[0].settled);
    // A bias exactly at the tolerance counts as within it.
    CropCalibration edge(work(), runs());
    edge.addCalibrationCrop("corn", 30, true, 100);
    runsMade = 0;
    EXPECT_TRUE(calibrate(edge, 0.1f, [](std::size_t, double, int) { return 90.0; }));
    EXPECT_EQ(runsMade, 1);
}

TEST_F(CalibrationTest, ACropThatNeverReachesItsTargetKeepsItsBestFactor) {
    CropCalibration c(work(), runs());
    c.addCalibrationCrop("corn", 30, true, 10);
    // The yield follows the factor up to 8 and no further.
    EXPECT_FALSE(calibrate(c, 0.1f, [](std::size_t, double f, int) { return std::min(8.0, 5.0 + f); }));
    EXPECT_EQ(runsMade, 15);
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(fs::exists(tmp / ("runs/beinpcalib_" + std::to_string(i) + ".txt"))) << i;
    EXPECT_TRUE(fs::exists(tmp / "runs/cropyld_15.txt"));
    // The first factor that reached the cap gave the smallest bias; later ones only tie.
    const CalibrationCrop& corn = c.crops()[0];
    EXPECT_FLOAT_EQ(corn.bestAbsoluteBias, 0.2f);
    EXPECT_NE(corn.bestFactor, corn.factor);
    EXPECT_EQ(read("runs/beinpcalib.txt"), trov::strprintf("corn 1 %f\n", static_cast<double>(corn.bestFactor)));
    EXPECT_TRUE(rec.hasError("Crop-yield calibration", "corn did not reach its target yield"));
}

TEST_F(CalibrationTest, ASettledCropKeepsItsFactor) {
    CropCalibration c(work(), runs());
    c.addCalibrationCrop("corn", 30, true, 10);
    c.addCalibrationCrop("soy", 25, true, 10);
    // Corn is on target in the first run and drifts off later; soy needs the ratio.
    EXPECT_TRUE(calibrate(c, 0.05f, [](std::size_t crop, double f, int attempt) {
        return crop == 0 ? (attempt == 0 ? 10.0 : 20.0) : 5.0 * f;
    }));
    EXPECT_EQ(runsMade, 2);
    EXPECT_FLOAT_EQ(c.crops()[0].factor, 1.0f);
    EXPECT_FALSE(c.crops()[0].calibrated);
    EXPECT_TRUE(c.crops()[0].settled);
    EXPECT_FLOAT_EQ(c.crops()[1].bestFactor, 2.0f);
    // The log tells that corn was not on target in the second run.
    const auto log = linesOf(read("calibrationAttempts.txt"));
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3].substr(log[3].size() - 5), "   No");
}

TEST_F(CalibrationTest, StepsThatWouldDivideByZeroTakeFactorOne) {
    CropCalibration c(work(), runs());
    c.addCalibrationCrop("corn", 30, true, 0);   // no target: the bias means nothing
    c.addCalibrationCrop("soy", 25, true, 10);   // a yield deaf to the factor: a flat secant
    c.addCalibrationCrop("oats", 20, true, 10);  // no yield at all
    EXPECT_FALSE(calibrate(c, 0.1f, [](std::size_t crop, double, int) { return crop == 2 ? 0.0 : 4.0; }));
    // Corn is left alone; soy and oats go through the whole schedule, the fixed steps included.
    EXPECT_EQ(runsMade, 15);
    EXPECT_TRUE(c.crops()[0].givenUp);
    EXPECT_FLOAT_EQ(c.crops()[0].factor, 1.0f);
    EXPECT_NEAR(c.crops()[1].factor, 1.9, 1e-5);
    for (const CalibrationCrop& crop : c.crops()) EXPECT_FLOAT_EQ(crop.bestFactor, 1.0f) << crop.name;
    // After the ratio of the first run the secant is flat for soy.
    EXPECT_EQ(read("runs/beinpcalib_1.txt"), "corn 1 1.000000\nsoy 2 2.500000\noats 3 1.000000\n");
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(read("runs/beinpcalib_" + std::to_string(i) + ".txt"),
                  "corn 1 1.000000\nsoy 2 1.000000\noats 3 1.000000\n") << i;
    for (const std::string& name : {std::string("runs/beinpcalib.txt"), std::string("calibrationAttempts.txt"),
                                    std::string("runs/calibrationResults.txt")}) {
        const std::string text = read(name);
        EXPECT_EQ(text.find("nan"), std::string::npos) << name;
        EXPECT_EQ(text.find("inf"), std::string::npos) << name;
    }
    EXPECT_TRUE(rec.hasError("Crop-yield calibration", "corn cannot be calibrated: it has no target yield"));
    EXPECT_TRUE(rec.hasError("Crop-yield calibration", "soy: its yield does not follow its factor"));
    EXPECT_TRUE(rec.hasError("Crop-yield calibration", "oats: the model gives it no yield"));
    EXPECT_TRUE(rec.hasError("Crop-yield calibration", "soy did not reach its target yield"));
}

TEST_F(CalibrationTest, MissingOrUnusableYields) {
    std::ostringstream console;
    CropCalibration c(work(), runs(), console);
    c.addCalibrationCrop("corn", 30, true, 10);
    // No yield file at all: every crop is not valid, nothing changes, one run.
    EXPECT_FALSE(c.calibrateCropYields(0.1f, 10, [&] { return ++runsMade > 0; }));
    EXPECT_EQ(runsMade, 1);
    EXPECT_FALSE(c.crops()[0].valid);
    EXPECT_EQ(console.str(), "Could not open calibration yield file: cropyld.txt\n");

    struct Case {
        std::string line;
        bool usable;
    };
    const std::vector<Case> cases{
        {"corn 1 9.5 30.0", true},
        {"Corn, high production 1 9.5 30.0", true},
        {"corn 1 NaN 30.0", false},
        {"corn 1 ****** 30.0", false},
        {"corn 1 inf 30.0", false},
        {"corn 1 9.5", false},
        {"corn one 9.5 30.0", false},
        {"", false},
        {std::string(400, 'x') + " 1 9.5 30.0", false},
    };
    for (const Case& k : cases) {
        CropCalibration one(work(), runs());
        one.addCalibrationCrop("corn", 30, true, 10);
        testing_support::writeText(runs() + "/cropyld.txt", k.line + "\n");
        EXPECT_EQ(one.readCalibrationYields(0), k.usable) << k.line;
        EXPECT_EQ(one.crops()[0].valid, k.usable) << k.line;
        if (k.usable) {
            EXPECT_FLOAT_EQ(one.crops()[0].firstYield, 9.5f);
            EXPECT_FLOAT_EQ(one.crops()[0].beinpUsed, 30.0f);
        }
    }
    // A file that ends early leaves the remaining crops as they were.
    CropCalibration two(work(), runs());
    two.addCalibrationCrop("corn", 30, true, 10);
    two.addCalibrationCrop("soy", 25, true, 10);
    testing_support::writeText(runs() + "/cropyld.txt", "corn 1 9.5 30.0\n");
    EXPECT_TRUE(two.readCalibrationYields(0));
    EXPECT_TRUE(two.crops()[1].valid);
    EXPECT_FLOAT_EQ(two.crops()[1].modelYield, 0.0f);
}

TEST_F(CalibrationTest, TheTableHoldsFiftyCrops) {
    CropCalibration c(work(), runs());
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(c.addCalibrationCrop("c" + std::to_string(i), 30, false, 0));
    EXPECT_FALSE(c.addCalibrationCrop("one too many", 30, false, 0));
    EXPECT_EQ(c.crops().back().number, 50);
}

// Each file of the calibration that cannot be written is reported and fails it;
// without the factors, or without the attempts log, the model is not run.
TEST_F(CalibrationTest, FilesThatCannotBeWrittenFailTheCalibration) {
    struct Case {
        const char* file;  // in the working folder
        int runs;
    };
    for (const Case k : {Case{"calibrationAttempts.txt", 0}, Case{"runs/beinpcalib.txt", 0},
                         Case{"runs/calibrationResults.txt", 1}}) {
        SCOPED_TRACE(k.file);
        testing_support::TempDir folder;
        fs::create_directories(folder / "runs");
        fs::create_directories(folder / k.file / "inside");
        CropCalibration c(folder.str(), (folder / "runs").string());
        c.addCalibrationCrop("corn", 30, true, 10);
        trov::RecordingReporter caught;
        int made = 0;
        EXPECT_FALSE(c.calibrateCropYields(0.1f, 10, [&] {
            ++made;
            testing_support::writeText(folder / "runs/cropyld.txt", "corn 1 10.0 30.0\n");
            return true;
        }));
        EXPECT_EQ(made, k.runs);
        EXPECT_TRUE(caught.hasError("Could not write file", (folder / k.file).string()));
    }
}
