#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QProcess>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/map/drawing/HillslopeLabels.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/outline/PaintSupport.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/hillslope/ProfileBreak.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "tests/desktop/map/MapTestSupport.h"

namespace {

using namespace map_testing;

constexpr QRgb kCyan = 0x00FFFF, kOrange = 0xFF9900, kMagenta = 0xFF00FF;

// A hillslope running east at one metre a pixel: head side x = 50 from y = 130
// to 170, tail side x = 250; its 200 m profile has two soils and two managements.
class HillslopePaintTest : public desktop_testing::QtTest {
protected:
    WsHillslope& east(const std::string& name = "H1") { return w.hillslope(name, 50, 150, 0, 40, 200); }
    MapWatershed w;
};

TEST_F(HillslopePaintTest, PlainFillsTintOrColourTheRectangleInsideItsBorder) {
    struct Case {
        const char* what;
        int fillLayer;
        bool selected;
        QRgb inside, border;
    };
    const Case cases[] = {
        {"no layer: the red goes", HillslopeObject::kNoLayer, false, kCyan, kDarkGreen},
        {"layer colour", HillslopeObject::kSoilLossLayer, false, 0x0A141E, kDarkGreen},
        {"selected", HillslopeObject::kNoLayer, true, kCyan, kRed},
    };
    for (const Case& c : cases) {
        HillslopeObject o(&east(), 1.0f);
        o.setFillLayer(c.fillLayer);
        o.setLayerValue(outline_paint::refFromRgb(10, 20, 30));
        if (c.selected) o.select();
        Canvas canvas(300, 300);
        o.draw(*canvas.surface, HillslopeObject::kPlain, 0);
        EXPECT_EQ(canvas.at(150, 150), c.inside) << c.what;
        EXPECT_EQ(canvas.at(150, 130), c.border) << c.what;
        EXPECT_EQ(canvas.at(250, 150), c.border) << c.what;
        EXPECT_EQ(canvas.at(150, 120), kWhite) << c.what;
        EXPECT_EQ(canvas.at(260, 150), kWhite) << c.what;
    }
}

TEST_F(HillslopePaintTest, SectionStripesRunFromTheTopOfTheSlopeAtTheTail) {
    WsHillslope& h = east();
    const project& p = *h.getProject();
    ASSERT_EQ(p.soilBreaks().size(), 2u);
    for (int mode : {HillslopeObject::kManagementSections, HillslopeObject::kSoilSections}) {
        const BreakList& sections = mode == HillslopeObject::kSoilSections ? p.soilBreaks() : p.managementBreaks();
        const auto first = static_cast<QRgb>(sections[0]->color()), second = static_cast<QRgb>(sections[1]->color());
        if (mode == HillslopeObject::kSoilSections) {
            ASSERT_NE(first, second);
        }
        // The first third of the slope (from x = 250 to 184) is the first section.
        HillslopeObject o(&h, 1.0f);
        Canvas canvas(300, 300);
        o.draw(*canvas.surface, mode, 0);
        EXPECT_EQ(canvas.at(230, 150), first & 0xFFFFFFu) << mode;
        EXPECT_EQ(canvas.at(100, 150), second & 0xFFFFFFu) << mode;
    }
}

TEST_F(HillslopePaintTest, SoilLossBandsShadeEveryBandUpToTheHead) {
    WsHillslope& h = east();
    // 200 m in bands of 10 m from the tail: one point, two points, none, ...,
    // and nothing after 60 m, where the trailing bands take the last value.
    writePlot(*h.getProject(), {{5, 4}, {12, 1}, {18, 3}, {35, -1}, {60, -2}});
    HillslopeObject o(&h, 1.0f);
    Canvas canvas(300, 300);
    o.draw(*canvas.surface, HillslopeObject::kSoilLossProfile, 0);
    struct Band {
        int x;
        QRgb colour;
    };
    const Band bands[] = {
        {245, 0xFFBFBF},  // one point is no mean: the next point's loss of 1 of 4
        {235, 0xFF7F7F},  // the mean 2 of 4
        {225, 0x7FFF7F},  // none: the next point's deposition of 1 of 2
        {215, 0x00FF00},  // one point: the next, the largest deposition
        {205, 0x00FF00},  // none: the next
        {195, 0x00FF00},  // the last point alone: nothing beyond it, so its own
        {95, 0x00FF00},   // past the last point: the last value
        {55, 0x00FF00},
    };
    for (const Band& b : bands) EXPECT_EQ(canvas.at(b.x, 150), b.colour) << b.x;

    // Without plot output nothing is filled.
    WsHillslope& dry = w.hillslope("H2", 50, 150, 0, 40, 200);
    HillslopeObject d(&dry, 1.0f);
    Canvas plain(300, 300);
    d.draw(*plain.surface, HillslopeObject::kSoilLossProfile, 0);
    EXPECT_EQ(plain.at(150, 150), kWhite);
    EXPECT_EQ(plain.at(150, 130), kDarkGreen);
}

TEST_F(HillslopePaintTest, MarkerOutlineArrowsAndHandles) {
    // The point marker: an orange square about the middle of the head side.
    HillslopeObject marker(&east(), 1.0f);
    marker.setViewMode(HillslopeObject::kPoint);
    Canvas a(300, 300);
    marker.draw(*a.surface, 0, 2);
    EXPECT_EQ(a.at(50, 150), kOrange);
    EXPECT_EQ(a.at(45, 150), kDarkGreen);
    EXPECT_EQ(a.at(150, 150), kWhite);

    // The outline: tinted inside, dots on its corners when selected, no handles.
    HillslopeObject outline(&east("H2"), 1.0f);
    outline.setViewMode(HillslopeObject::kPolygon);
    outline.select();
    Canvas b(300, 300);
    outline.draw(*b.surface, 0, 0);
    EXPECT_EQ(b.at(150, 150), kCyan);
    EXPECT_EQ(b.at(52, 132), kMagenta);
    EXPECT_EQ(b.at(250, 150), kRed);

    // Flow arrows (40 pixels of head side hold one) and the handles of a selection.
    HillslopeObject arrows(&east("H3"), 1.0f);
    arrows.setShowDirection(1);
    arrows.select();
    Canvas c(300, 300);
    arrows.draw(*c.surface, 0, 0);
    EXPECT_EQ(c.at(53, 142), kRed);
    EXPECT_EQ(c.at(53, 158), kCyan);
    EXPECT_EQ(c.at(247, 153), kRed) << "tail handle";
    EXPECT_EQ(c.at(147, 127), kRed) << "left control handle";
}

TEST_F(HillslopePaintTest, LabelsInMetricAndEnglishUnits) {
    WsHillslope& h = w.hillslope("H3", 0, 0, 0, 100, 200);  // 2 ha
    h.readSummaryLine("3 100.0 2500.0 0.0 2500.0");
    struct Case {
        int kind, layer;
        bool metric;
        const char* text;
    };
    const Case cases[] = {
        {1, 5, true, "[3]"},
        {2, 5, true, "H3"},
        {3, 5, true, "0.0 kg/m2"},
        {6, 5, true, "2.0 ha"},
        {6, 5, false, "4.9 A"},
        {7, HillslopeObject::kSedimentLayer, true, "2.50t/yr"},
        {7, HillslopeObject::kSoilLossLayer, true, "2.50t/yr"},
        {7, HillslopeObject::kRunoffLayer, true, "100.00m^3/yr"},
        {7, HillslopeObject::kSedimentLayer, false, "2.76ton/yr"},
        {7, HillslopeObject::kRunoffLayer, false, "3533.57ft^3/yr"},
        {7, HillslopeObject::kSoilLayer, true, "H3"},
        {7, HillslopeObject::kNoLayer, true, ""},
        {4, 1, true, ""},
        {5, 1, true, ""},
        {0, 1, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hillslope_label::text(h, c.kind, c.layer, c.metric), c.text) << c.kind << " " << c.layer;

    // On the map the label's box stands at the rectangle's middle.
    HillslopeObject o(&east("H1"), 1.0f);
    Canvas canvas(300, 300);
    o.draw(*canvas.surface, 0, 2);
    EXPECT_EQ(canvas.at(151, 151), kYellow);
    Canvas none(300, 300);
    o.draw(*none.surface, 0, 4);
    EXPECT_EQ(none.at(151, 151), kCyan);
}

TEST_F(HillslopePaintTest, APrintedPageCarriesTheHillslopeAndItsLabel) {
    testing_support::TempDir dir;
    const std::string pdf = (dir / "map.pdf").string();
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        writer.setResolution(300);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        HillslopeObject o(&east(), 1.0f);
        MapSurface page(&painter, MapTransform(4.0f), true);
        o.draw(page, HillslopeObject::kPlain, 2);
        o.setViewMode(HillslopeObject::kPolygon);
        o.select();
        o.draw(page, HillslopeObject::kPlain, 1);
    }
    // With TROV_GRAB_DIR set, keeps the page there, to look at.
    if (const char* to = std::getenv("TROV_GRAB_DIR"))
        std::filesystem::copy_file(pdf, std::filesystem::path(to) / "hillslope-page.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains(QStringLiteral("H1"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("[1]"))) << words.toStdString();
    // A page has no raster operations, yet the outline's inside loses its red as on screen.
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), QString::fromStdString(pdf),
                                              QString::fromStdString((dir / "page").string())});
    ASSERT_TRUE(render.waitForFinished(30000));
    const QImage page(QString::fromStdString((dir / "page.png").string()));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.pixel(4 * 100, 4 * 140) & 0xFFFFFFu, kCyan);
    EXPECT_EQ(page.pixel(4 * 100, 4 * 100) & 0xFFFFFFu, kWhite);
}

}  // namespace
