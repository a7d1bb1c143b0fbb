/*
 * Checks the numbers that sampling, trapezoid integration and length scaling give on small
 * profiles whose results can be worked out by hand. The drop and the point elevations are state
 * shared by computeProfile and computeElevations, and the call made last decides them, so several
 * tests depend on the order of their calls.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/inputs/Slope.h"

namespace {

slope pointProfile(std::initializer_list<std::pair<float, float>> points) {
    slope s;
    for (auto [distance, percent] : points) s.addPoint(distance, percent);
    return s;
}

// Fifty samples make 49 steps of 100/49 m, and step k falls at 0.2 * k/49. The sum is 0.2 * 100 *
// 48 / (2 * 49) = 9.796, short of the true 10 because the steepness rises within each step.
TEST(SlopeSampling, EvenModeUsesEachStepsStartingSteepness) {
    std::array<float, 50> x{}, y{};
    slope rising = pointProfile({{0, 0}, {100, 20}});
    ASSERT_TRUE(rising.computeProfile(50, 0, x, y));
    EXPECT_NEAR(rising.getDrop(), 9.796, 1e-3);
    EXPECT_FLOAT_EQ(x[0], 0);
    EXPECT_NEAR(x[49], 100, 1e-3);
    EXPECT_FLOAT_EQ(y[49], -rising.getDrop());
    EXPECT_FLOAT_EQ(rising.points().back().elevation, y[49]);
    // The trapezoid rule replaces the sampled elevations and is exact here: 100 * (0 + 0.2) / 2 =
    // 10.
    rising.computeElevations();
    EXPECT_NEAR(rising.getDrop(), 10, 1e-5);

    // With constant steepness the starting value holds for the whole step, so both methods agree.
    slope uniform = pointProfile({{0, 10}, {100, 10}});
    uniform.computeProfile(50, 0, x, y);
    EXPECT_NEAR(uniform.getDrop(), 10, 1e-3);
    uniform.computeElevations();
    EXPECT_NEAR(uniform.getDrop(), 10, 1e-5);
}

TEST(SlopeSampling, EvenModeSetsEachPointsElevationAtTheFirstSampleBeyondIt) {
    slope s = pointProfile({{0, 10}, {49, 10}, {100, 10}});
    std::array<float, 3> x{}, y{};
    s.computeProfile(3, 0, x, y);
    // samples at 0, 50, 100: point 1 (49 m) takes the walk's value at 50 m
    EXPECT_FLOAT_EQ(s.points()[0].elevation, 0);
    // The exact value at 49 m would be -4.9; -5 shows that the sample's elevation is taken over
    // without interpolation.
    EXPECT_NEAR(s.points()[1].elevation, -5, 1e-5);
    EXPECT_NEAR(s.points()[2].elevation, -10, 1e-5);
}

TEST(SlopeSampling, OffsetMovesSamplesAlongTheNormal) {
    slope flat = pointProfile({{0, 0}, {10, 0}});
    std::array<float, 3> x{}, y{};
    flat.computeProfile(3, 1, x, y);
    // on flat ground the offset moves each sample back along the ground by its size
    EXPECT_NEAR(x[1], 5 - 1, 1e-5);
    EXPECT_NEAR(y[1], 0, 1e-5);
}

// The 5 points leave 45 of the 50 positions to share over 100 m. The 10, 10, 30 and 50 m intervals
// are due 4.5, 4.5, 13.5 and 22.5, which become the whole numbers 4, 5, 13 and 23.
TEST(SlopeSampling, DensifySharesExtraPositionsByIntervalLength) {
    slope s = pointProfile({{0, 10}, {10, 20}, {20, 20}, {50, 40}, {100, 10}});
    std::array<float, 50> x{}, y{};
    ASSERT_TRUE(s.computeProfile(50, 0, x, y, true));
    const float pointDistances[] = {0, 10, 20, 50, 100};
    const int expectedIndex[] = {0, 5, 11, 25, 49};  // 4, 5, 13 and 23 positions in between
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(x[static_cast<std::size_t>(expectedIndex[k])], pointDistances[k]);
    // Four positions inside the first 10 m cut it into five steps of 2 m.
    EXPECT_NEAR(x[1], 2, 1e-5);
    for (std::size_t k = 1; k < 50; ++k) EXPECT_LT(x[k - 1], x[k]);
    EXPECT_FLOAT_EQ(y[0], 0);
    // trapezoid over the outputs equals the trapezoid over the points for piecewise-linear steepness
    EXPECT_NEAR(-y[49], s.getDrop(), 1e-3);
}

TEST(SlopeSampling, DegenerateRequestsStayInsideTheArrays) {
    std::array<float, 4> x{}, y{};
    slope one = pointProfile({{0, 10}});
    EXPECT_TRUE(one.computeProfile(4, 0, x, y));
    EXPECT_FLOAT_EQ(one.getDrop(), 0);
    slope s = pointProfile({{0, 10}, {10, 10}, {20, 10}, {30, 10}, {40, 10}, {50, 10}});
    EXPECT_TRUE(s.computeProfile(50, 0, x, y));  // more than the arrays hold
    EXPECT_TRUE(s.computeProfile(4, 0, x, y, true));  // not above the point count
    EXPECT_FLOAT_EQ(x[0], 0);
}

TEST(SlopeSampling, ScaleLengthOfASegmentProfile) {
    slope s;
    s.addSegment(50, 10);
    s.addSegment(50, 20);
    s.buildPointsFromSegments();
    slope doubled(s);
    // A limit of 0 leaves the factor alone to set the length.
    doubled.scaleLength(2, 0);
    std::vector<float> lengths(2), steepness(2);
    doubled.getSegments(lengths, steepness);
    EXPECT_FLOAT_EQ(lengths[0], 100);
    EXPECT_FLOAT_EQ(lengths[1], 100);
    EXPECT_FLOAT_EQ(doubled.getLength(), 200);
    // the drop comes from a fresh even sampling of the rebuilt points (the trapezoid gives 29.5)
    const float drop = doubled.getDrop();
    std::array<float, 50> x{}, y{};
    doubled.computeProfile(50, 0, x, y);
    EXPECT_FLOAT_EQ(drop, doubled.getDrop());
    EXPECT_NEAR(drop, 29.5, 0.5);

    // The limit of 150 m cuts into the doubled 200 m, and the last segment takes the loss: 100
    // stays, 100 becomes 50.
    slope shortened(s);
    shortened.scaleLength(2, 150);
    shortened.getSegments(lengths, steepness);
    EXPECT_FLOAT_EQ(lengths[0], 100);
    EXPECT_FLOAT_EQ(lengths[1], 50);
    EXPECT_FLOAT_EQ(shortened.getLength(), 150);
}

TEST(SlopeSampling, ScaleLengthOfAPointProfileSetsTheLastDistance) {
    slope s = pointProfile({{0, 5}, {40, 5}, {100, 5}});
    // A factor of 1 would leave 100 m, so the 120 comes from the second argument. The inner point
    // stays at 40 m, and 5 % of 120 m gives the drop of 6.
    s.scaleLength(1, 120);
    EXPECT_FLOAT_EQ(s.points()[1].distance, 40);
    EXPECT_FLOAT_EQ(s.points()[2].distance, 120);
    EXPECT_FLOAT_EQ(s.getLength(), 120);
    EXPECT_NEAR(s.getDrop(), 6, 1e-3);
}

}  // namespace
