/*
 * Pins the exact text of the slope file written for the model. One fixed 100 m profile goes
 * through modelFile with a list of element end distances, is written into a temporary folder, and
 * the text read back is compared whole, so a changed blank or digit fails.
 */
#include <gtest/gtest.h>

#include "engine/inputs/Slope.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

namespace {

using testing_support::readText;
using testing_support::TempDir;

const char* kHead = "97.5\n#\n# from slope\n#\n#\n";

// Steepness goes in as percent and comes out as a fraction, so 12.5 is expected as 0.125000.
slope threePoints() {
    slope s;
    s.setAspect(180);
    s.setWidth(30);
    s.addPoint(0, 25);
    s.addPoint(50, 50);
    s.addPoint(100, 12.5f);
    return s;
}

std::string modelFile(const slope& s, std::initializer_list<float> ends) {
    TempDir dir;
    const std::vector<float> e(ends);
    // EXPECT rather than ASSERT, because ASSERT macros need a function returning void.
    EXPECT_TRUE(s.writeModelSlopeFile((dir / "p1.slp").string(), e));
    return readText(dir / "p1.slp");
}

TEST(ModelSlopeFile, ElementEndsOnPointsGiveTwoPairsEach) {
    EXPECT_EQ(modelFile(threePoints(), {50, 100}),
              std::string(kHead) +
                  "2\n180.000 30.000\n"
                  "2 50.000000\n 0.000000, 0.250000 1.000000, 0.500000\n"
                  "2 50.000000\n 0.000000, 0.500000 1.000000, 0.125000\n\n");
}

TEST(ModelSlopeFile, AnEndBetweenPointsGetsAnInterpolatedPairCarriedIntoTheNext) {
    // at 75 m the steepness is halfway between 0.5 and 0.125
    EXPECT_EQ(modelFile(threePoints(), {75, 100}),
              std::string(kHead) +
                  "2\n180.000 30.000\n"
                  "3 75.000000\n 0.000000, 0.250000 0.666667, 0.500000 1.000000, 0.312500\n"
                  "2 25.000000\n 0.000000, 0.312500 1.000000, 0.125000\n\n");
}

TEST(ModelSlopeFile, AnEndWithinATenthOfAMillimetreLiesOnThePoint) {
    // The end lies 0.05 mm past the point, so no third pair is interpolated.
    EXPECT_EQ(modelFile(threePoints(), {50.00005f, 100}),
              std::string(kHead) +
                  "2\n180.000 30.000\n"
                  "2 50.000050\n 0.000000, 0.250000 1.000000, 0.500000\n"
                  "2 49.999950\n 0.000000, 0.500000 1.000000, 0.125000\n\n");
    EXPECT_EQ(modelFile(threePoints(), {100}), std::string(kHead) +
                                                   "1\n180.000 30.000\n"
                                                   "3 100.000000\n 0.000000, 0.250000 0.500000, 0.500000 "
                                                   "1.000000, 0.125000\n\n");
}

TEST(ModelSlopeFile, UnwritablePathFails) {
    TempDir dir;
    const std::vector<float> ends{100};
    // The folder "missing" is never created, so the file cannot be opened.
    EXPECT_FALSE(threePoints().writeModelSlopeFile((dir / "missing" / "p1.slp").string(), ends));
}

}  // namespace
