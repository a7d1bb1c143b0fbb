/*
 * Checks how a map object shows an impoundment as a triangle, edits it through its handles and
 * carries the linked objects along. Where colours don't matter, the object is drawn on a surface
 * without a painter, which still lays out the geometry that hits and handles need. Results are
 * read from the object, from the element behind it and from fake links, which record the calls
 * they receive as text. The painting tests sample single pixels instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "desktop/map/objects/ImpoundObject.h"
#include "desktop/map/drawing/MapPens.h"
#include "engine/config/session/Session.h"
#include "tests/desktop/map/MapTestSupport.h"

namespace {

using namespace map_testing;

class ImpoundObjectTest : public desktop_testing::QtTest {
protected:
    // The configuration pointer is cleared first, so the pens are made with no configuration in
    // place, and before a test draws.
    void SetUp() override {
        gConfiguration = nullptr;
        createMapPens();
    }

    // Returns an object ready for handle work. Selection, outlet mark and zoom precede the draw
    // because handles answer as last drawn. Scale 1 makes metres and map pixels equal. The object
    // refers to n, which has to outlive it.
    std::unique_ptr<ImpoundObject> drawn(NetworkNode& n, bool isOutlet = true, float zoom = 1.0f) {
        auto o = std::make_unique<ImpoundObject>(&n, 1.0f);
        o->select();
        if (isOutlet) o->markOutlet();
        o->setZoom(zoom);
        MapSurface paint(nullptr, MapTransform(zoom));
        o->draw(paint, 0, 0);
        return o;
    }
    // Fake links in the top and channel slots.
    struct Links {
        // The object treats its top link according to topKind, the link's type code. One fake
        // fills both side slots, so an action on the sides appears twice in its list.
        Links(ImpoundObject& o, char topKind) : top(topKind, {}), channel2('c', {}), channel1('c', {}), side('h', {}) {
            o.setTopLink(&this->top);
            o.setChannelLink2(&channel2);
            o.setChannelLink1(&channel1);
            o.setRightLink(&side);
            o.setLeftLink(&side);
        }
        FakeLink top, channel2, channel1, side;
    };

    MapWatershed w;
    // For calls that need a transform but no painting; at zoom 1 device and map distances agree.
    const MapSurface dc{nullptr, MapTransform()};
};

TEST_F(ImpoundObjectTest, TheTriangleStandsOnTheTailWithItsTopTenPixelsBeyond) {
    struct Case {
        float hx, hy, degrees, height, base, scale;
        QPoint head, tail, corner4, corner3, top;
    };
    // The tail lies height / scale from the head, with 90 degrees pointing to smaller y, and the
    // corners half the base to either side. The 10 pixels up to the top point are not scaled: at
    // scale 2 the tail is at 50 + 20 = 70 and the top at 80.
    for (const Case& c : {Case{0, 0, 0, 40, 20, 1, {0, 0}, {40, 0}, {40, -10}, {40, 10}, {50, 0}},
                          Case{100, 100, 90, 40, 20, 1, {100, 100}, {100, 60}, {90, 60}, {110, 60}, {100, 50}},
                          Case{100, 100, 0, 40, 20, 2, {50, 50}, {70, 50}, {70, 45}, {70, 55}, {80, 50}},
                          Case{0, 0, 180, 30, 10, 1, {0, 0}, {-30, 0}, {-30, 5}, {-30, -5}, {-40, 0}}}) {
        // Static, so that the count survives from pass to pass and each case gets an element of
        // its own name.
        static int n = 0;
        const std::string name = "I" + std::to_string(++n);
        ImpoundObject o(&w.impoundment(name, c.hx, c.hy, c.degrees, c.height, c.base), c.scale);
        EXPECT_EQ(o.getHeadPoint(), c.head) << name;
        EXPECT_EQ(o.getTailPoint(), c.tail) << name;
        EXPECT_EQ(o.getPoint4(), c.corner4) << name;
        EXPECT_EQ(o.getPoint3(), c.corner3) << name;
        EXPECT_EQ(o.getTopPoint(), c.top) << name;
        EXPECT_EQ(o.getLength(), 0);
        EXPECT_EQ(o.getWidth(), 0);
        EXPECT_EQ(o.getTypeCode(), 'i');
        EXPECT_EQ(o.getName(), name);
        EXPECT_EQ(o.getLabel(), o.getImpoundment()->displayLabel());
        EXPECT_EQ(o.getDefinitionName(), "default");
    }
}

TEST_F(ImpoundObjectTest, PaintsItsTriangleOutletDiscHandlesAndLabel) {
    // The tail is at (120,100) and the corners at (120,70) and (120,130). So (70,85) is halfway
    // along one side, (120,110) is on the base, and the white (70,100) shows that the triangle
    // isn't filled.
    ImpoundObject o(&w.impoundment("I1", 20, 100, 0, 100, 60), 1);
    {
        Canvas plain;
        o.draw(*plain.surface, 0, 0);
        EXPECT_EQ(plain.at(70, 85), kYellow);
        EXPECT_EQ(plain.at(120, 110), kYellow);
        EXPECT_EQ(plain.at(70, 100), kWhite);
    }
    o.markOutlet();
    Canvas outlet;
    o.draw(*outlet.surface, 0, 2);
    EXPECT_EQ(outlet.at(70, 85), kGreen);
    // The disc's centre is (10,100): the yellow points are 7 and 8 pixels away, the white one
    // about 11.7.
    EXPECT_EQ(outlet.at(3, 100), kYellow);  // the disc 10 pixels beyond the head
    EXPECT_EQ(outlet.at(10, 92), kYellow);
    EXPECT_EQ(outlet.at(14, 111), kWhite);
    EXPECT_EQ(outlet.at(73, 103), kYellow);  // the label halfway from the base to the head
    o.select();
    Canvas selected;
    o.draw(*selected.surface, 0, 0);
    // The outlet mark is still set, so the selection's red takes precedence over the outlet's
    // green.
    EXPECT_EQ(selected.at(70, 85), kRed);
    // The handles at the tail and the top point.
    EXPECT_EQ(selected.at(117, 97), kRed);
    EXPECT_EQ(selected.at(127, 97), kRed);
    // This is the centre of the top handle, white because handles are drawn hollow.
    EXPECT_EQ(selected.at(130, 100), kWhite);
}

TEST_F(ImpoundObjectTest, TheHandleFeedbackIsTheTriangleTurnedAndScaledAboutTheFixedEnd) {
    auto o = drawn(w.impoundment("I1", 20, 100, 0, 100, 60), false);
    o->setActiveHandle(120, 100);
    Canvas c(260, 200);
    // The tail to (220, 100): twice as long, corners at (220, 40) and (220, 160).
    o->drawHandleDrag(*c.surface, 100, 0);
    // The canvas holds the feedback alone, since the object was drawn without a painter. Scaling
    // about the head keeps the slope of the sides, so (70,85) fits the old triangle too; the two
    // tail points tell them apart.
    EXPECT_EQ(c.at(220, 100), kBlack);
    EXPECT_EQ(c.at(120, 100), kWhite);  // the old tail
    EXPECT_EQ(c.at(70, 85), kBlack);    // on the line from the head to (220, 40)
    Canvas moved(260, 200);
    o->drawMoveOutline(*moved.surface, 0, 20);
    // Shifted 20 down, the base runs from y 90 to 150, so it covers 120 but no longer 80.
    EXPECT_EQ(moved.at(120, 120), kBlack);
    EXPECT_EQ(moved.at(120, 80), kWhite);
}

TEST_F(ImpoundObjectTest, HitsLieInTheTriangleOfTheLastDraw) {
    ImpoundObject o(&w.impoundment("I1", 0, 0, 0, 40, 20), 1);
    EXPECT_FALSE(o.hitTest(30, 0, dc));
    struct Case {
        float zoom;
        QPoint origin, in, outside;
    };
    // Half the width at x is x / 4, since it grows to 10 over 40 pixels. At 35 that is 8.75, so 8
    // hits and 9 misses; at zoom 2 the limit at 70 is 17.5. An origin of (50,50) takes the hit
    // area along, and (30,0) falls outside.
    for (const Case& c : {Case{1, {}, {30, 0}, {35, 9}}, Case{1, {}, {35, 8}, {-1, 0}}, Case{2, {}, {60, 0}, {70, 18}},
                          Case{1, {50, 50}, {80, 50}, {30, 0}}}) {
        MapSurface at(nullptr, MapTransform(c.zoom, c.origin));
        o.draw(at, 0, 0);
        EXPECT_TRUE(o.hitTest(c.in.x(), c.in.y(), at)) << c.zoom;
        EXPECT_FALSE(o.hitTest(c.outside.x(), c.outside.y(), at)) << c.zoom;
    }
}

TEST_F(ImpoundObjectTest, TheHeadHandleAnswersOnlyForTheOutlet) {
    // Both heads lie on (0,0), so the same spot can be tried with and without the outlet mark.
    w.impoundment("I1", 0, 0, 0, 10, 10);
    w.impoundment("I2", 0, 0, 0, 40, 20);
    auto inner = drawn(*w.net.findNetworkNode("I2"), false);
    EXPECT_TRUE(inner->hitHandle(40, 0, true));
    EXPECT_EQ(inner->getHoverText(), "I2's Tail(40, 0)");
    EXPECT_FALSE(inner->hitHandle(0, 0, true));
    auto outlet = drawn(*w.net.findNetworkNode("I1"));
    EXPECT_TRUE(outlet->hitHandle(1, 1, true));
    EXPECT_EQ(outlet->getHoverText(), "I1's Head(0, 0)");
    EXPECT_TRUE(outlet->hitHandle(0, 0, false));
    EXPECT_EQ(outlet->getActiveHandle(), QPoint(0, 0));
    // The top handle is drawn only.
    EXPECT_FALSE(inner->hitHandle(50, 0, false));
}

TEST_F(ImpoundObjectTest, TailDragsScaleHeightAndBaseInTheElementsProportionOfNow) {
    auto o = drawn(w.impoundment("I1", 0, 0, 0, 40, 20));
    WsImpoundment& m = *o->getImpoundment();
    // Set once: the later drags go on from where the last one left the tail.
    o->setActiveHandle(40, 0);
    o->dragHandle(dc, 40, 0, false, false);
    EXPECT_FLOAT_EQ(m.height(), 80);
    EXPECT_FLOAT_EQ(m.base(), 40);
    EXPECT_EQ(o->getTailPoint(), QPoint(80, 0));
    EXPECT_EQ(o->getPoint4(), QPoint(80, -20));
    // A Base edit since is kept: the next drag scales from it.
    m.setBase(10);
    // Going from 80 to 40 halves the length, and the factor applies to the base of 10 now in the
    // element, not to the 40 of the first drag.
    o->dragHandle(dc, -40, 0, false, false);
    EXPECT_FLOAT_EQ(m.height(), 40);
    EXPECT_FLOAT_EQ(m.base(), 5);
    float x = 0, y = 0;
    m.getTail(x, y);
    EXPECT_FLOAT_EQ(x, 40);
    EXPECT_FLOAT_EQ(y, 0);
    // Dragged past the head, the length is a distance again and the direction turns.
    o->dragHandle(dc, -80, 0, false, false);
    EXPECT_FLOAT_EQ(m.height(), 40);
    EXPECT_NEAR(m.direction(), 180, 1e-3);
}

TEST_F(ImpoundObjectTest, AnImpoundmentWithoutHeightKeepsItsBaseAndItsDiscOnTheHead) {
    auto o = drawn(w.impoundment("I1", 50, 50, 0, 0, 20));
    WsImpoundment& m = *o->getImpoundment();
    // At height 0 there is no proportion of base to height, so the ratio is 0 and the drag below
    // leaves the base at 20 instead of scaling it.
    EXPECT_EQ(o->getWidthRatio(), 0);
    Canvas c;
    o->draw(*c.surface, 0, 0);
    EXPECT_EQ(c.at(43, 50), kYellow);
    EXPECT_EQ(c.at(56, 45), kYellow);
    o->setActiveHandle(50, 50);
    // Head and tail coincide: the head (the outlet's) answers.
    o->dragHandle(dc, -30, 0, false, false);
    EXPECT_FLOAT_EQ(m.height(), 30);
    EXPECT_FLOAT_EQ(m.base(), 20);
    EXPECT_EQ(o->getTailPoint(), QPoint(50, 50));
}

// One drag and the calls each link must receive, in order; an empty list means no call at all.
// headBranch tells which end is dragged, and top is the top link's type code.
struct ImpoundObjectDragCase {
    bool headBranch;
    char top;
    std::vector<std::string> topCalls, channel2, channel1;
};

TEST_F(ImpoundObjectTest, HandleDragsReattachTheTopAndChannelLinks) {
    // Head (100, 100), tail (200, 100), Base 40. The tail dragged to (200, 0) or the head to (100, 200):
    // 45 degrees, 141.42 pixels.
    const std::vector<ImpoundObjectDragCase> cases = {
        {false, 'c', {"turn 200,0 0.00 00", "moveBy 200,0 10"}, {"turn 220,20 0.00 00", "moveBy 220,20 10"},
         {"turn 180,-20 0.00 00", "moveBy 180,-20 10"}},
        {false, 'h', {"turn 100,100 0.79 00", "moveBy 207,-7 00"}, {"turn 220,20 0.00 00", "moveBy 220,20 10"},
         {"turn 180,-20 0.00 00", "moveBy 180,-20 10"}},
        {false, 'i', {"turn 100,100 0.79 00", "moveBy 200,0 00"}, {"turn 220,20 0.00 00", "moveBy 220,20 10"},
         {"turn 180,-20 0.00 00", "moveBy 180,-20 10"}},
        {true, 'c', {}, {"turn 220,120 0.00 00", "moveBy 220,120 10"}, {"turn 180,80 0.00 00", "moveBy 180,80 10"}},
        {true, 'h', {"turn 100,200 0.79 00", "moveBy 207,93 00"}, {"turn 220,120 0.00 00", "moveBy 220,120 10"},
         {"turn 180,80 0.00 00", "moveBy 180,80 10"}},
        {true, 'i', {"turn 200,100 0.79 00", "moveBy 200,100 00"}, {"turn 220,120 0.00 00", "moveBy 220,120 10"},
         {"turn 180,80 0.00 00", "moveBy 180,80 10"}},
    };
    int n = 0;
    for (const ImpoundObjectDragCase& c : cases) {
        const std::string name = "I" + std::to_string(++n);
        auto o = drawn(w.impoundment(name, 100, 100, 0, 100, 40));
        Links links(*o, c.top);
        if (c.headBranch) {
            o->setActiveHandle(100, 100);
            o->dragHandle(dc, 0, 100, false, false);
        } else {
            o->setActiveHandle(200, 100);
            o->dragHandle(dc, 0, -100, false, false);
        }
        EXPECT_EQ(links.top.calls, c.topCalls) << name;
        EXPECT_EQ(links.channel2.calls, c.channel2) << name;
        EXPECT_EQ(links.channel1.calls, c.channel1) << name;
        EXPECT_TRUE(links.side.calls.empty()) << name;
        // Raising the tail or lowering the head by 100 gives the same direction, so one check
        // serves both branches.
        EXPECT_NEAR(o->getAngle(), 45, 1e-3);
    }
}

TEST_F(ImpoundObjectTest, TurningLinksTurnsThemAboutTheirAttachPoints) {
    auto o = drawn(w.impoundment("I1", 100, 100, 0, 100, 40));
    Links links(*o, 'h');
    o->setActiveHandle(200, 100);
    // With the last argument true, each link gets one turn by the full angle about its new attach
    // point, and no shift follows.
    o->dragHandle(dc, 0, -100, false, true);
    EXPECT_EQ(links.top.calls, std::vector<std::string>{"turn 207,-7 0.79 01"});
    EXPECT_EQ(links.channel2.calls, std::vector<std::string>{"turn 220,20 0.79 01"});
    EXPECT_EQ(links.channel1.calls, std::vector<std::string>{"turn 180,-20 0.79 01"});
}

TEST_F(ImpoundObjectTest, MovesPlaceTheChannelsAndTheTopButLeaveTheSides) {
    auto o = drawn(w.impoundment("I1", 100, 100, 0, 100, 40));
    Links links(*o, 'c');
    o->moveBy(dc, 10, 5, true, false);
    EXPECT_EQ(o->getHeadPoint(), QPoint(110, 105));
    EXPECT_EQ(o->getTopPoint(), QPoint(220, 105));
    EXPECT_EQ(links.top.calls, std::vector<std::string>{"moveTo 210,105"});
    EXPECT_EQ(links.channel2.calls, std::vector<std::string>{"moveTo 210,125"});
    EXPECT_EQ(links.channel1.calls, std::vector<std::string>{"moveTo 210,85"});
    EXPECT_TRUE(links.side.calls.empty());
    float x = 0, y = 0;
    o->getImpoundment()->getTail(x, y);
    EXPECT_FLOAT_EQ(x, 210);
    EXPECT_FLOAT_EQ(y, 105);
    links.top.calls.clear();
    // With the third argument false, the links receive the bare shift instead of a moveTo to their
    // attach points. The fourth, true here, takes the sides along.
    o->moveBy(dc, 1, 2, false, true);
    EXPECT_EQ(links.top.calls, std::vector<std::string>{"moveBy 1,2 10"});
    EXPECT_EQ(links.side.calls, (std::vector<std::string>{"moveBy 1,2 10", "moveBy 1,2 10"}));
    links.side.calls.clear();
    o->moveBy(dc, 1, 2, false, false);
    EXPECT_TRUE(links.side.calls.empty());
    o->moveTo(0, 0);
    EXPECT_EQ(o->getTailPoint(), QPoint(100, 0));
    EXPECT_EQ(links.channel1.calls.back(), "moveTo 100,-20");
}

TEST_F(ImpoundObjectTest, TurningPutsTheHeadOnThePointAndTurnsTheLinks) {
    auto o = drawn(w.impoundment("I1", 100, 100, 0, 100, 40));
    Links links(*o, 'h');
    constexpr float kQuarter = 1.5707963f;
    // The tail comes to (100,0), so the top h turns about (100,-10), 10 pixels beyond it, and the
    // second channel about its corner (120,0). The sides are shifted by 0,0 because the head was
    // already on the pivot.
    o->rotateAbout(dc, 100, 100, kQuarter, false, true);
    EXPECT_NEAR(o->getAngle(), 90, 1e-3);
    EXPECT_EQ(o->getHeadPoint(), QPoint(100, 100));
    EXPECT_EQ(o->getTailPoint(), QPoint(100, 0));
    EXPECT_EQ(links.top.calls.back(), "turn 100,-10 1.57 01");
    EXPECT_EQ(links.channel2.calls.back(), "turn 120,0 1.57 01");
    // With turn the side links were shifted along.
    EXPECT_EQ(links.side.calls, (std::vector<std::string>{"moveBy 0,0 10", "moveBy 0,0 10"}));
    // Without turn: the channels drag their heads to the corners, a top hillslope turns.
    links.channel2.calls.clear();
    links.top.calls.clear();
    links.side.calls.clear();
    // The channel's angle is 0.00 here, as only its attach point follows the corner to (200,120),
    // whereas the top h still turns by the full -1.57.
    o->rotateAbout(dc, 100, 100, -kQuarter, false, false);
    EXPECT_EQ(o->getTailPoint(), QPoint(200, 100));
    EXPECT_EQ(links.channel2.calls, std::vector<std::string>{"turn 200,120 0.00 00"});
    EXPECT_EQ(links.top.calls, std::vector<std::string>{"turn 210,100 -1.57 00"});
    EXPECT_TRUE(links.side.calls.empty());
}

}  // namespace
