/*
 * Checks the lines of text at the head and foot of a printed profile page, first as data and then
 * as ink. The data gives each line's text and its place in twips; the ink is found by drawing the
 * lines on an image and boxing the dark pixels of a range of rows.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "desktop/hillslope/print/ProfilePrintLines.h"
#include "desktop/hillslope/profile/ProfileTools.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

using namespace profile_print;

class ProfilePrintLines : public desktop_testing::QtTest {};

// The columns and rows of the image's dark pixels.
QRect inked(const QImage& image, int fromRow, int toRow) {
    // Starts null, and uniting a null rectangle with a pixel gives that pixel, so rows without ink
    // return a null box.
    QRect box;
    for (int y = fromRow; y <= toRow; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(ProfilePrintLines, TheTitleAndDateHeadThePageAndTheDocumentEndsIt) {
    const auto header = printHeaderLines("Tue Dec 15 06:40:00 AM 2026");
    ASSERT_EQ(header.size(), 2u);
    EXPECT_EQ(header[0].text, "Simulation Report for TROV Project");
    EXPECT_EQ(header[0].at, QPoint(0, 0));
    EXPECT_FALSE(header[0].endsAt);
    EXPECT_EQ(header[1].text, "Tue Dec 15 06:40:00 AM 2026");
    EXPECT_EQ(header[1].at, QPoint(11520, 0));
    EXPECT_TRUE(header[1].endsAt);
    const ProfilePrintLine footer = printFooterLine("concave-three-soils");
    EXPECT_EQ(footer.text, "Document concave-three-soils");
    EXPECT_EQ(footer.at, QPoint(0, -14400));

    // Drawn at 20 twips a pixel with y upwards from (10, 10): the date ends at x 586.
    QImage page(700, 800, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(profile_tools::viewFont());
    painter.setPen(Qt::black);
    const QTransform twips(0.05, 0, 0, -0.05, 10, 10);
    printHeader(painter, twips, "Tue Dec 15 06:40:00 AM 2026");
    printFooter(painter, twips, "concave-three-soils");
    painter.end();
    const QRect top = inked(page, 0, 40);
    EXPECT_GE(top.left(), 10);
    EXPECT_LE(top.left(), 12);
    // 11520 twips times 0.05 plus 10 is 586, the limit for text that ends there.
    EXPECT_LE(top.right(), 586);
    EXPECT_GE(top.right(), 582);
    EXPECT_GE(top.top(), 10);
    const QRect foot = inked(page, 700, 799);
    // -14400 times -0.05 plus 10 is 730, the line's top.
    EXPECT_GE(foot.top(), 730);
    EXPECT_LE(foot.top(), 735);
    EXPECT_LE(foot.left(), 12);
    EXPECT_TRUE(inked(page, 41, 699).isNull());
}

}  // namespace
