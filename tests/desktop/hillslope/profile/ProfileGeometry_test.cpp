#include <gtest/gtest.h>

#include <array>

#include "desktop/hillslope/profile/ProfileGeometry.h"

namespace {

// An even profile of the given length and drop, as the slope samples it.
ProfileGeometry evenProfile(float length, float drop, QRect frame) {
    std::array<float, ProfileGeometry::kPositions> x{}, y{};
    for (int i = 0; i < ProfileGeometry::kPositions; ++i) {
        x[i] = length * static_cast<float>(i) / 49;
        y[i] = -drop * static_cast<float>(i) / 49;
    }
    return ProfileGeometry(x, y, length, drop, frame);
}

TEST(ProfileGeometry, ScalesThicknessAndExtentsFollowLengthDropAndFrame) {
    struct Case {
        float length, drop;
        QRect frame;
        int xScale, yScale, thickness, extentX, extentY;
    };
    const Case cases[] = {
        {3000, 100, {10, 10, 700, 400}, 1, 10, 66, 3000, 1000 + 3 * 66},
        {100, 10, {10, 10, 700, 400}, 50, 100, 66, 5000, 1198},
        {120, 12.5f, {230, 10, 500, 250}, 41, 80, 133, 4920, 1000 + 3 * 133},
        {60.96f, 5.4864f, {10, 10, 1200, 600}, 82, 182, 39, 4998, 998 + 3 * 39},
        // Beyond 5000 m and 1000 m the scales stay at one unit per metre.
        {20000, 2000, {10, 10, 700, 400}, 1, 1, 133, 20000, 2000 + 3 * 133},
    };
    for (const Case& c : cases) {
        const ProfileGeometry g = evenProfile(c.length, c.drop, c.frame);
        SCOPED_TRACE(testing::Message() << c.length << " m, " << c.drop << " m drop");
        ASSERT_TRUE(g.isDrawable());
        EXPECT_EQ(g.xScale(), c.xScale);
        EXPECT_EQ(g.yScale(), c.yScale);
        EXPECT_EQ(g.thickness(), c.thickness);
        EXPECT_EQ(g.extentX(), c.extentX);
        EXPECT_EQ(g.extentY(), c.extentY);
        // The picture fills the frame but its margins: top at (left + 60, 70), foot
        // 100 pixels short of the frame's width, bottom line 100 short of its height.
        EXPECT_EQ(g.toPixel({0, 0}), QPoint(c.frame.left() + 60, 70));
        EXPECT_EQ(g.footPixel(), c.frame.left() + 60 + c.frame.width() - 100);
        EXPECT_EQ(g.bottomPixel(), 70 + c.frame.height() - 100);
        EXPECT_EQ(g.toLogical(g.toPixel({g.extentX(), -g.extentY()})), QPoint(g.extentX(), -g.extentY()));
    }
}

TEST(ProfileGeometry, LevelShortAndCrampedProfiles) {
    // A level slope is laid out as one of 1 m drop: its bands keep their thickness.
    const ProfileGeometry level = evenProfile(100, 0, {10, 10, 700, 400});
    ASSERT_TRUE(level.isDrawable());
    EXPECT_EQ(level.yScale(), 1000);
    EXPECT_EQ(level.thickness(), 66);
    EXPECT_EQ(level.pixel(level.positions()[30], 1).y() - level.pixel(level.positions()[30]).y(), 17);

    EXPECT_FALSE(evenProfile(0, 0, {10, 10, 700, 400}).isDrawable());
    EXPECT_FALSE(evenProfile(100, 10, {10, 10, 100, 400}).isDrawable());
    EXPECT_FALSE(evenProfile(100, 10, {10, 10, 700, 90}).isDrawable());
    EXPECT_TRUE(evenProfile(100, 10, {10, 10, 101, 101}).isDrawable());
}

TEST(ProfileGeometry, SectionEdgesInterpolateTheirEndsAndFollowEachOther) {
    // Positions every 2 m down a 98 m slope falling 1 m in 10.
    const ProfileGeometry g = evenProfile(98, 9.8f, {10, 10, 700, 400});
    int index = 0;
    const auto first = g.sectionEdge(0, 31, index);
    // Starts on position 0 without repeating it, ends on an interpolated point.
    ASSERT_EQ(first.size(), 17u);
    EXPECT_FLOAT_EQ(first.front().distance, 0);
    EXPECT_NE(first[1].distance, 0);
    EXPECT_FLOAT_EQ(first.back().distance, 31);
    EXPECT_NEAR(first.back().elevation, -3.1f, 1e-4);

    // The next section begins between two positions: an interpolated point first.
    const auto second = g.sectionEdge(31, 60, index);
    EXPECT_FLOAT_EQ(second.front().distance, 31);
    EXPECT_NEAR(second.front().elevation, -3.1f, 1e-4);
    EXPECT_NEAR(second[1].distance, 32, 1e-4);
    EXPECT_FLOAT_EQ(second.back().distance, 60);

    // One beginning exactly on a position takes it once.
    int fresh = 0;
    const auto onPosition = g.sectionEdge(60, 98, fresh);
    EXPECT_FLOAT_EQ(onPosition.front().distance, 60);
    EXPECT_GT(onPosition[1].distance, 60);
    EXPECT_FLOAT_EQ(onPosition.back().distance, 98);

    // Lengths that overshoot the profile stop at its foot.
    int beyond = 0;
    const auto past = g.sectionEdge(90, 500, beyond);
    EXPECT_FLOAT_EQ(past.back().distance, 98);
    EXPECT_NEAR(past.back().elevation, -9.8f, 1e-4);
}

}  // namespace
