// The system's own pictures: each drawing is kept rendered at the menus' and
// toolbars' sizes, and its icon gives the right picture at every size, ratio and mode.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "desktop/resources/ProgramIcons.h"
#include "platform/qt/DeferredIcon.h"
#include "platform/qt/QtTestSupport.h"

namespace {

namespace fs = std::filesystem;
using trov::resources::kRenderedSides;
using trov::resources::ownDrawingFile;
using trov::resources::ownRendering;

QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// As the build step keeps a picture's pixels.
QImage premultiplied(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

QImage drawn(const QIcon& icon, int side) { return argb(icon.pixmap(QSize(side, side), 1.0).toImage()); }

// Pixels whose colour or cover differ so that an eye would see it.
int visiblyDifferent(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (most > 32) ++count;
        }
    return count;
}

QStringList drawingNames() {
    QStringList names;
    const QDir dir = QFileInfo(ownDrawingFile(QStringLiteral("trovdesk"))).dir();
    for (const QString& file : dir.entryList({QStringLiteral("*.svg")})) names << QFileInfo(file).completeBaseName();
    return names;
}

TEST(OwnPictures, EachDrawingIsKeptRenderedAtTheMenuAndToolbarSizes) {
    qt_testing::application();
    const QStringList names = drawingNames();
    ASSERT_TRUE(names.contains(QStringLiteral("trovdesk")));
    ASSERT_TRUE(names.contains(QStringLiteral("soil-layer")));
    // A drawing changed or added without its renderings: the fresh ones go here, to be copied over.
    const fs::path fresh = fs::path(TROV_INSTALL_DIR).parent_path() / "tests" / "rendered-icons";
    for (const QString& name : names)
        for (int side : kRenderedSides) {
            const QImage rendering = ownRendering(name, side);
            const QImage kept = argb(rendering);
            // The program draws the pixels of the file exactly. Both sides are premultiplied
            // by one conversion: undoing the premultiplication is not exact for partly
            // transparent pixels, and how far it is off depends on the processor.
            const QString source =
                QStringLiteral(TROV_SOURCE_DIR "/desktop/resources/icons/%1/%2.png").arg(side).arg(name);
            if (QFileInfo::exists(source)) {
                EXPECT_TRUE(rendering == premultiplied(QImage(source))) << source.toStdString();
            }
            const QImage made = drawn(QIcon(ownDrawingFile(name)), side);
            ASSERT_EQ(made.size(), QSize(side, side)) << name.toStdString();
            if (kept.size() == made.size() && visiblyDifferent(kept, made) <= side * side / 50) continue;
            const fs::path file = fresh / std::to_string(side) / (name.toStdString() + ".png");
            fs::create_directories(file.parent_path());
            made.save(QString::fromStdString(file.string()));
            ADD_FAILURE() << "desktop/resources/icons/" << side << "/" << name.toStdString()
                          << ".png is missing or out of date; its drawing rendered is "
                          << file.string();
        }
}

TEST(OwnPictures, AnIconGivesItsPictureAtEverySizeRatioAndMode) {
    qt_testing::application();
    const QIcon icon = trov::resources::ownIcon(QStringLiteral("soil-layer"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(trov::resources::ownIcon(QStringLiteral("no-such-picture")).isNull());

    const QIcon drawing(ownDrawingFile(QStringLiteral("soil-layer")));
    for (int side : {16, 24, 48}) {
        SCOPED_TRACE(side);
        const QImage picture = drawn(icon, side);
        ASSERT_EQ(picture.size(), QSize(side, side));
        EXPECT_LE(visiblyDifferent(picture, drawn(drawing, side)), side * side / 50);
        EXPECT_EQ(icon.actualSize(QSize(side, side)), QSize(side, side));
    }
    // On a screen of two device pixels per point, a picture of 24 points has 48 pixels.
    const QPixmap sharp = icon.pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(sharp.size(), QSize(48, 48));
    EXPECT_DOUBLE_EQ(sharp.devicePixelRatio(), 2.0);
    // A disabled command's picture is greyed.
    const QImage disabled = argb(icon.pixmap(QSize(24, 24), 1.0, QIcon::Disabled).toImage());
    EXPECT_EQ(disabled.size(), QSize(24, 24));
    EXPECT_GT(visiblyDifferent(disabled, drawn(icon, 24)), 0);
    // As an icon of the rendered picture greys it, in the application's colours as they change.
    const QIcon plain(QPixmap::fromImage(trov::resources::ownRendering(QStringLiteral("soil-layer"), 24)));
    const auto greyed = [](const QIcon& i) { return argb(i.pixmap(QSize(24, 24), 1.0, QIcon::Disabled).toImage()); };
    EXPECT_TRUE(disabled == greyed(plain));
    const QPalette before = QGuiApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Disabled, QPalette::Window, QColor(30, 30, 60));
    QGuiApplication::setPalette(dark);
    EXPECT_TRUE(greyed(icon) == greyed(plain));
    EXPECT_FALSE(greyed(icon) == disabled);
    QGuiApplication::setPalette(before);
    EXPECT_TRUE(greyed(icon) == disabled);
}

TEST(OwnPictures, APictureLookedUpWhenFirstDrawnHasTheScreensPixels) {
    qt_testing::application();
    // On a screen of two device pixels per point, 24 points are 48 pixels, not scaled twice.
    const QIcon later = trov::qt::deferredIcon([] { return trov::resources::ownIcon(QStringLiteral("run")); });
    const QPixmap sharp = later.pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(sharp.size(), QSize(48, 48));
    EXPECT_DOUBLE_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(later.pixmap(QSize(24, 24), 1.0).size(), QSize(24, 24));
}

}  // namespace
