/*
 * Compares two drawing helpers, pixel for pixel, with the plain QPainter calls they stand in for.
 * Both images of a pair start as the same striped backdrop and get painters with the same shift
 * and clip; one is then drawn the plain way and the other through the helper. The second helper
 * may also decline, and then its image has to be left as it was.
 */
#include "platform/qt/ImageStrips.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>

#include "QtTestSupport.h"

using qt_testing::application;

namespace {

// What lies on the widget before: stripes, so that a pixel copied where it
// should not be, or not copied, shows.
QImage striped(QSize size, qreal ratio) {
    // The image is sized in device pixels, so 520 by 430 at a ratio of 1.5 becomes 780 by 645;
    // with the ratio set, the painter below still works in unscaled coordinates.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    p.fillRect(QRect(QPoint(0, 0), size), QColor(240, 235, 225));
    for (int y = 0; y < size.height(); y += 7) p.fillRect(QRect(0, y, size.width(), 2), QColor(90, 120, 60, 90));
    return image;
}

}  // namespace

// The region of a window with two child controls over it, as the window repaints it.
TEST(ImageStrips, TheImageIsCopiedOverTheRegionExactlyAndNowhereElse) {
    application();
    QImage picture(500, 400, QImage::Format_RGB32);
    {
        QPainter p(&picture);
        QLinearGradient g(0, 0, 500, 400);
        g.setColorAt(0, Qt::darkCyan);
        g.setColorAt(1, Qt::yellow);
        p.fillRect(picture.rect(), g);
    }
    // Two holes stand for the child controls; the stripes must survive inside them.
    const QRegion region =
        QRegion(0, 0, 500, 400).subtracted(QRegion(40, 30, 200, 250)).subtracted(QRegion(300, 100, 90, 90));
    // Whole-number scales are copied in strips; the others in one piece.
    const struct {
        // The offsets cover a whole-pixel shift, where the picture still ends inside the backdrop
        // (500 + 3 of 520, 400 + 17 of 430), and a half-pixel one.
        qreal ratio;
        QPointF offset;
    } cases[] = {{1, {0, 0}}, {2, {0, 0}}, {1, {3, 17}}, {1.5, {0, 0}}, {1, {0.5, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << " at " << c.offset.x() << "," << c.offset.y());
        QImage expected = striped({520, 430}, c.ratio), copied = expected;
        {
            // The inner block ends the painter before the images are compared.
            QPainter p(&expected);
            p.translate(c.offset);
            // The clip is set after the shift, so the region is in the picture's coordinates and
            // moves along with it.
            p.setClipRegion(region);
            p.drawImage(0, 0, picture);
        }
        {
            QPainter p(&copied);
            p.translate(c.offset);
            p.setClipRegion(region);
            trov::qt::drawImageOver(p, region, picture);
        }
        EXPECT_TRUE(copied == expected);
    }
}

// A gradient edged by translucent lines, as a toolbar is drawn, on a clipped and
// shifted painter: drawn one line across where that is exact, else not at all.
TEST(ImageStrips, DrawingThatChangesAlongOneAxisIsFilledAcrossWithTheSamePixels) {
    application();
    const auto edged = [](QPainter& p, const QRect& r, Qt::Orientation varies, const QColor& from) {
        const bool rows = varies == Qt::Vertical;
        // The gradient ends on the last row or column itself: a rectangle at y 20 with height 31
        // runs from 20 to 50, since QRect's bottom is top + height - 1.
        QLinearGradient g(r.topLeft(), rows ? QPointF(r.bottomLeft()) : QPointF(r.topRight()));
        g.setColorAt(0, from);
        g.setColorAt(1, QColor(40, 90, 160));
        p.fillRect(r, g);
        p.setPen(QColor(255, 255, 255, 90));
        if (rows)
            p.drawLine(r.topLeft(), r.topRight());
        else
            p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(0, 0, 0, 60));
        if (rows)
            p.drawLine(r.bottomLeft(), r.bottomRight());
        else
            p.drawLine(r.topRight(), r.bottomRight());
    };
    const struct {
        Qt::Orientation varies;
        QRect rect;
        QPointF offset;
        qreal ratio;
        QColor from;
        // Whether the helper should draw at all. It should decline when the shift of -30 puts the
        // top at row -10, outside the image, when the ratio is 2, when the shift is half a pixel,
        // and when the gradient starts from a translucent colour.
        bool exact;
    } cases[] = {
        {Qt::Vertical, {10, 20, 400, 31}, {0, 0}, 1, QColor(250, 240, 230), true},
        {Qt::Horizontal, {5, 0, 33, 380}, {7, 3}, 1, QColor(250, 240, 230), true},
        {Qt::Vertical, {10, 20, 400, 31}, {3, 22}, 1, QColor(250, 240, 230), true},
        {Qt::Vertical, {0, 0, 1, 1}, {0, 0}, 1, QColor(250, 240, 230), true},
        {Qt::Vertical, {10, 20, 400, 31}, {0, -30}, 1, QColor(250, 240, 230), false},
        {Qt::Vertical, {10, 20, 400, 31}, {0, 0}, 2, QColor(250, 240, 230), false},
        {Qt::Vertical, {10, 20, 400, 31}, {0.5, 0}, 1, QColor(250, 240, 230), false},
        {Qt::Horizontal, {5, 0, 33, 380}, {0, 0}, 1, QColor(250, 240, 230, 100), false},
    };
    // The hole starts at row 25, so it cuts into the 400 wide rectangle at rows 20 to 50 but
    // leaves its first five rows whole.
    const QRegion clip = QRegion(0, 0, 450, 420).subtracted(QRegion(100, 25, 30, 200));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.width() << "x" << c.rect.height() << " at " << c.ratio);
        QImage expected = striped({450, 420}, c.ratio), drawn = expected;
        // Kept to prove that a declined drawing has not touched a pixel.
        const QImage before = expected;
        const auto begin = [&](QPainter& p) {
            p.translate(c.offset);
            p.setClipRegion(clip);
        };
        {
            QPainter p(&expected);
            begin(p);
            edged(p, c.rect, c.varies, c.from);
        }
        bool exact = false;
        {
            QPainter p(&drawn);
            begin(p);
            // The callback paints on the painter it is handed, not on p, so the helper is free to
            // choose where the drawing goes.
            exact = trov::qt::drawAlongOneAxis(p, c.rect, c.varies,
                                               [&](QPainter& on) { edged(on, c.rect, c.varies, c.from); });
        }
        EXPECT_EQ(exact, c.exact);
        EXPECT_TRUE(drawn == (c.exact ? expected : before));
    }
}
