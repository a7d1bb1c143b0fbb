/*
 * Checks how a channel is placed, painted and hit on the map, and how a change to it reaches the
 * objects linked to it. A MapWatershed supplies the network nodes and collects messages, and
 * drawn() wraps a node in a CChannelObject and draws it once, because hits and handles depend on
 * the last draw. In the link tests FakeLink objects fill the slots and record their calls as text,
 * so both the calls and their order are compared. The pens, the configuration and
 * gMatchHillslopeLength are globals, which the fixture resets for each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/drawing/MapPens.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "tests/desktop/map/MapTestSupport.h"

namespace {

using namespace map_testing;

class ChannelObjectTest : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        gConfiguration = nullptr;
        createMapPens();
        gMatchHillslopeLength = 0;
    }
    // The flag is global and some tests set it to 1, so it is put back for whatever runs next.
    void TearDown() override { gMatchHillslopeLength = 0; }

    // A channel drawn once at the zoom, so that its device points and region exist.
    std::unique_ptr<CChannelObject> drawn(NetworkNode& n, float zoom = 1.0f, bool select = true, float scale = 1.0f) {
        auto c = std::make_unique<CChannelObject>(&n, scale);
        // Selection and outlet mark must be set before the draw. Only a selected channel is drawn
        // with handles, and only an outlet has one at its head.
        if (select) c->select();
        if (n.channelElement()->outlet()) c->markOutlet();
        // The zoom is given to the object as well as to the surface, and the two have to agree:
        // the object uses its own to turn dragged device points back into map points.
        c->setZoom(zoom);
        MapSurface paint(nullptr, MapTransform(zoom));
        c->draw(paint, 0, 0);
        return c;
    }

    // The watershed belongs to the fixture, so its nodes outlive the channel objects that the
    // tests create locally and that point to them.
    MapWatershed w;
    const MapSurface dc{nullptr, MapTransform()};
};

TEST_F(ChannelObjectTest, TheHeadTruncatesTheTailRoundsAndTheSidesLieTenPixelsOff) {
    struct Case {
        float hx, hy, degrees, length, scale;
        QPoint head, tail, left, right;
    };
    // Angles run counter-clockwise from the right while y grows downwards. In the last case 40 x
    // cos 225 = -28.28, so the tail is at (21.7, 78.3) and rounds to (22, 78). The middle (36, 64)
    // moved by 10 pixels across the line gives the sides (43, 71) and (29, 57). At scale 2 the
    // length halves, but the sides still lie 10 pixels off.
    for (const Case& c : {Case{0, 0, 0, 100, 1, {0, 0}, {100, 0}, {50, -10}, {50, 10}},
                          Case{100.6f, 50.9f, 0, 100, 1, {100, 50}, {201, 51}, {150, 40}, {150, 60}},
                          Case{0, 200, 90, 100, 1, {0, 200}, {0, 100}, {-10, 150}, {10, 150}},
                          Case{200, 100, 0, 100, 2, {100, 50}, {150, 50}, {125, 40}, {125, 60}},
                          Case{50, 50, 225, 40, 1, {50, 50}, {22, 78}, {43, 71}, {29, 57}}}) {
        // The counter is static so that it keeps counting from case to case. The cases share one
        // watershed, and each channel in it needs a name of its own.
        static int n = 0;
        const std::string name = "C" + std::to_string(++n);
        CChannelObject o(&w.channel(name, c.hx, c.hy, c.degrees, c.length), c.scale);
        EXPECT_EQ(o.getHeadPoint(), c.head) << name;
        EXPECT_EQ(o.getTailPoint(), c.tail) << name;
        EXPECT_EQ(o.getLeftPoint(), c.left) << name;
        EXPECT_EQ(o.getRightPoint(), c.right) << name;
        // The length is in whole pixels here, 100 / 2 = 50 at scale 2, and the width repeats it.
        EXPECT_FLOAT_EQ(o.getLength(), static_cast<float>(MapTransform::roundHalfAway(c.length / c.scale))) << name;
        EXPECT_FLOAT_EQ(o.getWidth(), o.getLength()) << name;
        EXPECT_EQ(o.getTypeCode(), 'c');
        EXPECT_EQ(o.getName(), name);
    }
}

TEST_F(ChannelObjectTest, PaintsItsLineOutletDiscArrowAndLabel) {
    WsChannel* c = w.channel("C1", 20, 100, 0, 160, true).channelElement();
    CChannelObject o(w.net.findNetworkNode("C1"), 1);
    {
        Canvas plain;
        o.draw(*plain.surface, 0, 0);
        EXPECT_EQ(plain.at(100, 100), kBlue);
        EXPECT_EQ(plain.at(100, 96), kWhite);
        EXPECT_EQ(plain.at(9, 100), kWhite);  // no disc but on the outlet
    }
    // The mark is set only after the first canvas was checked, so the same object is seen both
    // without and with its disc.
    o.markOutlet();
    o.setShowDirection(1);
    Canvas outlet;
    o.draw(*outlet.surface, 0, 2);
    EXPECT_EQ(outlet.at(150, 100), kGreen);
    // The disc of radius 7 lies 7 pixels beyond the head, away from the tail.
    EXPECT_EQ(outlet.at(13, 95), kYellow);
    // The head is at x = 20, so the disc has its centre at x = 13 and ends at x = 6: 9 is inside
    // it and 4 is outside.
    EXPECT_EQ(outlet.at(9, 100), kYellow);
    EXPECT_EQ(outlet.at(4, 100), kWhite);
    // The arrow (side 4 x 3) from a third of the way, pointing at the head.
    EXPECT_EQ(outlet.at(80, 97), kRed);
    EXPECT_EQ(outlet.at(83, 95), kRed);
    EXPECT_EQ(outlet.at(80, 92), kWhite);
    EXPECT_EQ(outlet.at(70, 97), kWhite);
    // The label box at the middle of the channel.
    EXPECT_EQ(outlet.at(103, 104), kYellow);
    o.select();
    Canvas selected;
    o.draw(*selected.surface, 0, 0);
    EXPECT_EQ(selected.at(150, 100), kRed);
    // Drawing, marking and selecting must leave the channel element's length alone.
    EXPECT_EQ(c->length(), 160);
}

TEST_F(ChannelObjectTest, DragFeedbackInvertsTheScreenAndErasesItselfTheSecondTime) {
    w.channel("C1", 20, 100, 0, 160, true);
    auto o = drawn(*w.net.findNetworkNode("C1"));
    Canvas c;
    o->drawMoveOutline(*c.surface, 0, 10);
    // The handle is the tail at 20 + 160 = 180. Dragging it down by 50 gives a line from (20, 100)
    // to (180, 150), which passes (100, 125) halfway. The move outline is the channel shifted down
    // by 10, at y = 110.
    o->setActiveHandle(180, 100);
    o->drawHandleDrag(*c.surface, 0, 50);
    EXPECT_EQ(c.at(100, 110), kBlack);
    EXPECT_EQ(c.at(100, 125), kBlack);
    EXPECT_EQ(c.at(100, 100), kWhite);
    c.painter = std::make_unique<QPainter>(&c.image);
    // The surface is rebuilt because it holds a plain pointer to the painter. The image stays the
    // same, so the second pass meets the pixels that the first one inverted.
    c.surface = std::make_unique<MapSurface>(c.painter.get(), MapTransform());
    o->drawMoveOutline(*c.surface, 0, 10);
    o->drawHandleDrag(*c.surface, 0, 50);
    EXPECT_EQ(c.at(100, 110), kWhite);
    EXPECT_EQ(c.at(100, 125), kWhite);
    // No feedback on a printed page.
    QImage page(200, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        // The last argument marks the surface as a printer. An inverted line could not be taken
        // back from paper, so nothing may be drawn.
        MapSurface printer(&p, MapTransform(), true);
        o->drawMoveOutline(printer, 0, 10);
    }
    // pixel() also returns an alpha byte, which is masked off before the comparison.
    EXPECT_EQ(page.pixel(100, 110) & 0xFFFFFFu, kWhite);
}

TEST_F(ChannelObjectTest, TheArrowOfAThinBorderHasSideFour) {
    testing_support::TempDir dir;
    Configuration config(dir.str());
    config.setBorderThickness(4, 0);
    // The global points to an object on this test's stack. The pens are made again after it is set
    // so that they take up the border thickness.
    gConfiguration = &config;
    createMapPens();
    w.channel("C1", 20, 100, 0, 160);
    CChannelObject o(w.net.findNetworkNode("C1"), 1);
    o.setShowDirection(1);
    Canvas c;
    o.draw(*c.surface, 0, 0);
    // The pointer is cleared before config goes out of scope, and the pens are rebuilt so that
    // they no longer carry its thickness.
    gConfiguration = nullptr;
    createMapPens();
    // Apex (73, 100), base (77, 98) to (77, 102).
    EXPECT_EQ(c.at(76, 99), kRed);
    EXPECT_EQ(c.at(76, 103), kWhite);
    EXPECT_EQ(c.at(79, 99), kWhite);
}

TEST_F(ChannelObjectTest, AChannelOfNoLengthDrawsItsDiscOnTheHeadAndNoArrow) {
    WsChannel* c = w.channel("C1", 50, 50, 0, 100, true).channelElement();
    // Scaling the profile to nothing leaves the channel without a length, and so without a
    // direction in which the disc could be moved off the head.
    c->scaleProfile(0, 0);
    ASSERT_EQ(c->length(), 0);
    CChannelObject o(w.net.findNetworkNode("C1"), 1);
    o.markOutlet();
    o.setShowDirection(1);
    Canvas canvas;
    o.draw(*canvas.surface, 0, 0);
    EXPECT_EQ(o.getTailPoint(), QPoint(50, 50));
    // The disc is centred on the head at (50, 50) with radius 7, so 5 pixels above and below are
    // covered and 10 below is not.
    EXPECT_EQ(canvas.at(50, 45), kYellow);
    EXPECT_EQ(canvas.at(50, 55), kYellow);
    EXPECT_EQ(canvas.at(50, 60), kWhite);
}

TEST_F(ChannelObjectTest, DraggingTheTailOutOfNoLengthGivesAFiniteProfile) {
    w.channel("C1", 50, 50, 0, 100, true);
    auto o = drawn(*w.net.findNetworkNode("C1"));
    o->setActiveHandle(o->getSecondDevicePoint().x(), o->getSecondDevicePoint().y());
    // The tail goes from (150, 50) back to (50, 50), exactly onto the head, which makes the length
    // zero.
    o->dragHandle(dc, -100, 0, false, false);
    EXPECT_EQ(o->getTailPoint(), QPoint(50, 50));
    EXPECT_FLOAT_EQ(o->getChannel()->length(), 0);
    // Both ends lie on one point now: the head answers first.
    o->dragHandle(dc, 30, 40, false, false);
    // The active handle moved along with the first drag, so it need not be set again. The head
    // goes 30 across and 40 down, which gives a length of 50.
    EXPECT_EQ(o->getHeadPoint(), QPoint(80, 90));
    EXPECT_EQ(o->getTailPoint(), QPoint(50, 50));
    EXPECT_FLOAT_EQ(o->getChannel()->length(), 50);
    // A new length worked out in proportion to the old one would divide by zero here, so the angle
    // is checked to be a real number.
    EXPECT_TRUE(std::isfinite(o->getAngle()));
}

TEST_F(ChannelObjectTest, HitsFollowTheLastDrawAtEveryZoom) {
    w.channel("C1", 20, 100, 0, 160);
    struct Case {
        float zoom;
        QPoint in, outside;
    };
    CChannelObject o(w.net.findNetworkNode("C1"), 1);
    // Nothing has been drawn yet, so there is no region to hit even on the line itself.
    EXPECT_FALSE(o.hitTest(100, 100, dc));
    // The reach is counted in device pixels and does not grow with the zoom: 2 pixels off the line
    // hits and 4 misses at zoom 0.5, 1 and 2 alike. The last two cases test near the ends, for
    // instance at zoom 2 where the tail is at (360, 200).
    for (const Case& c : {Case{1, {100, 102}, {100, 104}}, Case{2, {200, 202}, {200, 204}},
                          Case{0.5f, {50, 52}, {50, 54}}, Case{1, {21, 98}, {15, 100}},
                          Case{2, {359, 199}, {100, 190}}}) {
        o.setZoom(c.zoom);
        MapSurface at(nullptr, MapTransform(c.zoom));
        o.draw(at, 0, 0);
        EXPECT_TRUE(o.hitTest(c.in.x(), c.in.y(), at)) << c.zoom << " " << c.in.x() << "," << c.in.y();
        EXPECT_FALSE(o.hitTest(c.outside.x(), c.outside.y(), at)) << c.zoom << " " << c.outside.x();
    }
    // A scrolled map keeps the region on the device.
    MapSurface scrolled(nullptr, MapTransform(1, {-15, -40}));
    // The shift by (-15, -40) brings the line to y = 60 on the device, so (85, 60) hits and the
    // unshifted (100, 100) no longer does.
    o.draw(scrolled, 0, 0);
    EXPECT_TRUE(o.hitTest(85, 60, scrolled));
    EXPECT_FALSE(o.hitTest(100, 100, scrolled));
}

TEST_F(ChannelObjectTest, OnlyTheOutletHasAHeadHandleAndHoverTextsNameTheEnd) {
    w.channel("C3", 15, 25, 0, 25);
    w.channel("C4", 100, 100, 0, 50, true);
    auto inner = drawn(*w.net.findNetworkNode("C3"));
    auto outlet = drawn(*w.net.findNetworkNode("C4"));
    // This channel is not the outlet, so its head at (15, 25) has no handle although the channel
    // is selected.
    EXPECT_FALSE(inner->hitHandle(15, 25, false));
    EXPECT_TRUE(inner->hitHandle(41, 26, true));
    EXPECT_EQ(inner->getHoverText(), "C3's(40, 25)25.000");
    EXPECT_TRUE(inner->hitHandle(38, 23, false));
    // The active handle takes the exact tail point and not the clicked (38, 23), so a following
    // drag starts from the true end.
    EXPECT_EQ(inner->getActiveHandle(), QPoint(40, 25));
    EXPECT_FALSE(inner->hitHandle(44, 25, false));
    EXPECT_TRUE(outlet->hitHandle(98, 101, true));
    EXPECT_EQ(outlet->getHoverText(), "C4's(100, 100)50.000");
    EXPECT_TRUE(outlet->hitHandle(100, 100, false));
    EXPECT_EQ(outlet->getActiveHandle(), QPoint(100, 100));
    // Handles are device rectangles of the last draw: at zoom 2 the tail of C3 is at (80, 50).
    auto zoomed = drawn(*w.net.findNetworkNode("C3"), 2.0f);
    // At zoom 2 the handle still reaches 2 device pixels to the right, so 82 hits and 83 does not.
    // The hover text keeps naming the map point (40, 25).
    EXPECT_TRUE(zoomed->hitHandle(82, 52, true));
    EXPECT_EQ(zoomed->getHoverText(), "C3's(40, 25)25.000");
    EXPECT_FALSE(zoomed->hitHandle(83, 50, true));
    EXPECT_FALSE(zoomed->hitHandle(40, 25, true));
    // An unselected channel was drawn without handles.
    auto plain = drawn(*w.net.findNetworkNode("C3"), 1.0f, false);
    EXPECT_FALSE(plain->hitHandle(40, 25, true));
}

// What each slot's link gets from a handle drag without turning links.
struct DragCase {
    const char* name;
    bool headBranch;
    const char* kinds;  // right, channel 2, top, channel 1, left
    // Holds one list per slot, in the same order as the letters of kinds; an empty list means that
    // the link must not be touched.
    std::vector<std::vector<std::string>> calls;
    // The texts expected from the reporter, in the order in which the drag reports them.
    std::vector<std::string> messages;
};

TEST_F(ChannelObjectTest, HandleDragsReattachEachLinkByItsSlotAndKind) {
    // With the flag on, a hillslope at a side slot is also resized to the channel's length, which
    // shows as "recompute" and "reset" before its turn.
    gMatchHillslopeLength = 1;
    WsHillslope& side = w.hillslope("H1", 0, 0, 90, 50, 60);
    // A recorded turn gives the attach point, the angle in radians and two flags; 0.79 is the 45
    // degrees of the tail drag. An angle of 0.00 means that the link is brought to its point
    // without being turned. A report does not stop the work: in the first row both impoundments in
    // the channel slots are reported and still turned.
    const std::vector<DragCase> cases = {
        // Tail (200, 100) to (200, 0): 45 degrees, 141.42 pixels; sides (157, 57) and (143, 43).
        {"tail", false, "hicic",
         {{"recompute", "reset", "turn 157,57 0.79 00"}, {"turn 100,100 0.79 00"}, {"turn 200,0 0.00 00"},
          {"turn 100,100 0.79 00"}, {"turn 200,0 0.00 00"}},
         {"not supposed to be an impoundment", "not supposed to be an impoundment", "not supposed to be a channel"}},
        {"tail", false, "ihhci",
         {{"turn 157,57 0.79 00"}, {"turn 100,100 0.79 00"}, {"turn 200,0 0.79 00"}, {"turn 200,0 0.00 00"},
          {"turn 143,43 0.79 00"}},
         {"not supposed to be an impoundment"}},
        // Head (100, 100) to (0, 100): the direction stays, the length doubles; sides (100, 110) and (100, 90).
        {"head", true, "cccci", {{}, {}, {}, {}, {"turn 100,90 0.00 00"}}, {"not supposed to be a channel"}},
        {"head", true, "ihihh",
         {{"turn 100,110 0.00 00"}, {"turn 200,100 0.00 00"}, {}, {"turn 200,100 0.00 00"},
          {"recompute", "reset", "turn 100,90 0.00 00"}},
         {"not supposed to be a impoundment", "not supposed to be a impoundment"}},
    };
    int n = 0;
    for (const DragCase& c : cases) {
        const std::string name = "C" + std::to_string(++n);
        w.channel(name, 100, 100, 0, 100, true);
        auto o = drawn(*w.net.findNetworkNode(name));
        std::vector<std::unique_ptr<FakeLink>> links;
        for (int i = 0; i < 5; ++i) {
            const char kind = c.kinds[i];
            // Only a hillslope link gets the hillslope element. The slots take plain pointers, and
            // the vector keeps the links alive until their calls have been compared.
            links.push_back(std::make_unique<FakeLink>(kind, QPoint(), kind == 'h' ? &side : nullptr));
        }
        o->setRightLink(links[0].get());
        o->setChannelLink2(links[1].get());
        o->setTopLink(links[2].get());
        o->setChannelLink1(links[3].get());
        o->setLeftLink(links[4].get());
        // Cleared after the setup, so only messages from the drag itself are compared.
        w.reporter.clear();
        const QPoint end = c.headBranch ? o->getFirstDevicePoint() : o->getSecondDevicePoint();
        // The drag works on the end that lies at the active handle, so this point decides whether
        // head or tail moves.
        o->setActiveHandle(end.x(), end.y());
        if (c.headBranch)
            o->dragHandle(dc, -100, 0, false, false);
        else
            o->dragHandle(dc, 0, -100, false, false);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(links[static_cast<size_t>(i)]->calls, c.calls[static_cast<size_t>(i)]) << name << " slot " << i;
        std::vector<std::string> messages;
        for (const auto& e : w.reporter.entries()) {
            EXPECT_EQ(e.caption, "");
            messages.push_back(e.text);
        }
        EXPECT_EQ(messages, c.messages) << name;
    }
    // A side hillslope took the channel's new length as its width.
    EXPECT_NEAR(side.base(), 200, 0.01);
}

TEST_F(ChannelObjectTest, TailDragSetsDirectionLengthAndElementEnds) {
    w.channel("C1", 100, 100, 0, 100, true);
    auto o = drawn(*w.net.findNetworkNode("C1"));
    o->setActiveHandle(200, 100);
    o->dragHandle(dc, 0, -100, false, false);
    WsChannel* c = o->getChannel();
    // From (100, 100) to (200, 0) is 45 degrees and 100 x 1.4142 = 141.42. The middle (150, 50)
    // moved by 7.07 along both axes gives the side points checked below.
    EXPECT_NEAR(c->direction(), 45, 1e-3);
    EXPECT_NEAR(c->length(), 141.421, 1e-2);
    float x = 0, y = 0;
    c->getTail(x, y);
    EXPECT_FLOAT_EQ(x, 200);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_EQ(o->getLeftPoint(), QPoint(143, 43));
    EXPECT_EQ(o->getRightPoint(), QPoint(157, 57));
    EXPECT_EQ(o->getActiveHandle(), QPoint(200, 0));
    // Zoomed: the new device point is divided by the zoom before it is stored.
    o->setZoom(2);
    // The active handle is at (200, 0) after the first drag. Adding 200 gives (400, 0), and
    // divided by the zoom of 2 that is (200, 0) again, so the tail stays in place.
    o->dragHandle(dc, 200, 0, true, false);
    EXPECT_EQ(o->getTailPoint(), QPoint(200, 0));
}

TEST_F(ChannelObjectTest, TurningLinksTurnsEveryLinkAboutItsAttachPoint) {
    w.channel("C1", 100, 100, 0, 100, true);
    auto o = drawn(*w.net.findNetworkNode("C1"));
    FakeLink right('h', {}), top('c', {}), left('i', {});
    o->setRightLink(&right);
    o->setTopLink(&top);
    o->setLeftLink(&left);
    o->setActiveHandle(200, 100);
    // The last argument asks for the links to be turned as well. Each one then gets the full angle
    // and a second flag of 1, whatever its kind, and no kind is reported as wrong.
    o->dragHandle(dc, 0, -100, false, true);
    EXPECT_EQ(right.calls, std::vector<std::string>{"turn 157,57 0.79 01"});
    EXPECT_EQ(top.calls, std::vector<std::string>{"turn 200,0 0.79 01"});
    EXPECT_EQ(left.calls, std::vector<std::string>{"turn 143,43 0.79 01"});
    EXPECT_TRUE(w.reporter.empty());
}

TEST_F(ChannelObjectTest, AnUpstreamChannelFollowsTheTailAndKeepsItsOwnTail) {
    w.channel("C1", 100, 100, 0, 100, true);
    w.channel("C2", 200, 100, 90, 50);
    auto outlet = drawn(*w.net.findNetworkNode("C1"));
    auto upper = drawn(*w.net.findNetworkNode("C2"), 1.0f, false);
    outlet->setChannelLink1(upper.get());
    // The pair is linked both ways, since each object has to find the other. Real channels are
    // used here so that the upper element's own head and length can be checked too.
    upper->setDownstream(outlet.get());
    // The head of the outlet moves, its tail and the channel there stay.
    outlet->setActiveHandle(100, 100);
    outlet->dragHandle(dc, 0, 50, false, false);
    EXPECT_EQ(outlet->getTailPoint(), QPoint(200, 100));
    EXPECT_EQ(upper->getHeadPoint(), QPoint(200, 100));
    EXPECT_EQ(upper->getTailPoint(), QPoint(200, 50));
    // The tail moves: the upstream channel's head goes with it, its tail stays.
    outlet->setActiveHandle(200, 100);
    outlet->dragHandle(dc, 20, 0, false, false);
    EXPECT_EQ(outlet->getTailPoint(), QPoint(220, 100));
    EXPECT_EQ(upper->getHeadPoint(), QPoint(220, 100));
    EXPECT_EQ(upper->getTailPoint(), QPoint(200, 50));
    float hx = 0, hy = 0;
    upper->getChannel()->getHead(hx, hy);
    EXPECT_FLOAT_EQ(hx, 220);
    EXPECT_FLOAT_EQ(hy, 100);
    // The upper channel now runs from (220, 100) to (200, 50), 20 across and 50 down, so its
    // length changes to about 53.85.
    EXPECT_NEAR(upper->getChannel()->length(), std::sqrt(20.0 * 20 + 50 * 50), 0.01);
    EXPECT_TRUE(w.reporter.empty());
}

TEST_F(ChannelObjectTest, MovesPlaceOrShiftTheLinks) {
    w.channel("C1", 100, 100, 0, 100, true);
    auto o = drawn(*w.net.findNetworkNode("C1"));
    FakeLink right('h', {}), channel2('c', {}), left('h', {});
    o->setRightLink(&right);
    o->setChannelLink2(&channel2);
    o->setLeftLink(&left);
    // With true as the fourth argument the links are placed at their attach points: the middle
    // (160, 80) is offset by 10 for the sides, and the tail is (210, 80). Each link is given the
    // zoom before it is moved.
    o->moveBy(dc, 10, -20, true, false);
    EXPECT_EQ(o->getHeadPoint(), QPoint(110, 80));
    EXPECT_EQ(o->getTailPoint(), QPoint(210, 80));
    EXPECT_EQ(right.calls, (std::vector<std::string>{"zoom 1.0", "moveTo 160,90"}));
    EXPECT_EQ(channel2.calls, (std::vector<std::string>{"zoom 1.0", "moveTo 210,80"}));
    EXPECT_EQ(left.calls, (std::vector<std::string>{"zoom 1.0", "moveTo 160,70"}));
    float x = 0, y = 0;
    o->getChannel()->getTail(x, y);
    EXPECT_FLOAT_EQ(x, 210);
    EXPECT_FLOAT_EQ(y, 80);
    right.calls.clear();
    // With false the links are only shifted by the same step, so they keep whatever distance they
    // had.
    o->moveBy(dc, 5, 5, false, false);
    EXPECT_EQ(right.calls, (std::vector<std::string>{"zoom 1.0", "moveBy 5,5 10"}));
    right.calls.clear();
    // moveTo puts the head at the point given and keeps length and angle, so the tail comes to
    // (100, 0). The link is placed without a zoom call this time.
    o->moveTo(0, 0);
    EXPECT_EQ(o->getTailPoint(), QPoint(100, 0));
    EXPECT_EQ(right.calls, std::vector<std::string>{"moveTo 50,10"});
}

TEST_F(ChannelObjectTest, TurningWithItsLinksTurnsThemByTheSameAngle) {
    w.channel("C1", 100, 100, 0, 100, true);
    auto o = drawn(*w.net.findNetworkNode("C1"));
    FakeLink right('h', {}), top('h', {});
    o->setRightLink(&right);
    o->setTopLink(&top);
    constexpr float kQuarter = 1.5707963f;
    // The turn is given in radians and read back in degrees. It takes the tail from (200, 100) to
    // (100, 0) and the right side point to (110, 50).
    o->rotateAbout(dc, 100, 100, kQuarter, false, true);
    EXPECT_NEAR(o->getAngle(), 90, 1e-3);
    EXPECT_EQ(o->getTailPoint(), QPoint(100, 0));
    // Shifted along with the head (here by nothing), then turned about their attach points.
    EXPECT_EQ(right.calls, (std::vector<std::string>{"zoom 1.0", "moveBy 0,0 10", "turn 110,50 1.57 01"}));
    EXPECT_EQ(top.calls, (std::vector<std::string>{"zoom 1.0", "moveBy 0,0 10", "turn 100,0 1.57 11"}));
}

TEST_F(ChannelObjectTest, ANewLengthReattachesAtTheNewTailAndSides) {
    gMatchHillslopeLength = 1;
    WsHillslope& side = w.hillslope("H1", 0, 0, 90, 50, 60);
    w.channel("C1", 100, 100, 0, 100, true);
    auto o = drawn(*w.net.findNetworkNode("C1"));
    FakeLink right('h', {}, &side), channel2('i', {}), top('c', {}), left('c', {});
    o->setRightLink(&right);
    o->setChannelLink2(&channel2);
    o->setTopLink(&top);
    o->setLeftLink(&left);
    // The head stays at (100, 100), so the tail goes to x = 250 and the side points to x = 175.
    // The hillslope is resized before it is attached again, because its place depends on the new
    // width.
    o->setLength(dc, 150);
    EXPECT_FLOAT_EQ(o->getChannel()->length(), 150);
    EXPECT_EQ(o->getTailPoint(), QPoint(250, 100));
    EXPECT_EQ(right.calls, (std::vector<std::string>{"recompute", "reset", "turn 175,110 0.00 00"}));
    // An impoundment in a channel slot is reported and left alone here, whereas a channel on a
    // side is reported and still shifted.
    EXPECT_TRUE(channel2.calls.empty());
    // What hangs at the tail (and a channel on a side) is shifted in metres with the tail,
    // keeping its own length: no head of another channel is dragged.
    EXPECT_EQ(top.calls, std::vector<std::string>{"shift 50.00,-0.00"});
    EXPECT_EQ(left.calls, std::vector<std::string>{"shift 50.00,-0.00"});
    float tx = 0, ty = 0;
    o->getChannel()->getTail(tx, ty);
    EXPECT_NEAR(tx, 250, 1e-3);
    EXPECT_NEAR(ty, 100, 1e-3);
    EXPECT_FLOAT_EQ(side.base(), 150);
    ASSERT_EQ(w.reporter.entries().size(), 2u);
    EXPECT_EQ(w.reporter.entries()[0].text, "not supposed to be an impoundment");
    EXPECT_EQ(w.reporter.entries()[1].text, "not supposed to be a channel");
    // Without the match the hillslope keeps its width.
    gMatchHillslopeLength = 0;
    right.calls.clear();
    // The middle is now at x = 160. The hillslope is attached there without "recompute" or "reset"
    // and keeps the 150 it got from the call before.
    o->setLength(dc, 120);
    EXPECT_EQ(right.calls, std::vector<std::string>{"turn 160,110 0.00 00"});
    EXPECT_FLOAT_EQ(side.base(), 150);
}

TEST_F(ChannelObjectTest, ANewAngleMovesNoLinkedObject) {
    w.channel("C1", 100, 100, 0, 100, true);
    auto o = drawn(*w.net.findNetworkNode("C1"));
    FakeLink top('c', {});
    o->setTopLink(&top);
    // Only the channel itself turns about its head. Links are brought along by rotateAbout, so a
    // caller that uses setAngle alone leaves them at the old place.
    o->setAngle(90);
    EXPECT_EQ(o->getTailPoint(), QPoint(100, 0));
    EXPECT_TRUE(top.calls.empty());
}

}  // namespace
