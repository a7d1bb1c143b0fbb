// A small watershed of every element kind, linked as the watershed view links
// them: the linked objects follow an edit, and with TROV_GRAB_DIR set the
// drawn map is saved there as "map-elements.png" to look at.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QProcess>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "desktop/map/objects/CChannelObject.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/objects/ImpoundObject.h"
#include "desktop/map/drawing/MapPens.h"
#include "desktop/map/objects/PivotObject.h"
#include "engine/config/session/Session.h"
#include "tests/desktop/map/MapTestSupport.h"

namespace {

using namespace map_testing;

class SmallWatershedMap : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        gConfiguration = nullptr;
        createMapPens();
        outlet = std::make_unique<CChannelObject>(&w.channel("C1", 200, 270, 90, 110, true), 1);
        outlet->markOutlet();
        upper = std::make_unique<CChannelObject>(&w.channel("C2", 200, 160, 45, 80), 1);
        pond = std::make_unique<ImpoundObject>(&w.impoundment("I1", 257, 103, 45, 40, 30), 1);
        left = std::make_unique<HillslopeObject>(&w.hillslope("H1", 0, 0, 180, 110, 90), 1);
        right = std::make_unique<HillslopeObject>(&w.hillslope("H2", 0, 0, 0, 110, 70), 1);
        pivot.setX(90);
        pivot.setY(90);
        pivot.setRadius(60);
        pivot.setSpanCount(2);
        const std::array<float, 2> spans = {30, 30};
        pivot.setSpanLengths(spans);
        circle = std::make_unique<PivotObject>(&pivot, 1);
        link(*outlet, *left, &MapObject::setLeftLink, outlet->getLeftPoint());
        link(*outlet, *right, &MapObject::setRightLink, outlet->getRightPoint());
        link(*outlet, *upper, &MapObject::setChannelLink1, outlet->getTailPoint());
        link(*upper, *pond, &MapObject::setTopLink, upper->getTailPoint());
        for (CChannelObject* c : {outlet.get(), upper.get()}) c->setShowDirection(1);
        for (HillslopeObject* h : {left.get(), right.get()}) h->setShowDirection(1);
    }
    static void link(MapObject& down, MapObject& up, void (MapObject::*slot)(MapObject*), QPoint at) {
        (down.*slot)(&up);
        up.setDownstream(&down);
        up.moveTo(at.x(), at.y());
    }
    std::vector<MapObject*> objects() const {
        return {circle.get(), left.get(), right.get(), pond.get(), upper.get(), outlet.get()};
    }
    void drawAll(MapSurface& dc, int labelKind) const {
        for (MapObject* o : objects()) o->draw(dc, 0, labelKind);
    }

    MapWatershed w;
    CenterPivot pivot{1};
    std::unique_ptr<CChannelObject> outlet, upper;
    std::unique_ptr<ImpoundObject> pond;
    std::unique_ptr<HillslopeObject> left, right;
    std::unique_ptr<PivotObject> circle;
};

TEST_F(SmallWatershedMap, EveryKindDrawsInItsPlace) {
    upper->select();
    Canvas c(400, 300);
    drawAll(*c.surface, 2);
    if (const char* dir = std::getenv("TROV_GRAB_DIR")) {
        c.painter.reset();
        c.image.save(QString::fromStdString(std::string(dir) + "/map-elements.png"));
    }
    if (const char* dir = std::getenv("TROV_GRAB_DIR")) {
        // Zoomed in on the outlet and the pond, both selected: their handles.
        outlet->select();
        pond->select();
        Canvas zoomed(500, 500, MapTransform(2.0f, {-200, -150}));
        drawAll(*zoomed.surface, 1);
        zoomed.painter.reset();
        zoomed.image.save(QString::fromStdString(std::string(dir) + "/map-selected.png"));
    }
    EXPECT_EQ(c.at(200, 250), kGreen);   // outlet channel
    EXPECT_EQ(c.at(240, 120), kRed);     // the selected upper channel
    EXPECT_EQ(c.at(90, 31), kYellow);    // pivot circle
    EXPECT_EQ(left->getHeadPoint(), outlet->getLeftPoint());
    EXPECT_EQ(right->getHeadPoint(), outlet->getRightPoint());
    EXPECT_EQ(pond->getHeadPoint(), upper->getTailPoint());
    EXPECT_TRUE(w.reporter.empty());
}

TEST_F(SmallWatershedMap, APrintedPageScalesTheMapAndPrintsTheLabelsRedOnWhite) {
    // A 300-dpi page: the map at twice its size, 50 pixels in from the corner.
    QImage page(900, 700, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    {
        QPainter p(&page);
        MapSurface dc(&p, MapTransform(2.0f, {50, 50}), true);
        drawAll(dc, 2);
    }
    if (const char* dir = std::getenv("TROV_GRAB_DIR")) page.save(QString::fromStdString(std::string(dir) + "/map-printed.png"));
    const auto px = [&page](int x, int y) { return page.pixel(x, y) & 0xFFFFFFu; };
    EXPECT_EQ(px(450, 550), kGreen);  // the outlet at map (200, 250)
    EXPECT_EQ(px(230, 111), kYellow);  // the pivot circle at map (90, 30)
    // The label of C1 at map (200, 215): red text on white, no yellow box.
    int red = 0;
    for (int y = 480; y < 520; ++y)
        for (int x = 450; x < 520; ++x) red += px(x, y) == kRed ? 1 : 0;
    EXPECT_GT(red, 10);
    EXPECT_NE(px(452, 482), kYellow);
}

TEST_F(SmallWatershedMap, APdfPageCarriesEveryLabel) {
    testing_support::TempDir dir;
    const std::string pdf = (std::filesystem::path(dir.str()) / "map.pdf").string();
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        writer.setResolution(300);
        QPainter painter(&writer);
        MapSurface page(&painter, MapTransform(3.0f), true);
        drawAll(page, 2);
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* label : {"C1", "C2", "I1", "H1", "H2"})
        EXPECT_TRUE(words.contains(QString::fromLatin1(label))) << label << ": " << words.toStdString();
}

TEST_F(SmallWatershedMap, TheObjectsUpstreamFollowADragOfTheOutletTail) {
    const MapSurface dc(nullptr, MapTransform());
    MapSurface draw(nullptr, MapTransform());
    outlet->select();
    drawAll(draw, 0);
    const QPoint upperTail = upper->getTailPoint();
    const QPoint tail = outlet->getSecondDevicePoint();
    outlet->setActiveHandle(tail.x(), tail.y());
    outlet->dragHandle(dc, 30, 0, false, false);
    EXPECT_EQ(outlet->getTailPoint(), QPoint(230, 160));
    // The upper channel keeps its tail and takes the new tail as its head; the pond stays on its tail.
    EXPECT_EQ(upper->getHeadPoint(), QPoint(230, 160));
    EXPECT_EQ(upper->getTailPoint(), upperTail);
    EXPECT_EQ(pond->getHeadPoint(), upperTail);
    // The side hillslopes sit on the new side points, turned with the channel.
    EXPECT_EQ(left->getHeadPoint(), outlet->getLeftPoint());
    EXPECT_EQ(right->getHeadPoint(), outlet->getRightPoint());
    EXPECT_NEAR(left->getAngle(), outlet->getAngle() + 90, 0.01);
    EXPECT_NEAR(right->getAngle(), outlet->getAngle() - 90, 0.01);
    EXPECT_TRUE(w.reporter.empty());
}

}  // namespace
