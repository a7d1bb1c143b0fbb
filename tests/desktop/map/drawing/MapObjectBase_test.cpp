/*
 * Checks what the map's elements share: the common pens, an object's initial state, downstream
 * links, handle rectangles, labels and inverting raster operations. The pens are global and built
 * from the global configuration, so the tests call createMapPens again after each change of it.
 * The label tests draw onto small images and read the pixels back. A surface draws labels at once
 * or holds them until drawHeldLabels, and a printing surface gives them other colours and a font
 * of physical size.
 */
#include <gtest/gtest.h>


#include "desktop/map/drawing/MapPens.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "tests/desktop/map/MapTestSupport.h"

namespace {

using namespace map_testing;

class MapPensTest : public desktop_testing::QtTest {
protected:
    void TearDown() override {
        // A test's own Configuration is already destroyed here, so the pointer is cleared before
        // the pens are rebuilt with their defaults for the tests that follow.
        gConfiguration = nullptr;
        createMapPens();
    }
};

TEST_F(MapPensTest, BorderWidthsOfTheProfileAreHeldToZeroToTen) {
    testing_support::TempDir dir;
    Configuration config(dir.str());
    gConfiguration = &config;
    struct Case {
        int hill, channel, hillPen, channelPen;
    };
    for (const Case& c : {Case{15, -2, 10, 0}, Case{11, 10, 10, 10}, Case{-1, 0, 0, 0}, Case{2, 5, 2, 5}}) {
        // Entry 3 sets the width of pens 0 to 2 and entry 4 that of the remaining pens; each is
        // clamped by itself, so 15 becomes 10 while -2 becomes 0.
        config.setBorderThickness(3, c.hill);
        config.setBorderThickness(4, c.channel);
        createMapPens();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(getMapPen(i)->width(), c.hillPen) << c.hill;
        for (int i = 3; i < kMapPenCount; ++i) EXPECT_EQ(getMapPen(i)->width(), c.channelPen) << c.channel;
        EXPECT_EQ(mapHillBorderWidth(), c.hillPen);
        EXPECT_EQ(mapChannelBorderWidth(), c.channelPen);
    }
}

TEST_F(MapPensTest, WithoutAConfigurationThePensTakeTheDefaultsAndTheirColours) {
    gConfiguration = nullptr;
    createMapPens();
    const std::vector<std::pair<QRgb, int>> pens = {{kRed, 1},   {kRed, 1},   {kDarkGreen, 1}, {kRed, 3},
                                                    {kBlue, 3}, {kGreen, 3}, {kYellow, 3}};
    for (int i = 0; i < kMapPenCount; ++i) {
        ASSERT_NE(getMapPen(i), nullptr);
        EXPECT_EQ(getMapPen(i)->color().rgb() & 0xFFFFFFu, pens[static_cast<size_t>(i)].first) << i;
        EXPECT_EQ(getMapPen(i)->width(), pens[static_cast<size_t>(i)].second) << i;
    }
    // Qt draws a pen of width 0 one pixel wide whatever the painter's scale.
    EXPECT_EQ(getMapHairlinePen()->width(), 0);
    EXPECT_EQ(getMapPen(7), nullptr);
    EXPECT_EQ(getMapPen(-1), nullptr);
    deleteMapPens();
    for (int i = 0; i < kMapPenCount; ++i) EXPECT_EQ(getMapPen(i), nullptr);
    EXPECT_EQ(getMapHairlinePen(), nullptr);
    // Drawing goes on with the default pens.
    EXPECT_EQ(mapPen(4).width(), 3);
    EXPECT_EQ(mapPen(4).color().rgb() & 0xFFFFFFu, kBlue);
}

class MapObjectBaseTest : public desktop_testing::QtTest {};

TEST_F(MapObjectBaseTest, AnObjectNeverDrawnIsNeverHitAndHasNoDownstream) {
    FakeLink o('c', {});
    EXPECT_FALSE(o.isShown());
    EXPECT_EQ(o.getDownstream(), nullptr);
    EXPECT_EQ(o.getHoverText(), "");
    EXPECT_FLOAT_EQ(o.getZoom(), 1.0f);
    EXPECT_FALSE(o.isSelected());
    EXPECT_FALSE(o.isOutlet());
    o.markOutlet();
    EXPECT_TRUE(o.isOutlet());
    o.clearOutlet();
    EXPECT_FALSE(o.isOutlet());
}

TEST_F(MapObjectBaseTest, HandleRectanglesReachThreePixelsLeftAndUpAndTwoRightAndDown) {
    FakeLink o('c', {});
    // Six pixels each way, x from 47 to 52 and y from 37 to 42, so the point is not quite in the
    // middle.
    const QRect r = o.handleRectAt(QPoint(50, 40));
    for (const QPoint inside : {QPoint(47, 37), QPoint(52, 42), QPoint(50, 40)}) EXPECT_TRUE(r.contains(inside));
    for (const QPoint outside : {QPoint(53, 40), QPoint(50, 43), QPoint(46, 40)}) EXPECT_FALSE(r.contains(outside));
}

TEST_F(MapObjectBaseTest, TheUpstreamNodeRecordsTheNodeItDrainsInto) {
    MapWatershed w;
    NetworkNode& outletNode = w.channel("C1", 100, 100, 0, 50, true);
    NetworkNode& upperNode = w.channel("C2", 150, 100, 90, 30);
    struct Linked : FakeLink {
        // Sets the node through which an object passes its downstream link on to the network; null
        // makes an object without one.
        Linked(NetworkNode* n) : FakeLink('c', {}) { node = n; }
    };
    Linked outlet(&outletNode), upper(&upperNode), hillslope(nullptr);
    // Updates two records: the object's own link and, through its node, the network's.
    upper.setDownstream(&outlet);
    EXPECT_EQ(upper.getDownstream(), &outlet);
    EXPECT_EQ(upperNode.downstreamNode(), &outletNode);
    EXPECT_EQ(outletNode.downstreamNode(), nullptr);
    // A hillslope has no node to record it.
    hillslope.setDownstream(&outlet);
    EXPECT_EQ(outletNode.downstreamNode(), nullptr);
    upper.setDownstream(nullptr);
    EXPECT_EQ(upper.getDownstream(), nullptr);
    // Clearing the object's link leaves the node's record as it was, so a null downstream does not
    // detach the node.
    EXPECT_EQ(upperNode.downstreamNode(), &outletNode);
}

TEST_F(MapObjectBaseTest, ScreenLabelsAreBlackOnYellowFromTheirPoint) {
    // At scale 2 the map point (10,5) is the device point (20,10): (19,9) is just outside the box
    // and (21,11) just inside.
    Canvas c(120, 60, MapTransform(2.0f));
    MapObject::drawLabelText(*c.surface, "C12", 10, 5);
    // The box starts at the device point of the map point.
    EXPECT_EQ(c.at(19, 9), kWhite);
    EXPECT_EQ(c.at(21, 11), kYellow);
    EXPECT_EQ(c.at(9, 4), kWhite);
    bool black = false;
    for (int x = 20; x < 60; ++x)
        for (int y = 10; y < 30; ++y) black = black || c.at(x, y) == kBlack;
    EXPECT_TRUE(black);
}

// Labels held back while the elements draw come on top of what is drawn after them.
TEST_F(MapObjectBaseTest, HeldLabelsAreDrawnOverTheElementsDrawnAfterThem) {
    Canvas c(120, 60, MapTransform(2.0f));
    // From here drawLabelText only queues its label; painted at once, it would be covered by the
    // fill below.
    c.surface->holdLabels(true);
    MapObject::drawLabelText(*c.surface, "C12", 10, 5);
    // An element drawn later over the place of the label.
    c.painter->fillRect(QRect(0, 0, 120, 60), QColor(0, 0, 255));
    MapObject::drawHeldLabels(*c.surface);
    // Drawing the held labels also ends the holding and empties the queue, so a later label is
    // drawn directly and none is drawn twice.
    EXPECT_FALSE(c.surface->holdsLabels());
    EXPECT_EQ(c.at(21, 11), kYellow);
    EXPECT_EQ(c.at(9, 4), kBlue);
    EXPECT_TRUE(c.surface->takeHeldLabels().empty());
}

TEST_F(MapObjectBaseTest, PrintedLabelsAreRedOnWhiteInAFontOf150Twips) {
    QImage page(400, 200, QImage::Format_RGB32);
    // Blue differs from both the white box and the red text, so every pixel that is not blue
    // belongs to the label.
    page.fill(QColor(0, 0, 255));
    page.setDotsPerMeterX(11811);  // 300 dpi
    page.setDotsPerMeterY(11811);
    {
        // The painter ends with this block, before the page's pixels are read.
        QPainter p(&page);
        MapSurface dc(&p, MapTransform(1.0f), true);
        EXPECT_EQ(dc.deviceDpi(), 300);
        MapObject::drawLabelText(dc, "[12]", 20, 30);
    }
    // 150 twips at 300 dpi is about 31 pixels of text height.
    int white = 0, red = 0, top = 200, bottom = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            const QRgb px = page.pixel(x, y) & 0xFFFFFFu;
            if (px == kBlue) continue;
            if (px == kWhite) ++white;
            if (px == kRed) ++red;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    // At scale 1 the label's first row is exactly the y it was given.
    EXPECT_EQ(top, 30);
    EXPECT_GT(bottom - top, 25);
    EXPECT_GT(white, 0);
    EXPECT_GT(red, 0);
}

TEST_F(MapObjectBaseTest, InvertingFeedbackIsDrawnOnScreenOnlyAndErasesItself) {
    Canvas c(40, 40);
    {
        ScopedRasterOp op(*c.surface, MapRasterOp::Not);
        ASSERT_TRUE(op.active());
        // The pen's red plays no part: the operation inverts what is already there, so white turns
        // black, and the same line drawn again would bring the white back.
        c.painter->setPen(QPen(Qt::red, 1));
        c.painter->drawLine(0, 10, 39, 10);
    }
    EXPECT_EQ(c.at(20, 10), kBlack);
    QImage page(40, 40, QImage::Format_RGB32);
    QPainter p(&page);
    MapSurface printer(&p, MapTransform(), true);
    ScopedRasterOp none(printer, MapRasterOp::Not);
    EXPECT_FALSE(none.active());
    // A surface without a painter is allowed, and the operation then stays inactive, as it does on
    // a printing surface.
    const MapSurface geometryOnly(nullptr, MapTransform());
    ScopedRasterOp nothing(geometryOnly, MapRasterOp::MaskNotPen);
    EXPECT_FALSE(nothing.active());
}

}  // namespace
