#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTransform>

#include "desktop/map/drawing/BandedFill.h"
#include "desktop/map/outline/PaintSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

class BandedFillTest : public desktop_testing::QtTest {};

// A picture with every channel varying, so that any pixel done wrong shows.
QImage pattern() {
    QImage image(300, 400, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, (x + y) & 0xFF));
    return image;
}

QImage filled(const QTransform& transform, bool banded, const QPolygon& shape) {
    QImage image = pattern();
    QPainter p(&image);
    p.setClipRect(QRect(3, 5, 290, 380));  // as a paint event's clip
    p.setTransform(transform);
    if (banded)
        banded_fill::clearRedInside(p, shape);
    else
        outline_paint::clearRedInside(p, shape);
    return image;
}

// Tall and short, slanted shapes under the view's transforms (zoomed, scrolled):
// the bands give exactly the pixels of one fill, no seam and no row twice red.
TEST_F(BandedFillTest, BandsFillExactlyWhatOneFillDoes) {
    const QPolygon tall({{40, 10}, {220, 60}, {180, 390}, {20, 330}, {40, 10}});
    const QPolygon flat({{10, 100}, {250, 120}, {240, 140}, {10, 130}, {10, 100}});
    const QTransform transforms[] = {QTransform(), QTransform::fromTranslate(-7, -13),
                                     QTransform::fromScale(0.8, 0.8), QTransform(1.25, 0, 0, 1.25, -11, -40),
                                     QTransform::fromScale(0.125, 0.125)};
    for (const QPolygon& shape : {tall, flat}) {
        for (const QTransform& t : transforms) {
            SCOPED_TRACE(testing::Message() << t.m11() << " " << t.dx() << "," << t.dy());
            const QImage once = filled(t, false, shape);
            ASSERT_NE(once, pattern());
            EXPECT_EQ(filled(t, true, shape), once);
        }
    }
}

}  // namespace
