/*
 * Checks how a map object turns a hillslope element in metres into a pixel rectangle with an
 * outline, and how edits go back to the element. The tests build the element in the fixture's
 * watershed, wrap it in an object at 2 metres a pixel, act on the object and compare both sides.
 * Hit tests and drags work on the geometry kept from the last draw, so a draw comes first, and a
 * selection before it where handles are wanted. Mouse positions are device pixels, twice the map
 * pixels at zoom 2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "desktop/map/objects/HillslopeObject.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "tests/desktop/map/MapTestSupport.h"

namespace {

using namespace map_testing;

// Lists the corners in order, closing point included, so that one string comparison checks values,
// order and count.
std::string hillslopeObjectText(const QPolygon& points) {
    std::string s;
    for (const QPoint& p : points) s += "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
    return s;
}

// The same for the outline held by the element, in metres; %g prints whole coordinates without
// decimals.
std::string stored(const WsHillslope& h) {
    std::string s;
    for (const PolygonPoint& p : h.polygonPoints())
        s += trov::strprintf("(%g,%g)", static_cast<double>(p.x), static_cast<double>(p.y));
    return s;
}

// A hillslope running east: at 2 metres a pixel its head is (100, 100), its
// width 20 and its length 200 pixels.
class HillslopeObjectTest : public desktop_testing::QtTest {
protected:
    // The arguments are head x, head y, direction in degrees, base and height; the lengths are in
    // metres.
    WsHillslope& east() { return w.hillslope("H1", 200, 200, 0, 40, 400); }
    MapWatershed w;
};

// The outline runs head left, head right, tail right, tail left and back to the first point, so 4
// corners make 5 points. Constructing the object is enough to store it in the element, where
// (100,90) becomes (200,180).
TEST_F(HillslopeObjectTest, TheRectangleComesFromTheElementAndBecomesItsOutline) {
    WsHillslope& h = east();
    HillslopeObject o(&h, 2.0f);
    EXPECT_EQ(o.getHeadPoint(), QPoint(100, 100));
    EXPECT_EQ(o.getTailPoint(), QPoint(300, 100));
    EXPECT_FLOAT_EQ(o.getLength(), 200);
    EXPECT_FLOAT_EQ(o.getWidth(), 20);
    // Left and right are as seen from the head towards the tail. The controls sit at half the
    // length and half the width: x is 100 + 200 / 2, y is 100 - 10 or 100 + 10.
    EXPECT_EQ(o.getLeftControl(), QPoint(200, 90));
    EXPECT_EQ(o.getRightControl(), QPoint(200, 110));
    EXPECT_EQ(o.getTypeCode(), 'h');
    EXPECT_EQ(o.getName(), "H1");
    EXPECT_EQ(o.getHillslope(), &h);
    EXPECT_EQ(o.getChannel(), nullptr);
    EXPECT_FALSE(o.isShown());
    EXPECT_EQ(hillslopeObjectText(o.polygon().getPoints()), "(100,90)(100,110)(300,110)(300,90)(100,90)");
    EXPECT_EQ(stored(h), "(200,180)(200,220)(600,220)(600,180)(200,180)");

    // The head rounds half away from zero with the old constant: 100.5 gives 100.
    WsHillslope& near = w.hillslope("H2", 201, 201.2f, 0, 40, 400);
    // The y coordinate is just past the limit: 201.2 / 2 is 100.6 and goes up to 101.
    EXPECT_EQ(HillslopeObject(&near, 2.0f).getHeadPoint(), QPoint(100, 101));
}

TEST_F(HillslopeObjectTest, AStoredOutlineIsKeptAndABrokenOneReplaced) {
    WsHillslope& h = east();
    const std::vector<PolygonPoint> triangle = {{200, 200}, {200, 300}, {300, 300}, {200, 200}};
    h.setPolygon(triangle);
    HillslopeObject o(&h, 2.0f);
    EXPECT_EQ(hillslopeObjectText(o.polygon().getPoints()), "(100,100)(100,150)(150,150)(100,100)");
    EXPECT_EQ(stored(h), "(200,200)(200,300)(300,300)(200,200)");
    // Rebuilding the outline takes the stored one again; the rectangle reset stores the rectangle.
    o.polygon().replaceVertex(150, 150, 160, 160, CHillPolygon::kAllMatches);
    o.recompute(1);
    EXPECT_EQ(hillslopeObjectText(o.polygon().getPoints()), "(100,100)(100,150)(150,150)(100,100)");
    o.resetPolygonToRectangle();
    EXPECT_EQ(stored(h), "(200,180)(200,220)(600,220)(600,180)(200,180)");

    WsHillslope& broken = w.hillslope("H2", 200, 200, 0, 40, 400);
    // Two points enclose no area, so the rectangle takes their place in the object and in the
    // element.
    const std::vector<PolygonPoint> two = {{0, 0}, {10, 10}};
    broken.setPolygon(two);
    HillslopeObject b(&broken, 2.0f);
    EXPECT_EQ(b.polygon().getVertexCount(), 5);
    EXPECT_EQ(stored(broken), "(200,180)(200,220)(600,220)(600,180)(200,180)");
}

TEST_F(HillslopeObjectTest, HitTestsUseTheGeometryOfTheLastDrawAtEachZoom) {
    HillslopeObject o(&east(), 2.0f);
    // The rectangle covers x 100 to 300 and y 90 to 110, so the second point is 5 pixels past its
    // long side and the third 10 pixels past the tail.
    const QPoint inside(200, 100), beside(200, 115), beyond(310, 100);
    for (float zoom : {1.0f, 2.0f, 0.5f}) {
        HillslopeObject fresh(&east(), 2.0f);
        Canvas canvas(800, 400, MapTransform(zoom));
        EXPECT_FALSE(fresh.hitTest(inside.x(), inside.y(), *canvas.surface)) << "not drawn yet";
        fresh.setZoom(zoom);
        const auto device = [&](QPoint p) { return canvas.surface->toDevice(p); };
        for (int mode : {HillslopeObject::kRectangle, HillslopeObject::kPolygon}) {
            fresh.setViewMode(mode);
            fresh.draw(*canvas.surface, 0, 0);
            EXPECT_TRUE(fresh.hitTest(device(inside).x(), device(inside).y(), *canvas.surface)) << zoom << mode;
            EXPECT_FALSE(fresh.hitTest(device(beside).x(), device(beside).y(), *canvas.surface)) << zoom << mode;
            EXPECT_FALSE(fresh.hitTest(device(beyond).x(), device(beyond).y(), *canvas.surface)) << zoom << mode;
        }
        // The marker: a square of 5 pixels about the middle of the head side.
        fresh.setViewMode(HillslopeObject::kPoint);
        fresh.draw(*canvas.surface, 0, 0);
        // This point is 3 and 4 map pixels off the head. At zoom 2 that is 6 and 8 device pixels
        // and still a hit, so the marker's reach grows with the zoom.
        EXPECT_TRUE(fresh.hitTest(device({103, 96}).x(), device({103, 96}).y(), *canvas.surface)) << zoom;
        EXPECT_FALSE(fresh.hitTest(device(inside).x(), device(inside).y(), *canvas.surface)) << zoom;
    }
    // A surface without a painter gives the geometry alone.
    HillslopeObject unpainted(&east(), 2.0f);
    unpainted.select();
    MapSurface geometry(nullptr, MapTransform(1.0f));
    unpainted.draw(geometry, HillslopeObject::kSoilSections, 2);
    EXPECT_TRUE(unpainted.hitTest(inside.x(), inside.y(), geometry));
    EXPECT_TRUE(unpainted.hitHandle(300, 100, true));

    // An outline hit-tests on its own corners, not on the rectangle.
    Canvas canvas(800, 400);
    o.setViewMode(HillslopeObject::kPolygon);
    // A U open to the top, with a notch from x 120 to 280 down to y 105. (200,95) lies in the
    // notch though inside the rectangle, (200,108) in the strip below it and (290,95) in the arm
    // at the tail.
    const QPoint u[] = {{100, 90}, {100, 110}, {300, 110}, {300, 90}, {280, 90}, {280, 105}, {120, 105}, {120, 90}};
    o.polygon().replaceVertices(u);
    o.draw(*canvas.surface, 0, 0);
    EXPECT_FALSE(o.hitTest(200, 95, *canvas.surface));
    EXPECT_TRUE(o.hitTest(200, 108, *canvas.surface));
    EXPECT_TRUE(o.hitTest(290, 95, *canvas.surface));
}

// The last argument of hitHandle picks the result: true sets the hover text, false makes the
// handle active. A near hit snaps to the handle's centre, so (402,181) gives (400,180).
TEST_F(HillslopeObjectTest, HandlesAnswerOnlyOnTheRectangleOfASelectedDraw) {
    WsHillslope& h = east();
    HillslopeObject o(&h, 2.0f);
    Canvas canvas(800, 400, MapTransform(2.0f));
    o.draw(*canvas.surface, 0, 0);
    EXPECT_FALSE(o.hitHandle(600, 200, true)) << "no handles before a selected draw";
    o.select();
    o.draw(*canvas.surface, 0, 0);
    struct Case {
        QPoint device;
        const char* hover;
        QPoint active;
    };
    // The device points are at zoom 2, while the hover text names map pixels. A point 2 pixels off
    // in x and in y still hits; further down, 4 pixels off the tail misses.
    const Case cases[] = {
        {{600, 200}, "H1's Tail(300, 100)", {600, 200}},
        {{402, 181}, "H1's Left Control Point(200, 90)", {400, 180}},
        {{398, 222}, "H1's Right Control Point(200, 110)", {400, 220}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(o.hitHandle(c.device.x(), c.device.y(), true)) << c.hover;
        EXPECT_EQ(o.getHoverText(), c.hover);
        ASSERT_TRUE(o.hitHandle(c.device.x(), c.device.y(), false));
        EXPECT_EQ(o.getActiveHandle(), c.active) << c.hover;
    }
    EXPECT_FALSE(o.hitHandle(604, 200, true));
    EXPECT_FALSE(o.hitHandle(200, 200, true)) << "the head has a handle only on the outlet";
    o.markOutlet();
    // Drawn again after the mark, since handles come from the last draw; the head (100,100) then
    // answers at device (200,200).
    o.draw(*canvas.surface, 0, 0);
    EXPECT_TRUE(o.hitHandle(200, 200, false));
    EXPECT_EQ(o.getActiveHandle(), QPoint(200, 200));
    for (int mode : {HillslopeObject::kPolygon, HillslopeObject::kPoint}) {
        o.setViewMode(mode);
        o.draw(*canvas.surface, 0, 0);
        EXPECT_FALSE(o.hitHandle(600, 200, true)) << mode;
    }
}

TEST_F(HillslopeObjectTest, ASideHillslopeShowsNoSideHandlesYetTheyAnswer) {
    WsHillslope& h = east();
    NetworkNode& node = w.channel("C1", 0, 180, 90, 100);
    // The link is set from both ends, and the assert confirms that the element counts as a side
    // hillslope before the drawing is judged.
    node.setHillslope1(&h);
    h.setChannel(node.channelElement());
    ASSERT_EQ(h.sideOnChannel(), 1);
    HillslopeObject o(&h, 2.0f);
    o.select();
    Canvas canvas(400, 200);
    o.draw(*canvas.surface, 0, 0);
    // Sampled 3 pixels up and left of the handle centres (300,100) and (200,90). The mask drops
    // the alpha byte.
    EXPECT_EQ(canvas.image.pixel(297, 97) & 0xFFFFFFu, kRed) << "the tail handle";
    EXPECT_NE(canvas.image.pixel(197, 87) & 0xFFFFFFu, kRed) << "no left handle";
    EXPECT_TRUE(o.hitHandle(200, 90, true));
    EXPECT_EQ(o.getHoverText(), "H1's Left Control Point(200, 90)");
}

TEST_F(HillslopeObjectTest, HandleDragsSetLengthAndWidthAndResetTheOutline) {
    struct Case {
        const char* what;
        float zoom;
        QPoint handle;  // map pixels
        QPoint by;      // device pixels
        float length, width;
    };
    // Only the part of a drag along the handle's own axis counts: (50,7) gives exactly 250, not
    // the slanted 250.1. A tail taken to x 40 is 60 pixels from the head at 100, hence length 60.
    // The left control going from y 90 to 85 makes half the width 15, so 30 in all. At zoom 2, 8
    // device pixels are 4 map pixels, which leaves 6 for half the width and 12 for the whole.
    const Case cases[] = {
        {"tail out", 1, {300, 100}, {50, 7}, 250, 20},
        {"tail out at zoom 2", 2, {300, 100}, {100, 14}, 250, 20},
        {"tail past the head", 1, {300, 100}, {-260, 0}, 60, 20},
        {"left control out", 1, {200, 90}, {3, -5}, 200, 30},
        {"right control in", 2, {200, 110}, {0, -8}, 200, 12},
    };
    for (const Case& c : cases) {
        WsHillslope& h = east();
        HillslopeObject o(&h, 2.0f);
        o.setZoom(c.zoom);
        o.select();
        // With the closing point these corners count as 6, so a count of 5 after the drag shows
        // that the rectangle is back.
        const QPoint bent[] = {{100, 90}, {100, 110}, {150, 130}, {300, 110}, {300, 90}};
        o.polygon().replaceVertices(bent);
        Canvas canvas(1000, 500, MapTransform(c.zoom));
        o.draw(*canvas.surface, 0, 0);
        const QPoint at = canvas.surface->toDevice(c.handle);
        // Makes the handle active, which tells dragHandle what to move.
        ASSERT_TRUE(o.hitHandle(at.x(), at.y(), false)) << c.what;
        o.dragHandle(*canvas.surface, c.by.x(), c.by.y(), false, false);
        EXPECT_FLOAT_EQ(o.getLength(), c.length) << c.what;
        EXPECT_FLOAT_EQ(o.getWidth(), c.width) << c.what;
        EXPECT_FLOAT_EQ(h.height(), 2 * c.length) << c.what;
        EXPECT_FLOAT_EQ(h.base(), 2 * c.width) << c.what;
        EXPECT_EQ(o.getHeadPoint(), QPoint(100, 100)) << c.what;
        EXPECT_EQ(o.polygon().getVertexCount(), 5) << c.what << ": back to the rectangle";
        EXPECT_EQ(h.polygonPointCount(), 5) << c.what;
        // The next case asks for H1 again through east(), so the edited element leaves the network
        // first.
        w.net.removeHillslope(&h);
    }
}

TEST_F(HillslopeObjectTest, DragFeedbackIsInvertedAndErasesItself) {
    HillslopeObject o(&east(), 2.0f);
    o.select();
    Canvas canvas(800, 400);
    o.draw(*canvas.surface, 0, 0);
    const QImage drawn = canvas.image.copy();
    ASSERT_TRUE(o.hitHandle(300, 100, false));
    o.drawHandleDrag(*canvas.surface, 50, 0);
    // The head side carried out to the new tail: head-left (100,90) to (350,90).
    EXPECT_EQ(canvas.image.pixel(340, 90) & 0xFFFFFFu, kBlack);
    // Inverting the same pixels twice restores them, so each feedback is repeated with the same
    // offset, and the picture must end up equal to the copy.
    o.drawHandleDrag(*canvas.surface, 50, 0);
    o.drawMoveOutline(*canvas.surface, 10, 10);
    o.drawMoveOutline(*canvas.surface, 10, 10);
    EXPECT_EQ(canvas.image, drawn);
}

TEST_F(HillslopeObjectTest, MovesAndTurnsCarryTheOutlineAndStoreIt) {
    WsHillslope& h = east();
    HillslopeObject o(&h, 2.0f);
    const QPoint bent[] = {{100, 90}, {100, 110}, {150, 130}, {300, 110}, {300, 90}};
    o.polygon().replaceVertices(bent);
    o.storePolygon();

    // A shift of (50,20): the vertex (150,130) goes to (200,150), and the element receives it
    // doubled as (400,300).
    o.moveTo(150, 120);
    EXPECT_EQ(o.getHeadPoint(), QPoint(150, 120));
    float hx = 0, hy = 0;
    h.getHead(hx, hy);
    EXPECT_FLOAT_EQ(hx, 300);
    EXPECT_FLOAT_EQ(hy, 240);
    EXPECT_EQ(hillslopeObjectText(o.polygon().getPoints()), "(150,110)(150,130)(200,150)(350,130)(350,110)(150,110)");
    EXPECT_EQ(stored(h), "(300,220)(300,260)(400,300)(700,260)(700,220)(300,220)");

    Canvas canvas(800, 400, MapTransform(2.0f));
    o.draw(*canvas.surface, 0, 0);
    // The offset is in device pixels: at zoom 2, (-100,-40) is (-50,-20) on the map and undoes the
    // move above.
    o.moveBy(*canvas.surface, -100, -40, true, false);
    EXPECT_EQ(o.getHeadPoint(), QPoint(100, 100));
    EXPECT_EQ(o.getFirstDevicePoint(), QPoint(200, 200));
    EXPECT_EQ(o.getTailPoint(), QPoint(300, 100));
    EXPECT_EQ(hillslopeObjectText(o.polygon().getPoints()), "(100,90)(100,110)(150,130)(300,110)(300,90)(100,90)");

    // A quarter turn about the head: the outline follows the head side round.
    o.rotateAbout(*canvas.surface, 200, 200, 3.1415926535f / 2, false, false);
    EXPECT_NEAR(h.direction(), 90, 1e-3);
    EXPECT_EQ(o.getTailPoint(), QPoint(100, -100));
    const QPolygon turned = o.polygon().getPoints();
    const QPoint expected[] = {{90, 100}, {110, 100}, {130, 50}, {110, -100}, {90, -100}, {90, 100}};
    ASSERT_EQ(turned.size(), 6);
    // Turned corners are rounded to whole pixels, so a difference of one is accepted.
    for (int i = 0; i < 6; ++i) EXPECT_LE((turned[i] - expected[i]).manhattanLength(), 1) << hillslopeObjectText(turned);
    EXPECT_EQ(h.polygonPointCount(), 6);

    // Setting the angle turns the rectangle only.
    o.setAngle(0);
    EXPECT_EQ(o.getTailPoint(), QPoint(300, 100));
    EXPECT_EQ(o.polygon().getPoints(), turned);
}

TEST_F(HillslopeObjectTest, TheLengthFollowsTheOutlinesAreaAtTheWidth) {
    WsHillslope& h = east();
    HillslopeObject o(&h, 2.0f);
    const QPoint longer[] = {{100, 90}, {100, 110}, {250, 110}, {250, 90}};  // 20 x 150
    o.polygon().replaceVertices(longer);
    // The area 20 x 150 = 3000 over the width 20 gives 150 pixels or 300 metres. The head stays,
    // and the tail comes in from x 300 to 250.
    o.setLengthFromPolygonArea();
    EXPECT_FLOAT_EQ(o.getLength(), 150);
    EXPECT_FLOAT_EQ(h.height(), 300);
    EXPECT_EQ(o.getTailPoint(), QPoint(250, 100));

    // No width, or no outline: nothing to divide by, nothing changes.
    WsHillslope& thin = w.hillslope("H2", 200, 200, 0, 0, 400);
    HillslopeObject t(&thin, 2.0f);
    t.setLengthFromPolygonArea();
    EXPECT_FLOAT_EQ(thin.height(), 400);
    o.polygon().clearVertices(CHillPolygon::kBoth);
    o.setLengthFromPolygonArea();
    EXPECT_FLOAT_EQ(h.height(), 300);
}

TEST_F(HillslopeObjectTest, AnOutlineShowsASectionLayerOnlyWithOneSection) {
    WsHillslope& h = east();
    HillslopeObject o(&h, 2.0f);
    ASSERT_EQ(h.getProject()->soilSectionCount(), 2);
    struct Case {
        int layer, outline;
    };
    // While the project has two soil sections, layers 3 and 4 reach the outline as 5, and 0, 1 and
    // 5 pass unchanged. Once a break is removed below, 3 passes as well.
    for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{3, 5}, Case{4, 5}, Case{5, 5}}) {
        o.setFillLayer(c.layer);
        EXPECT_EQ(o.polygon().fillLayer(), c.outline) << c.layer;
    }
    h.getProject()->removeSoilBreak(1);
    o.setFillLayer(3);
    EXPECT_EQ(o.polygon().fillLayer(), 3);
    o.setLayerValue(0x123456);
    EXPECT_EQ(o.polygon().layerValue(), 0x123456);
    o.setZoom(0.5f);
    EXPECT_FLOAT_EQ(o.polygon().zoom(), 0.5f);
}

}  // namespace
