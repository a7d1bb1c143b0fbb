/*
 * Checks where a centre pivot lands on the map, what it paints and what it answers to the mouse.
 * The tests put a CenterPivot on the stack and hand its address to a PivotObject together with a
 * scale, so the pivot must outlive the object. From there they read back corner points, canvas
 * pixels or hit results. Hits are answered from the shape left by the last draw, so a draw has to
 * come before a hit can succeed.
 */
#include <gtest/gtest.h>

#include <array>

#include "desktop/map/drawing/MapPens.h"
#include "desktop/map/objects/PivotObject.h"
#include "engine/config/session/Session.h"
#include "engine/projects/watershed/CenterPivot.h"
#include "tests/desktop/map/MapTestSupport.h"

namespace {

using namespace map_testing;

class PivotObjectTest : public desktop_testing::QtTest {
protected:
    // The configuration is cleared before the pens are made, so settings from another test cannot
    // alter the colours checked here.
    void SetUp() override {
        gConfiguration = nullptr;
        createMapPens();
    }
    static CenterPivot pivotAt(float x, float y, float r) {
        CenterPivot p(1);
        p.setX(x);
        p.setY(y);
        p.setRadius(r);
        return p;
    }
    const MapSurface dc{nullptr, MapTransform()};
};

TEST_F(PivotObjectTest, TheSquareTruncatesItsLeftAndTopSidesAndRoundsTheOthers) {
    struct Case {
        float x, y, r, scale;
        QPoint topLeft, bottomRight, bottomLeft, centre;
    };
    // The third case shows the rounding: left 10.7 - 5 = 5.7 becomes 5, while right 10.7 + 5 =
    // 15.7 becomes 16. At scale 2 the second case has its lower edge at 401.2 / 2 = 200.6, which
    // the bottom right corner gives as 201 and the bottom left corner as 200.
    for (const Case& c : {Case{500, 500, 100, 1, {400, 400}, {600, 600}, {400, 600}, {500, 500}},
                          Case{301.2f, 301.2f, 100, 2, {100, 100}, {201, 201}, {100, 200}, {150, 150}},
                          Case{10.7f, 20.2f, 5, 1, {5, 15}, {16, 25}, {5, 25}, {10, 20}}}) {
        CenterPivot p = pivotAt(c.x, c.y, c.r);
        PivotObject o(&p, c.scale);
        EXPECT_EQ(o.getHeadPoint(), c.topLeft) << c.x;
        EXPECT_EQ(o.getPoint3(), c.bottomRight) << c.x;
        EXPECT_EQ(o.getTailPoint(), c.bottomLeft) << c.x;
        EXPECT_EQ(o.getPoint4(), c.bottomLeft) << c.x;
        EXPECT_EQ(o.getCentre(), c.centre) << c.x;
        // Metres, not pixels.
        EXPECT_FLOAT_EQ(o.getLength(), 2 * c.r);
        EXPECT_FLOAT_EQ(o.getWidth(), 2 * c.r);
    }
}

TEST_F(PivotObjectTest, PaintsTheCircleTheCrossAndACircleAtTheEndOfEverySpan) {
    CenterPivot p = pivotAt(100, 100, 100);
    p.setSpanCount(3);
    // The spans add up outwards from the centre: 40, then 40 + 30 = 70, then 100, which falls on
    // the pivot's own circle.
    const std::array<float, 3> spans = {40, 30, 30};
    p.setSpanLengths(spans);
    PivotObject o(&p, 1);
    Canvas c(210, 210);
    o.draw(*c.surface, 0, 0);
    EXPECT_EQ(c.at(100, 1), kYellow);
    EXPECT_EQ(c.at(103, 100), kRed);  // the cross reaches 5 pixels
    EXPECT_EQ(c.at(100, 97), kRed);
    EXPECT_EQ(c.at(107, 100), kWhite);
    // Span circles of 40 and 70 m; nothing between them.
    const auto redNear = [&c](int x, int y) {
        // One pixel of play on either side allows for the rounding of the circle's edge.
        for (int dx = -1; dx <= 1; ++dx)
            if (c.at(x + dx, y) == kRed) return true;
        return false;
    };
    EXPECT_TRUE(redNear(140, 100));
    EXPECT_TRUE(redNear(170, 100));
    EXPECT_TRUE(redNear(30, 100));
    EXPECT_EQ(c.at(155, 100), kWhite);
    o.select();
    Canvas selected(210, 210);
    o.draw(*selected.surface, 0, 0);
    EXPECT_EQ(selected.at(100, 1), kRed);
}

TEST_F(PivotObjectTest, HitsTheEllipseOfTheLastDrawAndIsNeverEdited) {
    CenterPivot p = pivotAt(100, 100, 100);
    PivotObject o(&p, 1);
    EXPECT_FALSE(o.hitTest(100, 100, dc));
    // At zoom 2 the circle has its centre at (200, 200) and a radius of 200 device pixels. The
    // point (20, 20) lies in the enclosing square but about 255 pixels from the centre, so it must
    // miss.
    MapSurface zoomed(nullptr, MapTransform(2));
    o.draw(zoomed, 0, 0);
    EXPECT_TRUE(o.hitTest(200, 200, zoomed));
    EXPECT_TRUE(o.hitTest(390, 200, zoomed));
    EXPECT_FALSE(o.hitTest(20, 20, zoomed));
    EXPECT_FALSE(o.hitTest(410, 200, zoomed));
    EXPECT_FALSE(o.hitHandle(200, 200, true));
    EXPECT_EQ(o.getHoverText(), "");
    // The editing calls from here to setAngle must leave the pivot's position and angle as they
    // were.
    o.moveBy(dc, 10, 10, true, true);
    o.setActiveHandle(0, 0);
    o.dragHandle(dc, 10, 10, false, false);
    o.rotateAbout(dc, 0, 0, 1, false, true);
    o.moveTo(5, 5);
    o.setAngle(30);
    EXPECT_FLOAT_EQ(p.x(), 100);
    EXPECT_FLOAT_EQ(p.y(), 100);
    EXPECT_EQ(o.getAngle(), 0);
    EXPECT_EQ(o.getTypeCode(), 'p');
    EXPECT_EQ(o.getName(), "0");
    EXPECT_EQ(o.getLabel(), "0");
    EXPECT_EQ(o.getDefinitionName(), "Center Pivot");
    EXPECT_EQ(o.getPivot(), &p);
    EXPECT_EQ(o.getFirstDevicePoint(), QPoint());
}

}  // namespace
