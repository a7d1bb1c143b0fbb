/*
 * Checks the arithmetic that carries coordinates from world metres to map pixels and on to device
 * pixels, and the plane geometry used on those pixels. Most checks are exact, because the rounding
 * rule is the point: halves go one way in one function and another way in the next, and a drawing
 * that mixed them would be a pixel out. The transform tests build a MapTransform from zoom, origin
 * and metres per pixel. The geometry tests call free functions that need no transform.
 */
#include <gtest/gtest.h>

#include "desktop/map/objects/MapGeometry.h"
#include "desktop/map/drawing/MapTransform.h"

namespace {

// The last case pins saturation: 1e12 does not fit an int, so the result stops at 2147483647
// instead of overflowing.
TEST(MapTransform, RoundingTakesHalvesTowardZeroAndTheRestAwayFromIt) {
    struct Case {
        double v;
        int rounded;
    };
    for (const Case& c : {Case{2.5, 2}, Case{2.6, 3}, Case{-2.5, -2}, Case{-2.6, -3}, Case{0.4999999, 0},
                          Case{0.50001, 1}, Case{0, 0}, Case{-0.2, 0}, Case{1e12, 2147483647}})
        EXPECT_EQ(MapTransform::roundHalfAway(c.v), c.rounded) << c.v;
}

TEST(MapTransform, WorldMetresBecomeMapPixelsByTheScale) {
    const MapTransform twoMetres(1.0f, {}, 2.0f);
    EXPECT_EQ(twoMetres.worldToPixel(150), 75);
    EXPECT_FLOAT_EQ(twoMetres.worldToPixelF(151), 75.5f);
    EXPECT_FLOAT_EQ(twoMetres.pixelToWorld(75), 150);
    EXPECT_EQ(twoMetres.worldToPixel(5), 2);  // 2.5 rounds toward zero
    // A scale of nothing gives no pixel beyond int.
    const MapTransform none(1.0f, {}, 0.0f);
    // Dividing 10 by a zero scale has no finite result and ends at the largest int, while 0 metres
    // stays 0, although 0/0 is not a number.
    EXPECT_EQ(none.worldToPixel(10), 2147483647);
    EXPECT_EQ(none.worldToPixel(0), 0);
}

// Device = map * zoom + origin: (-4, 2) at zoom 1.5 with origin (7, 0) gives (1, 3).
TEST(MapTransform, MapPixelsReachTheDeviceThroughTheZoomAndTheOrigin) {
    struct Case {
        float zoom;
        QPoint origin, map, device;
    };
    for (const Case& c : {Case{1.0f, {}, {10, 20}, {10, 20}}, Case{2.0f, {}, {10, 20}, {20, 40}},
                          Case{0.5f, {}, {11, 21}, {6, 11}}, Case{2.0f, {-30, -5}, {10, 20}, {-10, 35}},
                          Case{1.5f, {7, 0}, {-4, 2}, {1, 3}}}) {
        const MapTransform t(c.zoom, c.origin);
        EXPECT_EQ(t.toDevice(c.map), c.device) << c.zoom;
        // QPainter must land on the same pixel as toDevice, halves included: 11 * 0.5 = 5.5
        // becomes 6 both ways.
        EXPECT_EQ(t.painterTransform().map(QPointF(c.map)).toPoint(), c.device) << c.zoom;
    }
    // Device to map undoes it up to the pixel.
    const MapTransform t(2.0f, {-30, -5});
    EXPECT_EQ(t.toMap(QPoint(-10, 35)), QPoint(10, 20));
    // (-9 + 30) / 2 = 10.5 rounds to 11, so two neighbouring device pixels can reach different map
    // pixels.
    EXPECT_EQ(t.toMap(QPoint(-9, 36)), QPoint(11, 21));
    // The viewport extent is truncated: 3000 x 1.0001 is still 3000.
    EXPECT_DOUBLE_EQ(MapTransform(1.0001f).scale(), 1.0);
}

TEST(MapGeometry, HalvesAndPointsAlongTruncateTowardTheFirstPoint) {
    using namespace map_geometry;
    // Here the halved sum is cut toward zero: -1.5 gives -1.
    EXPECT_EQ(midPoint({-3, 0}, {0, 0}), QPoint(-1, 0));
    EXPECT_EQ(midPoint({3, 5}, {0, 0}), QPoint(1, 2));
    EXPECT_EQ(pointAlong({10, 0}, {0, 0}, 0.5f), QPoint(5, 0));
    EXPECT_EQ(pointAlong({0, 0}, {3, 3}, 0.5f), QPoint(1, 1));
    // The offset is truncated before it is added: 3 + trunc(-1.5) = 2, whereas the opposite
    // direction above gives 1.
    EXPECT_EQ(pointAlong({3, 3}, {0, 0}, 0.5f), QPoint(2, 2));
    EXPECT_EQ(pointAlong({0, 0}, {-3, 7}, 0.5f), QPoint(-1, 3));
}

TEST(MapGeometry, AnglesCountCounterClockwiseOnTheScreen) {
    using namespace map_geometry;
    // Screen y grows downward, so a segment going up, from (0, 10) to (0, 0), has the positive
    // angle.
    constexpr float kHalfPi = 1.5707963f;
    struct Case {
        QPoint a, b;
        float angle;
    };
    for (const Case& c : {Case{{0, 0}, {10, 0}, 0.0f}, Case{{0, 10}, {0, 0}, kHalfPi}, Case{{0, 0}, {0, 10}, -kHalfPi},
                          Case{{10, 0}, {0, 0}, 3.1415927f}, Case{{0, 0}, {5, -5}, kHalfPi / 2}})
        EXPECT_NEAR(angleBetween(c.a, c.b), c.angle, 1e-6) << c.b.x() << "," << c.b.y();
    EXPECT_FLOAT_EQ(distanceBetween({0, 0}, {3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(distanceBetween({-3, 0}, {0, -4}), 5.0f);
}

TEST(MapGeometry, TurnsAndSegmentTransformsRoundEachCoordinate) {
    using namespace map_geometry;
    constexpr float kHalfPi = 1.5707963f;
    // Counter-clockwise on the screen: east turns to north (up).
    EXPECT_EQ(rotatePoint({10, 0}, {0, 0}, kHalfPi), QPoint(0, -10));
    // The offset (10, 0) from the centre turns clockwise to (0, 10), which gives (5, 15).
    EXPECT_EQ(rotatePoint({15, 5}, {5, 5}, -kHalfPi), QPoint(5, 15));
    EXPECT_EQ(rotatePoint({7, 3}, {7, 3}, 1.0f), QPoint(7, 3));
    EXPECT_EQ(rotatePoint({10, 0}, {0, 0}, kHalfPi / 2), QPoint(7, -7));
    // c->e onto c->g: twice as long and a quarter turn.
    EXPECT_EQ(transformBySegments({10, 5}, {0, 0}, {10, 0}, {0, -20}), QPoint(10, -20));
    EXPECT_EQ(transformBySegments({40, -10}, {0, 0}, {40, 0}, {80, 0}), QPoint(80, -20));
    // A segment of no length carries nothing off: the turn alone applies.
    EXPECT_EQ(transformBySegments({3, 4}, {0, 0}, {0, 0}, {0, 0}), QPoint(3, 4));
    EXPECT_EQ(pointInDirection({100, 100}, kHalfPi, 200), QPoint(100, -100));
}

}  // namespace
