/*
 * Draws two identical windows, one with its toolbars passed to drawToolBarInStrips, and requires
 * equal images at whole and fractional device ratios. It also checks which widgets get a style of
 * their own: the toolbars do, their buttons do not, and a toolbar that already has another style
 * is left alone.
 */
#include "platform/qt/StripedToolBarStyle.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <vector>

#include "QtTestSupport.h"

using qt_testing::application;

namespace {

// A frame with toolbars on every side, two sharing the top line, tall and wide
// enough for many strips each way.
struct Frame {
    // Parent of the toolbars and so their owner; "bars" only points to them and is valid as long
    // as the window lives.
    QMainWindow window;
    std::vector<QToolBar*> bars;

    Frame() {
        const Qt::ToolBarArea areas[] = {Qt::TopToolBarArea, Qt::TopToolBarArea, Qt::LeftToolBarArea,
                                         Qt::RightToolBarArea, Qt::BottomToolBarArea};
        // Runs on across the toolbars, so captions differ from bar to bar: the first is "bar0"
        // with A1, A2, A3 and B3, the second "bar3" with A4, A5, A6 and B6.
        int n = 0;
        for (Qt::ToolBarArea area : areas) {
            auto* bar = new QToolBar(QStringLiteral("bar%1").arg(n), &window);
            for (int i = 0; i < 3; ++i) bar->addAction(QStringLiteral("A%1").arg(++n));
            bar->addSeparator();
            bar->addAction(QStringLiteral("B%1").arg(n));
            window.addToolBar(area, bar);
            bars.push_back(bar);
        }
        window.resize(530, 610);
    }

    // The image is sized in device pixels: a window of 530 by 610 at ratio 1.5 needs 795 by 915.
    QImage drawn(qreal ratio) {
        QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // A strip left unpainted would show up as magenta instead of as leftover memory.
        image.fill(Qt::magenta);
        window.render(&image);
        return image;
    }
};

}  // namespace

TEST(StripedToolBarStyle, ToolBarsOnEverySideLookTheSameDrawnInTiles) {
    application();
    for (qreal ratio : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        Frame plain, striped;
        for (QToolBar* bar : striped.bars) trov::qt::drawToolBarInStrips(*bar);
        plain.window.show();
        striped.window.show();
        EXPECT_TRUE(striped.drawn(ratio) == plain.drawn(ratio));
        // Only the toolbars themselves: their buttons keep the application's style.
        for (QToolBar* bar : striped.bars) {
            EXPECT_NE(bar->style(), QApplication::style());
            for (QToolButton* button : bar->findChildren<QToolButton*>()) EXPECT_EQ(button->style(), QApplication::style());
        }
    }
}

TEST(StripedToolBarStyle, AToolBarOfAnotherStyleKeepsIt) {
    application();
    // Declared before the toolbar so that it is destroyed after it: setStyle does not take
    // ownership of the style.
    const std::unique_ptr<QStyle> other(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(other);
    QToolBar bar;
    bar.setStyle(other.get());
    trov::qt::drawToolBarInStrips(bar);
    EXPECT_EQ(bar.style(), other.get());
}
