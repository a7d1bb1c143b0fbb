#include <gtest/gtest.h>

#include "tests/desktop/hillslope/ProfileTestSupport.h"
#include "desktop/hillslope/profile/ProfileLossColour.h"
#include "desktop/hillslope/profile/ProfileTools.h"

namespace {

using namespace profile_testing;

TEST(ProfileLossColour, LossShadesToRedAndDepositionToGreenUpToTheirLimits) {
    const ProfileColourLimits none;
    ProfileColourLimits red2;
    red2.limitRed = true;
    red2.valueRed = 2;
    ProfileColourLimits green;  // entered as an amount of deposition or as a negative loss
    green.limitGreen = true;
    green.valueGreen = 0.5f;
    ProfileColourLimits greenNegative = green;
    greenNegative.valueGreen = -0.5f;
    struct Case {
        float value;
        const ProfileColourLimits& limits;
        float largest, smallest;
        QRgb colour;
    };
    const Case cases[] = {
        {1, none, 4, -2, qRgb(255, 191, 191)},
        {4, none, 4, -2, qRgb(255, 0, 0)},
        {-1, none, 4, -2, qRgb(127, 255, 127)},
        {-2, none, 4, -2, qRgb(0, 255, 0)},
        {0, none, 4, -2, qRgb(255, 255, 255)},
        {0, none, 4, 0, qRgb(255, 255, 255)},  // a run without deposition
        {1, red2, 4, -2, qRgb(255, 127, 127)},
        {2, red2, 4, -2, qRgb(255, 0, 0)},
        {3.5f, red2, 4, -2, qRgb(255, 0, 0)},
        {-0.25f, green, 4, -2, qRgb(127, 255, 127)},
        {-0.5f, green, 4, -2, qRgb(0, 255, 0)},
        {-1.5f, green, 4, -2, qRgb(0, 255, 0)},
        {-0.25f, greenNegative, 4, -2, qRgb(127, 255, 127)},
        {-1.5f, greenNegative, 4, -2, qRgb(0, 255, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lossColour(c.value, c.limits, c.largest, c.smallest), c.colour) << c.value;
}

TEST(ProfileLossColour, TheWalkAveragesThePointsPassedAndStaysInsideThem) {
    ProfileSoilLoss points;
    points.distance = {0, 1, 2, 3, 4};
    points.loss = {1, 3, 5, 7, 9};
    ProfileLossWalk walk(points);
    EXPECT_FLOAT_EQ(walk.valueAt(1.5f), 2);  // points 0 and 1
    EXPECT_FLOAT_EQ(walk.valueAt(1.6f), 5);  // none passed: the point reached
    EXPECT_FLOAT_EQ(walk.valueAt(2), 7);     // one passed: the loss of the point after it
    EXPECT_FLOAT_EQ(walk.valueAt(10), 8);    // points 3 and 4
    EXPECT_FLOAT_EQ(walk.valueAt(11), 9);    // past the last: still the last
    EXPECT_FLOAT_EQ(ProfileLossWalk(ProfileSoilLoss{}).valueAt(1), 0);
}

class ProfileLossPaint : public ProfileSampleTest {
protected:
    void SetUp() override {
        ProfileSampleTest::SetUp();
        p = open("concave-three-soils.prj");
        state = stateFor(*p);
        state.erosion = state.resultsShown = true;
    }
    // The slope band's colour a share of the way down.
    QRgb slopeAt(const QImage& image, const ProfileResult& result, float share) const {
        const int x = result.topX + static_cast<int>(share * static_cast<float>(result.footX - result.topX));
        return image.pixel(*inside(result.slopeRegion, x));
    }
    std::unique_ptr<project> p;
    ProfileViewState state;
};

TEST_F(ProfileLossPaint, TheSlopeIsColouredByTheLossAlongIt) {
    // Loss rises from 0 at the top to 4 kg/m2 at 80 m, then deposition down to -2 at the foot.
    writePlot(*p, 200, [](float d) { return d <= 80 ? d / 20 : -(d - 80) / 20; });
    ProfileResult result;
    QImage image = paint(state, result);
    EXPECT_EQ(result.soilLoss.count(), 200);
    EXPECT_NEAR(result.soilLoss.largest, 4, 0.05);
    EXPECT_NEAR(result.soilLoss.smallest, -2, 0.05);
    EXPECT_EQ(qRed(slopeAt(image, result, 0.33f)), 255);
    EXPECT_NEAR(qGreen(slopeAt(image, result, 0.33f)), 127, 8);  // 2 of 4
    EXPECT_EQ(qRed(slopeAt(image, result, 0.65f)), 255);
    EXPECT_LT(qGreen(slopeAt(image, result, 0.65f)), 15);
    EXPECT_EQ(qGreen(slopeAt(image, result, 0.8333f)), 255);
    EXPECT_NEAR(qRed(slopeAt(image, result, 0.8333f)), 127, 8);  // -1 of -2

    // With the red limit at 2 kg/m2 every column that reaches it is full red.
    state.limits.limitRed = true;
    state.limits.valueRed = 2;
    image = paint(state, result);
    EXPECT_EQ(slopeAt(image, result, 0.35f), qRgb(255, 0, 0));
    EXPECT_EQ(slopeAt(image, result, 0.6f), qRgb(255, 0, 0));
    EXPECT_NEAR(qGreen(slopeAt(image, result, 0.17f)), 127, 10);

    // A selected slope, results not shown or the colouring off: plain.
    for (auto change : {&ProfileViewState::slopeSelected, &ProfileViewState::resultsShown, &ProfileViewState::erosion}) {
        ProfileViewState other = state;
        other.*change = !(other.*change);
        ProfileResult plain;
        const QImage picture = paint(other, plain);
        EXPECT_NE(slopeAt(picture, plain, 0.6f), qRgb(255, 0, 0));
    }
}

TEST_F(ProfileLossPaint, FewerThanAHundredPlotPointsLeaveTheSlopeYellow) {
    writePlot(*p, 99, [](float) { return 3.0f; });
    ProfileResult result;
    const QImage image = paint(state, result);
    EXPECT_EQ(result.soilLoss.count(), 99);
    EXPECT_EQ(slopeAt(image, result, 0.5f), profile_tools::kYellow);
}

}  // namespace
