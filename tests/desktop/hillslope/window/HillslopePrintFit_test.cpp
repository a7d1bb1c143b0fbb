// The hillslope printout stays inside the page: on a page whose printable width
// is less than the sketch's 8 inches (A4 inside its margins) nothing is drawn
// beyond the page's right edge, the last distance of the axis included.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"

namespace {

using namespace hillslope_view_testing;

class HillslopePrintFit : public HillslopeViewTest {};

TEST_F(HillslopePrintFit, NothingIsDrawnBeyondTheRightEdgeOfThePage) {
    CHollinView* view = open(projectPath("concave-three-soils.prj"));
    ASSERT_TRUE(view);
    constexpr int dpi = 72;
    for (const double inches : {7.5, 7.9, 8.5}) {
        SCOPED_TRACE(inches);
        const QRect page(36, 36, static_cast<int>(inches * dpi), 11 * dpi);
        QImage image(page.right() + 2 * dpi, page.bottom() + dpi, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            view->OnPrint(painter, page, dpi);
        }
        int rightmost = -1, drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) {
                    rightmost = std::max(rightmost, x);
                    ++drawn;
                }
        ASSERT_GT(drawn, 0);
        EXPECT_LE(rightmost, page.right());
        // A page that holds it all is drawn as the twips say: the sketch reaches its 8 inches.
        if (inches > 8.2) {
            EXPECT_GE(rightmost, page.left() + 8 * dpi - 2);
        }
    }
}

}  // namespace
