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
    const QRegion region =
        QRegion(0, 0, 500, 400).subtracted(QRegion(40, 30, 200, 250)).subtracted(QRegion(300, 100, 90, 90));
    // Whole-number scales are copied in strips; the others in one piece.
    const struct {
        qreal ratio;
        QPointF offset;
    } cases[] = {{1, {0, 0}}, {2, {0, 0}}, {1, {3, 17}}, {1.5, {0, 0}}, {1, {0.5, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << " at " << c.offset.x() << "," << c.offset.y());
        QImage expected = striped({520, 430}, c.ratio), copied = expected;
        {
            QPainter p(&expected);
            p.translate(c.offset);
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
