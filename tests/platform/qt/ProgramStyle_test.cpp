/*
 * Checks that ProgramStyle draws the same pixels as the plain style, Fusion, for toolbars, child
 * windows, standard icons, greyed pictures and frames, and that it is installed only over that
 * style. The widget tests build the same scene twice, once with the style set on the widgets under
 * test and once with the application's style, and compare the renderings at ratios 1, 2 and 1.5.
 * The icon tests ask a separate Fusion object instead. The comparisons therefore need Fusion to be
 * the application's style when they run.
 */
#include "platform/qt/ProgramStyle.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <memory>
#include <vector>

#include "QtTestSupport.h"

using qt_testing::application;
using trov::qt::ProgramStyle;

namespace {

// The widget drawn on an image at the ratio, over a colour no widget draws.
QImage rendered(QWidget& widget, qreal ratio) {
    // Sized in device pixels: 530 by 610 at a ratio of 1.5 gives 795 by 915.
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// A frame with a menu and toolbars on every side, two sharing the top line, tall
// and wide enough for many tiles each way.
struct Frame {
    QMainWindow window;
    std::vector<QToolBar*> bars;

    // A null style leaves the bars with the application's style. A widget does not own the style
    // set on it, so barStyle must outlive the frame.
    Frame(QStyle* barStyle, const QPalette& palette) {
        window.setPalette(palette);
        window.menuBar()->addMenu(QStringLiteral("&File"));
        const Qt::ToolBarArea areas[] = {Qt::TopToolBarArea, Qt::TopToolBarArea, Qt::LeftToolBarArea,
                                         Qt::RightToolBarArea, Qt::BottomToolBarArea};
        int n = 0;
        for (Qt::ToolBarArea area : areas) {
            auto* bar = new QToolBar(QStringLiteral("bar%1").arg(n), &window);
            if (barStyle) bar->setStyle(barStyle);
            // The count runs on across the bars, so the first holds A1 to A3 and B3 and the second
            // A4 to A6 and B6; both frames of a comparison get the same labels.
            for (int i = 0; i < 3; ++i) bar->addAction(QStringLiteral("A%1").arg(++n));
            bar->addSeparator();
            bar->addAction(QStringLiteral("B%1").arg(n));
            window.addToolBar(area, bar);
            bars.push_back(bar);
        }
        window.resize(530, 610);
        window.show();
    }

    QImage drawn(qreal ratio) {
        return rendered(window, ratio);
    }
};

// Both sides are brought to one format because QImage treats images of different formats as
// unequal.
QImage pixels(const QIcon& icon, int side, QIcon::Mode mode) {
    return icon.pixmap(QSize(side, side), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

TEST(ProgramStyle, ToolBarsOnEverySideLookAsThePlainStyleDrawsThem) {
    application();
    // The frames without a style of their own serve as the reference, so the application's style
    // has to be the plain one before anything is compared.
    ASSERT_TRUE(trov::qt::drawsAsPlainStyle(*QApplication::style()));
    ProgramStyle style;
    QPalette translucent = QApplication::palette();
    // With a translucent window colour, painting a spot twice or leaving it out changes the
    // result, which an opaque colour could hide.
    translucent.setColor(QPalette::Window, QColor(200, 180, 160, 120));
    for (const QPalette& palette : {QApplication::palette(), translucent})
        for (qreal ratio : {1.0, 2.0, 1.5}) {
            SCOPED_TRACE(testing::Message() << ratio << " " << palette.window().color().alpha());
            // Both frames are declared after the style and go before it, as the bars still refer
            // to it.
            Frame plain(nullptr, palette), ours(&style, palette);
            EXPECT_TRUE(ours.drawn(ratio) == plain.drawn(ratio));
        }
}

// Child windows, active and not, in the palette of the application and in one of
// translucent colours, drawn in an area as the program shows them.
TEST(ProgramStyle, ChildWindowsLookAsThePlainStyleDrawsThem) {
    application();
    ProgramStyle style;
    QPalette translucent = QApplication::palette();
    translucent.setColor(QPalette::Window, QColor(200, 180, 160, 120));
    translucent.setColor(QPalette::Light, QColor(255, 255, 255, 90));
    // Builds the area anew for each rendering; a null windowStyle gives the reference picture.
    const auto drawn = [](QStyle* windowStyle, const QPalette& palette, qreal ratio) {
        QMdiArea area;
        area.resize(520, 430);
        for (int i = 0; i < 2; ++i) {
            auto* content = new QWidget;
            content->setAutoFillBackground(true);
            QMdiSubWindow* window = area.addSubWindow(content);
            if (windowStyle) window->setStyle(windowStyle);
            window->setPalette(palette);
            window->setWindowTitle(QStringLiteral("window %1").arg(i));
            // The second window starts at 155, 60 and so overlaps the first, which reaches to 344,
            // 309; both fit in the 520 by 430 area.
            window->setGeometry(15 + 140 * i, 10 + 50 * i, 330, 300);
            window->show();
        }
        area.show();
        // Lets pending layout and activation events run before the area is drawn.
        QCoreApplication::processEvents();
        return rendered(area, ratio);
    };
    for (const QPalette& palette : {QApplication::palette(), translucent})
        for (qreal ratio : {1.0, 2.0, 1.5}) {
            SCOPED_TRACE(testing::Message() << ratio << " " << palette.window().color().alpha());
            EXPECT_TRUE(drawn(&style, palette, ratio) == drawn(nullptr, palette, ratio));
        }
}

TEST(ProgramStyle, ThePicturesWidgetsTakeWhenMadeAreThePlainStylesAtEverySizeAndMode) {
    application();
    ProgramStyle style;
    // The factory hands over ownership, hence the unique_ptr.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStyle::StandardPixmap pictures[] = {
        QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton,
        QStyle::SP_TitleBarCloseButton, QStyle::SP_FileIcon};
    // Without an option, and with the plain option a toolbar's arrow gives, right to left too.
    QStyleOption leftToRight, rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    const QStyleOption* options[] = {nullptr, &leftToRight, &rightToLeft};
    for (const QStyleOption* option : options)
        for (QStyle::StandardPixmap picture : pictures) {
            SCOPED_TRACE(testing::Message() << picture << (option ? option->direction : -1));
            const QIcon ours = style.standardIcon(picture, option), theirs = plain->standardIcon(picture, option);
            // A picture may be missing, but then it must be missing from both styles.
            EXPECT_EQ(ours.isNull(), theirs.isNull());
            EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
            // The sides are asked for whether or not the icon offers them, so the choice and
            // scaling of its pictures are compared as well.
            for (int side : {5, 8, 16, 20, 32, 48})
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                    EXPECT_TRUE(pixels(ours, side, mode) == pixels(theirs, side, mode)) << side << " " << mode;
        }
}

TEST(ProgramStyle, TheApplicationTakesItOnlyOverThePlainStyle) {
    application();
    const std::unique_ptr<QStyle> other(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(other);
    EXPECT_FALSE(trov::qt::drawsAsPlainStyle(*other));

    trov::qt::useProgramStyle();
    QStyle* installed = QApplication::style();
    ASSERT_TRUE(qobject_cast<ProgramStyle*>(installed));
    EXPECT_TRUE(trov::qt::drawsAsPlainStyle(*installed));
    trov::qt::useProgramStyle();  // once is enough
    // The same pointer shows that the second call neither replaced the style nor wrapped it in
    // another.
    EXPECT_EQ(QApplication::style(), installed);

    // The application deletes the style it replaces, so installed must not be used from here on.
    QApplication::setStyle(QStringLiteral("Windows"));
    trov::qt::useProgramStyle();
    // Over a style that is not the plain one the call changes nothing.
    EXPECT_STREQ(QApplication::style()->metaObject()->className(), "QWindowsStyle");
    // The other tests in this program compare against the application's style, so the plain one is
    // put back.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

// Pictures greyed for disabled commands: translucent edges, opaque and plain
// pictures, in window colours light, dark and bright.
TEST(ProgramStyle, DisabledPicturesAreGreyedAsThePlainStyleGreysThem) {
    application();
    ProgramStyle style;
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    // The pixel formulas vary hue by column, saturation by row and value by column, while alpha
    // climbs by 7 a column and 13 a row and wraps at 256, so clear, half clear and nearly solid
    // pixels lie side by side.
    QImage translucent(40, 36, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < translucent.height(); ++y)
        for (int x = 0; x < translucent.width(); ++x)
            translucent.setPixelColor(x, y, QColor::fromHsv((x * 9) % 360, 40 + y * 5, 255 - x * 3, (x * 7 + y * 13) % 256));
    QImage opaque = translucent.convertToFormat(QImage::Format_RGB32);
    // The empty pixmap checks that having no picture gives the same result in both styles.
    const QPixmap pictures[] = {QPixmap::fromImage(translucent), QPixmap::fromImage(opaque), QPixmap()};
    for (const QColor window : {QColor(239, 239, 239), QColor(40, 44, 52), QColor(250, 20, 30), QColor(10, 240, 30)}) {
        QStyleOption option;
        // Set in the Disabled group alone; the other groups keep the option's default colours.
        option.palette.setColor(QPalette::Disabled, QPalette::Window, window);
        for (const QPixmap& picture : pictures)
            for (QIcon::Mode mode : {QIcon::Disabled, QIcon::Normal, QIcon::Selected}) {
                SCOPED_TRACE(testing::Message() << window.name().toStdString() << " " << mode << " " << picture.isNull());
                const QImage ours = style.generatedIconPixmap(mode, picture, &option).toImage();
                const QImage theirs = plain->generatedIconPixmap(mode, picture, &option).toImage();
                // Checked apart from the pixels, so that a mere difference in format is reported
                // as such.
                EXPECT_EQ(ours.format(), theirs.format());
                EXPECT_TRUE(ours == theirs);
            }
    }
}

// Frames of every shape and shadow, as a status bar's panes and a form's boxes are framed.
TEST(ProgramStyle, FramesLookAsThePlainStyleDrawsThem) {
    application();
    ProgramStyle style;
    const auto drawn = [](QStyle* frameStyle, qreal ratio) {
        QWidget form;
        form.resize(420, 200);
        const QFrame::Shape shapes[] = {QFrame::Box, QFrame::Panel, QFrame::WinPanel, QFrame::HLine, QFrame::VLine,
                                        QFrame::StyledPanel};
        // The 18 frames, six shapes in three shadows, stand 23 apart from 5 to 396; the last ends
        // at 415, inside the form's 420.
        int x = 5;
        for (const QFrame::Shape shape : shapes)
            for (const QFrame::Shadow shadow : {QFrame::Plain, QFrame::Raised, QFrame::Sunken}) {
                auto* frame = new QFrame(&form);
                if (frameStyle) frame->setStyle(frameStyle);
                frame->setFrameStyle(shape | shadow);
                // Raised frames get a line of 2 and the others 1, so both widths are drawn for
                // every shape.
                frame->setLineWidth(shadow == QFrame::Raised ? 2 : 1);
                frame->setGeometry(x % 400, 5 + 60 * (x / 400), 20, 50);
                x += 23;
            }
        form.show();
        QCoreApplication::processEvents();
        return rendered(form, ratio);
    };
    for (qreal ratio : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        EXPECT_TRUE(drawn(&style, ratio) == drawn(nullptr, ratio));
    }
}
