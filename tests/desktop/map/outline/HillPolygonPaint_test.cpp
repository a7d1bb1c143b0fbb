/*
 * Paints outlines into an in-memory image and reads single pixels back, so that colours, line
 * widths and the clean-up after a drag are checked without a window. A polygon is drawn plain or
 * selected, then a corner is grabbed, moved and shown through drag feedback, which remembers the
 * pixels it covers so that the next feedback or the end of editing can deal with them. The order
 * matters in these tests: a corner is moved with replaceVertex before its feedback is drawn at the
 * new place. The last test tells a PDF page from a screen image.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

#include "desktop/map/outline/CHillPolygon.h"
#include "desktop/map/outline/PaintSupport.h"
#include "support/TestSupport.h"

namespace {

// Given without a closing point. The margin of 20 pixels leaves room for the outline and the
// corner dots.
const std::vector<QPoint> kSquare = {{20, 20}, {20, 120}, {120, 120}, {120, 20}};
const QRgb kHillPolygonPaintWhite = qRgb(255, 255, 255);

// At 260 pixels a side the image still holds the square at zoom 2, whose far corner falls on 240,
// and leaves (250, 10) outside it as a background sample.
QImage blank(QRgb colour = kHillPolygonPaintWhite) {
    QImage image(260, 260, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// With fill layer 5 the background shows through without its red part: white becomes cyan and
// (200, 150, 100) becomes (0, 150, 100). With layer 3 the layer value is the fill. Selection turns
// the outline red and puts magenta dots on the corners.
TEST(HillPolygonPaint, FillOutlineAndDotsAtKnownPixels) {
    struct Case {
        const char* what;
        int fillLayer;
        QRgb background;
        bool selected;
        double zoom;
        QPoint inside, edge, corner;
        QRgb fill, outline, cornerColour;
    };
    const QRgb cyan = qRgb(0, 255, 255), green = qRgb(0, 128, 0), red = qRgb(255, 0, 0);
    const QRgb layer = qRgb(10, 20, 30), magenta = qRgb(255, 0, 255);
    const Case cases[] = {
        {"no layer: the red goes", 5, kHillPolygonPaintWhite, false, 1, {70, 70}, {20, 70}, {20, 20}, cyan, green, green},
        {"no layer on grey", 5, qRgb(200, 150, 100), false, 1, {70, 70}, {20, 70}, {20, 20}, qRgb(0, 150, 100),
         green, green},
        {"layer colour", 3, kHillPolygonPaintWhite, false, 1, {70, 70}, {20, 70}, {20, 20}, layer, green, green},
        {"selected", 3, kHillPolygonPaintWhite, true, 1, {70, 70}, {20, 70}, {22, 22}, layer, red, magenta},
        {"zoomed twice", 3, kHillPolygonPaintWhite, true, 2, {140, 140}, {40, 140}, {42, 42}, layer, red, magenta},
    };
    for (const Case& c : cases) {
        QImage image = blank(c.background);
        CHillPolygon p(kSquare);
        p.setFillLayer(c.fillLayer);
        p.setLayerValue(outline_paint::refFromRgb(10, 20, 30));
        {
            // The inner scope ends the painter before the image is read.
            QPainter painter(&image);
            painter.scale(c.zoom, c.zoom);
            p.draw(painter, c.selected);
        }
        EXPECT_EQ(image.pixel(c.inside), c.fill) << c.what;
        EXPECT_EQ(image.pixel(c.edge), c.outline) << c.what;
        EXPECT_EQ(image.pixel(c.corner), c.cornerColour) << c.what;
        EXPECT_EQ(image.pixel(250, 10), c.background) << c.what;
    }

    // The host's pens draw the outline.
    QImage image = blank();
    CHillPolygon p(kSquare);
    // The first pen of the pair draws the unselected outline. Being 3 wide, it covers x from 19 to
    // 21 around the edge at 20, hence the two samples below.
    p.setOutlinePens({QPen(QColor(0, 0, 255), 3), QPen(QColor(255, 255, 0), 1)});
    {
        QPainter painter(&image);
        p.draw(painter, false);
    }
    EXPECT_EQ(image.pixel(21, 70), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(19, 70), qRgb(0, 0, 255));
}

TEST(HillPolygonPaint, DragFeedbackPutsBackThePixelsItCovered) {
    QImage image = blank();
    CHillPolygon p(kSquare);
    p.setFillLayer(3);
    p.setLayerValue(outline_paint::refFromRgb(10, 20, 30));
    QPainter painter(&image);
    p.draw(painter, true);
    // A real copy, since painting goes on in the same image and the later checks need these pixels
    // as they were.
    const QImage drawn = image.copy();

    ASSERT_TRUE(p.selectVertexNear(120, 120));
    p.saveCopy();
    p.setEditMode(CHillPolygon::kEditing);
    ASSERT_TRUE(p.replaceVertex(120, 120, 200, 120, CHillPolygon::kAllMatches));
    p.drawVertexDragFeedback(painter, 200, 120);
    // The new edges in the selected pen's colour, the grabbed dot on the moved corner.
    EXPECT_EQ(image.pixel(160, 120), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(160, 70), qRgb(255, 0, 0));  // (200,120) -> (120,20)
    EXPECT_EQ(image.pixel(201, 121), qRgb(255, 0, 255));
    // Three runs of covered pixels, matching the two edges and the one dot just drawn.
    EXPECT_EQ(p.pixelRuns().runCount(), 3u);

    // The corner is looked up where the last move left it, (200, 120), not where the drag began.
    ASSERT_TRUE(p.replaceVertex(200, 120, 200, 200, CHillPolygon::kAllMatches));
    p.drawVertexDragFeedback(painter, 200, 200);
    EXPECT_EQ(image.pixel(160, 70), drawn.pixel(160, 70));    // the first feedback is gone
    EXPECT_EQ(image.pixel(201, 121), drawn.pixel(201, 121));
    EXPECT_EQ(image.pixel(110, 160), qRgb(255, 0, 0));        // (20,120) -> (200,200)

    // Leaving edit mode must drop the stored runs, or a later feedback would put back stale
    // pixels.
    p.setEditMode(0);
    EXPECT_TRUE(p.pixelRuns().empty());
    // A point that is no corner draws nothing.
    const QImage before = image.copy();
    p.drawVertexDragFeedback(painter, 5, 5);
    EXPECT_EQ(image, before);
}

// The painter is scaled by 2, yet the feedback lines stay one device pixel wide: row 120 is red
// and row 121 is still white.
TEST(HillPolygonPaint, DragFeedbackOnAZoomedMapKeepsDevicePixels) {
    QImage image = blank();
    CHillPolygon p(std::vector<QPoint>{{10, 10}, {10, 60}, {60, 60}, {60, 10}});
    QPainter painter(&image);
    painter.scale(2, 2);
    ASSERT_TRUE(p.selectVertexNear(60, 60));
    ASSERT_TRUE(p.replaceVertex(60, 60, 100, 60, CHillPolygon::kAllMatches));
    p.drawVertexDragFeedback(painter, 100, 60);
    // One-pixel lines between the device points (20,120) - (200,120) - (120,20).
    EXPECT_EQ(image.pixel(110, 120), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(110, 121), kHillPolygonPaintWhite);
    EXPECT_EQ(image.pixel(160, 70), qRgb(255, 0, 0));
    p.setEditMode(CHillPolygon::kEditing);
    ASSERT_TRUE(p.replaceVertex(100, 60, 60, 60, CHillPolygon::kAllMatches));
    // Back at its old place the corner's edges no longer cross (160, 70), so that pixel must be
    // white again.
    p.drawVertexDragFeedback(painter, 60, 60);
    EXPECT_EQ(image.pixel(160, 70), kHillPolygonPaintWhite);
}

// The polygon itself is not drawn here, so whatever appears on the blank image comes from
// drawVertexEdit.
TEST(HillPolygonPaint, AGrabbedVertexIsShownOnlyWhileEditing) {
    QImage image = blank();
    CHillPolygon p(kSquare);
    ASSERT_TRUE(p.selectVertexNear(120, 120));
    QPainter painter(&image);
    p.drawVertexEdit(painter);
    EXPECT_EQ(image, blank());
    p.setEditMode(CHillPolygon::kEditing);
    p.drawVertexEdit(painter);
    // The edges from the neighbours are inverted (white turns black), the neighbours get dots.
    EXPECT_EQ(image.pixel(70, 120), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(120, 70), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(21, 121), qRgb(255, 0, 255));
    EXPECT_EQ(image.pixel(121, 21), qRgb(255, 0, 255));
    EXPECT_EQ(p.getInvalidRect(), p.bounds());
}

TEST(HillPolygonPaint, APdfPageIsPrinting) {
    // Declared first so that it outlives the writer and the painter, which are destroyed before it
    // in reverse order.
    testing_support::TempDir dir;
    QPdfWriter pdf(QString::fromStdString((dir / "page.pdf").string()));
    QPainter page(&pdf);
    EXPECT_TRUE(outline_paint::isPrinting(page));
    QImage image = blank();
    QPainter screen(&image);
    EXPECT_FALSE(outline_paint::isPrinting(screen));
}

}  // namespace
