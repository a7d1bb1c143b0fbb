/*
 * Holds a hillslope's drawing arithmetic to worked numbers, without painting. A head point, an
 * angle, a width and a length become a rotated rectangle, which yields the corners, the middle,
 * the strips for shading and the head side where the flow arrows stand. Separately, a soil loss
 * profile becomes one value per band, and a value becomes a colour between white and red or green.
 * Coordinates are pixels with y growing downwards, and distances along the slope start at the
 * tail.
 */
#include <gtest/gtest.h>

#include <QPoint>

#include <cmath>
#include <string>
#include <vector>

#include "desktop/map/drawing/HillslopeArrows.h"
#include "desktop/map/drawing/HillslopeBands.h"
#include "desktop/map/objects/HillslopeGeometry.h"

namespace {

constexpr float kDegrees = 3.1415926535f / 180;

std::string hillslopeGeometryText(std::initializer_list<QPoint> points) {
    std::string s;
    for (const QPoint& p : points) s += "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
    return s;
}

TEST(HillslopeGeometry, CornersSidesAndLabelPointAtSeveralDirections) {
    struct Case {
        // Direction from head to tail, anticlockwise on screen: 90 with the head at (100,300) and
        // a length of 200 puts the tail above it, at (100,100).
        float degrees;
        QPoint head;
        float width, length;
        const char* tail;
        const char* corners;  // head-left, head-right, tail-left, tail-right
        // These agree with halves of the already rounded corners: at 45 degrees the left one has y
        // (93 + 22) / 2 = 57, where the unrounded middle, 57.6, would give 58.
        const char* controls;  // left, right
        const char* centre;
    };
    const Case cases[] = {
        {0, {100, 100}, 20, 200, "(300,100)", "(100,90)(100,110)(300,90)(300,110)", "(200,90)(200,110)", "(200,100)"},
        {90, {100, 300}, 20, 200, "(100,100)", "(90,300)(110,300)(90,100)(110,100)", "(90,200)(110,200)", "(100,200)"},
        {45, {100, 100}, 20, 100, "(171,29)", "(93,93)(107,107)(164,22)(178,36)", "(128,57)(142,71)", "(136,64)"},
        {180, {200, 100}, 20, 100, "(100,100)", "(200,110)(200,90)(100,110)(100,90)", "(150,110)(150,90)", "(150,100)"},
        {-90, {50, 50}, 10, 40, "(50,90)", "(55,50)(45,50)(55,90)(45,90)", "(55,70)(45,70)", "(50,70)"},
        // An exact half pixel rounds toward zero: 5 x 0.5 across.
        {0, {0, 0}, 5, 10, "(10,0)", "(0,-2)(0,2)(10,-2)(10,2)", "(5,-2)(5,2)", "(5,0)"},
    };
    for (const Case& c : cases) {
        const auto g = HillslopeRectangle::from(c.head, c.degrees * kDegrees, c.width, c.length);
        EXPECT_EQ(hillslopeGeometryText({g.tail}), c.tail) << c.degrees;
        EXPECT_EQ(hillslopeGeometryText({g.headLeft, g.headRight, g.tailLeft, g.tailRight}), c.corners) << c.degrees;
        EXPECT_EQ(hillslopeGeometryText({g.leftControl, g.rightControl}), c.controls) << c.degrees;
        EXPECT_EQ(hillslopeGeometryText({g.centre()}), c.centre) << c.degrees;
        EXPECT_TRUE(g.marksInside()) << c.degrees;
    }
}

TEST(HillslopeGeometry, BandsRunFromTheTailToTheHead) {
    const auto g = HillslopeRectangle::from({100, 100}, 0, 20, 200);
    // Where each band ends, as a share of the length from the tail: 0.25 of 200 is 50 pixels, so
    // the first band covers x = 300 to 250 and the second goes on from there to the head.
    const float ends[] = {0.25f, 1.0f};
    const auto bands = g.bands(ends);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(hillslopeGeometryText({bands[0][0], bands[0][1], bands[0][2], bands[0][3]}), "(300,90)(250,90)(250,110)(300,110)");
    EXPECT_EQ(hillslopeGeometryText({bands[1][0], bands[1][1], bands[1][2], bands[1][3]}), "(250,90)(100,90)(100,110)(250,110)");
}

TEST(HillslopeGeometry, AHandleDragFollowsTheHandlesLine) {
    struct Case {
        const char* what;
        QPoint grabbed, reference;
        float degrees;
        QPoint by;
        // The handle's new place relative to the reference point, not the distance dragged: (300 -
        // 100) + 50 = 250 in the first case.
        QPoint offset;
    };
    const Case cases[] = {
        {"tail east, sideways part dropped", {300, 100}, {100, 100}, 0, {50, 7}, {250, 0}},
        {"tail north", {100, 100}, {100, 300}, 90, {5, -20}, {0, -220}},
        {"tail dragged past the head", {300, 100}, {100, 100}, 0, {-260, 0}, {-60, 0}},
        {"left control across an east hillslope", {200, 90}, {200, 100}, -90, {3, -5}, {0, -15}},
        {"tail at 30 degrees: flat, x kept", {187, 50}, {100, 100}, 30, {13, 0}, {100, -57}},
        {"tail at 60 degrees: steep, y kept", {150, 13}, {100, 100}, 60, {0, -13}, {57, -100}},
    };
    for (const Case& c : cases) {
        // One coordinate of the dragged handle is kept and the other recomputed on the line. At 30
        // degrees x is kept, 87 + 13 = 100, and y becomes -100 x tan 30 = -57.7, cut to -57; at 60
        // degrees the roles change.
        const QPoint v = handleDragOffset(c.grabbed, c.reference, c.degrees * kDegrees, c.by.x(), c.by.y());
        EXPECT_EQ(hillslopeGeometryText({v}), hillslopeGeometryText({c.offset})) << c.what;
    }
}

TEST(HillslopeArrows, ArrowsFitTheHeadSideEveryFifteenPixels) {
    // A head side of 100 pixels, 20 arrows asked: 5, the first 12 pixels from its start.
    const auto g = HillslopeRectangle::from({100, 100}, 0, 100, 200);
    // The side runs from (100,50) to (100,150), so 12 pixels along it is y = 62. Shafts are 5
    // long, from x = 105 to the tip at 100.
    const auto arrows = flowArrows(g.headLeft, g.headRight, g.marksInside(), 5, 20);
    ASSERT_EQ(arrows.size(), 5u);
    EXPECT_EQ(arrows.front().shaft.p2(), QPoint(100, 62));
    EXPECT_NEAR(arrows.back().shaft.p2().y(), 62 + 4 * 15, 1);
    // Each points at the head side from inside the hillslope.
    EXPECT_EQ(arrows.front().shaft.p1(), QPoint(105, 62));
    EXPECT_EQ(arrows.front().barb1.p2(), QPoint(100, 62));
    EXPECT_EQ(arrows.front().barb1.p1(), QPoint(106, 59));
    EXPECT_EQ(arrows.front().barb2.p1(), QPoint(106, 65));

    struct Case {
        int length, asked;
        size_t drawn;
    };
    // The smaller of what is asked and what fits. The lengths agree with one less than the whole
    // steps of 15 pixels, held at zero: 29 gives 1 - 1 = 0, 30 gives 2 - 1 = 1, 100 gives 6 - 1 =
    // 5.
    for (const Case& c : {Case{100, 3, 3}, Case{29, 20, 0}, Case{30, 20, 1}, Case{0, 20, 0}, Case{100, 0, 0}})
        EXPECT_EQ(flowArrows({0, 0}, {0, c.length}, true, 5, c.asked).size(), c.drawn) << c.length << " " << c.asked;
    // Fractions are dropped, and a large value gives 20 arrows, not 60.
    EXPECT_EQ(flowArrowCount(12.7f), 12);
    EXPECT_EQ(flowArrowCount(60.96f), 20);
    EXPECT_EQ(flowArrowCount(0.5f), 0);
}

TEST(HillslopeBands, EachBandTakesItsPointsAndNeverReadsPastTheLast) {
    // 20 m of slope: bands of 1 m measured from the tail.
    const std::vector<float> distance = {0.5f, 0.8f, 1.5f, 4.2f, 6.5f};
    const std::vector<float> loss = {1, 3, 5, 9, 11};
    // Band 0 holds the points at 0.5 and 0.8, hence (1 + 3) / 2 = 2. Band 1 holds only the one at
    // 1.5 and takes the 9 found at 4.2 instead of its own 5.
    const auto values = soilLossBandValues(distance, loss, 20);
    EXPECT_FLOAT_EQ(values[0], 2);   // the mean of two points
    EXPECT_FLOAT_EQ(values[1], 9);   // one point is no mean: the next point beyond the band
    EXPECT_FLOAT_EQ(values[2], 9);   // none: the next point
    EXPECT_FLOAT_EQ(values[4], 11);  // one point again
    EXPECT_FLOAT_EQ(values[6], 11);  // the last point alone: nothing beyond, the last point
    for (int i = 7; i < kSoilLossBands; ++i) EXPECT_FLOAT_EQ(values[static_cast<size_t>(i)], 11) << i;  // past the last
    for (float v : soilLossBandValues({}, {}, 20)) EXPECT_EQ(v, 0);
    // A single point serves every band.
    const std::vector<float> one = {30}, oneLoss = {-2};
    // The point at 30 m lies past the 20 m slope, so no band contains it and each one takes it as
    // its next point.
    for (float v : soilLossBandValues(one, oneLoss, 20)) EXPECT_FLOAT_EQ(v, -2);
}

TEST(HillslopeBands, LossShadesToRedAndDepositionToGreen) {
    SoilLossShading plain;
    plain.maxLoss = 4;
    plain.minLoss = -2;
    SoilLossShading noDeposition = plain;
    // The deposition limit is now zero, and a value of zero must still come out white.
    noDeposition.minLoss = 0;
    SoilLossShading red2 = plain;
    red2.limitRed = true;
    // A set limit replaces the largest loss as full red: 1 of 2 leaves 127 in the other channels,
    // where 1 of 4 leaves 191. The 3.5 beyond it stays at full red.
    red2.valueRed = 2;
    SoilLossShading green = plain;  // entered as an amount
    green.limitGreen = true;
    green.valueGreen = 0.5f;
    SoilLossShading greenNegative = green;
    // The sign of the entered limit makes no difference: -0.25 is half of it either way.
    greenNegative.valueGreen = -0.5f;
    struct Case {
        float value;
        const SoilLossShading& shading;
        QColor colour;
    };
    const Case cases[] = {
        {1, plain, {255, 191, 191}},       {4, plain, {255, 0, 0}},        {0, plain, {255, 255, 255}},
        {0, noDeposition, {255, 255, 255}}, {-1, plain, {127, 255, 127}},  {-2, plain, {0, 255, 0}},
        {1, red2, {255, 127, 127}},        {2, red2, {255, 0, 0}},         {3.5f, red2, {255, 0, 0}},
        {-0.25f, green, {127, 255, 127}},  {-0.5f, green, {0, 255, 0}},    {0, green, {255, 255, 255}},
        {-0.25f, greenNegative, {127, 255, 127}}, {-1, greenNegative, {0, 255, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(soilLossColour(c.value, c.shading).name().toStdString(), c.colour.name().toStdString()) << c.value;
}

}  // namespace
