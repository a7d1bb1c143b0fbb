/*
 * Compares the icons of trov::qt::standardIcon with those the style itself gives, pixel by pixel.
 * Both are asked the same questions through QIcon: sizes on offer, pixmaps at two device ratios,
 * and direct painting. A second test changes a copy of an icon and checks that the copy matches a
 * style icon changed in the same way, while the icon it came from stays as it was.
 */
#include "platform/qt/StandardIcons.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "QtTestSupport.h"

using qt_testing::application;

namespace {

const QStyle::StandardPixmap kPictures[] = {
    QStyle::SP_FileIcon,       QStyle::SP_DialogOpenButton,       QStyle::SP_DialogSaveButton,
    QStyle::SP_DialogHelpButton, QStyle::SP_TrashIcon,             QStyle::SP_ArrowUp,
    QStyle::SP_ArrowDown,      QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogDetailedView,
    QStyle::SP_MediaPlay,      QStyle::SP_DirIcon,
};
const QIcon::Mode kModes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
const QIcon::State kStates[] = {QIcon::Off, QIcon::On};
// Asked for both as they are and at ratio 2.0, so 8 also stands for a request of 16 device pixels
// and 200 for one of 400.
const int kSizes[] = {8, 16, 22, 24, 32, 48, 100, 128, 200};

// QImage's comparison also takes the format into account, so both sides are brought to one format
// before their pixels are compared.
QImage image(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Takes the route of QIcon::paint instead of asking for a pixmap. The painter works in logical
// units: at ratio 2.0 the image is 80 by 60 pixels and the rectangle covers 60 by 48 of them,
// starting at (6, 4).
QImage painted(const QIcon& icon, QIcon::Mode mode, qreal ratio) {
    QImage out(QSize(40, 30) * ratio, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels; without the fill the area around the icon could differ
    // between two equal drawings.
    out.fill(Qt::transparent);
    QPainter p(&out);
    icon.paint(&p, QRect(3, 2, 30, 24), Qt::AlignCenter, mode);
    return out;
}

}  // namespace

// The plain style without an icon theme: the case in which sizes are read on demand.
TEST(StandardIcons, LookExactlyAsTheStylesOwnAtEverySizeModeAndState) {
    const QStyle& style = *application().style();
    ASSERT_STREQ(style.metaObject()->className(), "QFusionStyle");
    ASSERT_TRUE(QIcon::themeName().isEmpty());
    for (QStyle::StandardPixmap picture : kPictures) {
        SCOPED_TRACE(static_cast<int>(picture));
        const QIcon ours = trov::qt::standardIcon(style, picture);
        const QIcon theirs = style.standardIcon(picture);
        EXPECT_FALSE(ours.isNull());
        for (QIcon::State state : kStates)
            for (QIcon::Mode mode : kModes) {
                EXPECT_EQ(ours.availableSizes(mode, state), theirs.availableSizes(mode, state));
                for (int size : kSizes) {
                    SCOPED_TRACE(size);
                    const QSize s(size, size);
                    EXPECT_EQ(ours.actualSize(s, mode, state), theirs.actualSize(s, mode, state));
                    EXPECT_EQ(image(ours.pixmap(s, mode, state)), image(theirs.pixmap(s, mode, state)));
                    EXPECT_EQ(image(ours.pixmap(s, 2.0, mode, state)), image(theirs.pixmap(s, 2.0, mode, state)));
                }
            }
        for (qreal ratio : {1.0, 2.0}) {
            EXPECT_EQ(painted(ours, QIcon::Normal, ratio), painted(theirs, QIcon::Normal, ratio));
            EXPECT_EQ(painted(ours, QIcon::Disabled, ratio), painted(theirs, QIcon::Disabled, ratio));
        }
    }
}

TEST(StandardIcons, APixmapAddedToACopyChangesOnlyThatCopyAndCountsAmongAllSizes) {
    const QStyle& style = *application().style();
    const QIcon ours = trov::qt::standardIcon(style, QStyle::SP_FileIcon);
    // Taken before the copy is changed, to be held against the same icon at the end.
    const QPixmap before = ours.pixmap(24);
    QPixmap red(24, 24);
    red.fill(Qt::red);

    // Copies of a QIcon share their data until one is modified, so addPixmap must separate this
    // copy from "ours" first.
    QIcon changed = ours;
    changed.addPixmap(red);
    QIcon expected = style.standardIcon(QStyle::SP_FileIcon);
    expected.addPixmap(red);
    for (int size : kSizes) {
        SCOPED_TRACE(size);
        EXPECT_EQ(image(changed.pixmap(size)), image(expected.pixmap(size)));
        EXPECT_EQ(changed.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
    }
    EXPECT_EQ(changed.availableSizes(), expected.availableSizes());
    EXPECT_EQ(image(ours.pixmap(24)), image(before));
}
