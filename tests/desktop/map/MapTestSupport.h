#pragma once
// Map element tests: a watershed of hand-placed elements in a sandbox, a
// link that records what the element under test asks of it, and painting on
// a white image.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop/map/objects/MapObject.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedTestSupport.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace map_testing {

// Elements placed by their world values; every element gets its network node.
class MapWatershed {
public:
    // Writes the project file that hillslope names, so it is there before any hillslope is placed.
    MapWatershed() { box.writeProject("hill.prj", project_test::kTwoByTwo); }

    NetworkNode& channel(const std::string& name, float hx, float hy, float degrees, float length,
                         bool isOutlet = false) {
        // The angle turns counterclockwise while y grows downwards, hence the minus before the
        // sine. A channel from (50, 200) at 90 degrees with length 100 ends at (50, 100).
        const float t = degrees * kDegreesToRadians;
        EXPECT_TRUE(net.insertChannel(name, hx, hy, hx + std::cos(t) * length, hy - std::sin(t) * length, degrees,
                                      "GRASSWW", "s.sol", "", "channel.slp", isOutlet, length, 2));
        WsChannel* c = net.findChannel(name);
        c->setDirection(degrees);
        return *net.addNetworkNode(name, NetworkNode::kChannel);
    }
    NetworkNode& impoundment(const std::string& name, float hx, float hy, float degrees, float height, float base) {
        // An impoundment has no length, so the same point is passed for both ends.
        EXPECT_TRUE(net.insertImpoundment(name, hx, hy, hx, hy, height, base, degrees, "default"));
        return *net.addNetworkNode(name, NetworkNode::kImpoundment);
    }
    // Takes base before height, the reverse of impoundment; both are floats, so a swap compiles
    // unnoticed. It returns the hillslope and not a network node.
    WsHillslope& hillslope(const std::string& name, float hx, float hy, float degrees, float base, float height) {
        EXPECT_TRUE(net.insertHillslope(name, "hill.prj", hx, hy, degrees, 90, base, height, 1));
        return *net.findHillslope(name);
    }

    // Must stay declared before net, whose initializer asks it for a path; members are initialized
    // in the order they are declared.
    watershed_test::WatershedSandbox box;
    trov::RecordingReporter reporter;
    ProjectNet net{box.data("projects/none.prw")};
};

// A linked object that records the calls it gets, one text each.
class FakeLink : public MapObject {
public:
    // The kind, first device point and hillslope are the answers a test can choose. The other
    // getters give fixed values.
    FakeLink(char kind, QPoint firstDevice, WsHillslope* element = nullptr)
        : MapObject(1.0f), kind_(kind), first_(firstDevice), hillslope_(element) {}

    void draw(MapSurface&, int, int) override {}
    void drawMoveOutline(MapSurface&, int, int) override {}
    void drawHandleDrag(MapSurface&, int, int) override {}
    void moveBy(const MapSurface&, int dx, int dy, bool place, bool shift) override {
        // The last two digits are the flags: dx 5, dy -3, placed without shift gives "moveBy 5,-3
        // 10".
        calls.push_back(trov::strprintf("moveBy %d,%d %d%d", dx, dy, place, shift));
    }
    // Leaves no record, like the three draw methods, so a test cannot tell from calls that it
    // happened.
    void dragHandle(const MapSurface&, int, int, bool, bool) override {}
    void rotateAbout(const MapSurface&, int cx, int cy, float radians, bool zoomed, bool turn) override {
        // The angle is rounded to two decimals, so a quarter turn reads 1.57, followed by zoomed
        // and turn as 0 or 1.
        calls.push_back(trov::strprintf("turn %d,%d %.2f %d%d", cx, cy, static_cast<double>(radians), zoomed, turn));
    }
    // Never hit, whatever the point.
    bool hitTest(int, int, const MapSurface&) override { return false; }
    bool hitHandle(int, int, bool) override { return false; }
    void setAngle(float) override {}
    float getAngle() const override { return 0; }
    QPoint getHeadPoint() const override { return {}; }
    QPoint getTailPoint() const override { return {}; }
    void moveTo(int x, int y) override { calls.push_back(trov::strprintf("moveTo %d,%d", x, y)); }
    void recompute(int) override { calls.push_back("recompute"); }
    void shiftWorld(float dx, float dy) override {
        calls.push_back(trov::strprintf("shift %.2f,%.2f", static_cast<double>(dx), static_cast<double>(dy)));
    }
    void resetPolygonToRectangle() override { calls.push_back("reset"); }
    float getLength() const override { return 0; }
    float getWidth() const override { return 0; }
    WsHillslope* getHillslope() const override { return hillslope_; }
    std::string getName() const override { return "fake"; }
    std::string getLabel() const override { return "fake"; }
    std::string getDefinitionName() const override { return ""; }
    char getTypeCode() const override { return kind_; }
    QPoint getFirstDevicePoint() const override { return first_; }
    QPoint getSecondDevicePoint() const override { return {}; }
    float getAngleRadians() const override { return 0; }
    void setZoom(float z) override {
        // The base class still gets the value, so the fake's zoom really changes as well as being
        // recorded.
        MapObject::setZoom(z);
        calls.push_back(trov::strprintf("zoom %.1f", static_cast<double>(z)));
    }

    // Grows in the order the calls arrive and is not cleared by the class itself.
    std::vector<std::string> calls;

private:
    char kind_;
    QPoint first_;
    // Not owned; null unless the test passes one, which must then outlive the fake.
    WsHillslope* hillslope_;
};

// A white image with a painter and a surface on it.
struct Canvas {
    // The image is filled before the painter opens on it. The painter keeps a pointer to the image
    // member, so a Canvas has to stay where it was made.
    explicit Canvas(int w = 200, int h = 200, MapTransform t = {}) : image(w, h, QImage::Format_RGB32) {
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        surface = std::make_unique<MapSurface>(painter.get(), t);
    }
    // Ends the painting and gives the pixel.
    QRgb at(int x, int y) {
        // Deletes the painter on the first call. The surface was given its raw pointer, so nothing
        // may be drawn through the surface afterwards.
        if (painter) painter.reset();
        // Masks off the alpha byte, turning a red 0xFFFF0000 into 0xFF0000.
        return image.pixel(x, y) & 0xFFFFFFu;
    }
    // Declared first so that it is destroyed last, after the painter working on it.
    QImage image;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<MapSurface> surface;
};

// Written without alpha to match what Canvas::at returns.
inline constexpr QRgb kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00,
                      kYellow = 0xFFFF00, kDarkGreen = 0x008000, kBlack = 0x000000;

// Plot output of a hillslope's last run: distance down the slope and soil loss.
inline void writePlot(const project& p, const std::vector<std::pair<float, float>>& rows) {
    // Four # lines come before the data. The pair (10, 0.5) becomes "10.000000 0.0 0.500000", with
    // the middle column fixed, and an empty list leaves just the four lines.
    std::string text = "#\n#\n#\n#\n";
    for (const auto& [d, loss] : rows) text += trov::strprintf("%f 0.0 %f\n", static_cast<double>(d), static_cast<double>(loss));
    testing_support::writeText(p.plotFileName(true), text);
}

}  // namespace map_testing
