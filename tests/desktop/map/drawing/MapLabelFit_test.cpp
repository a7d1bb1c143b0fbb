// A map label's yellow box holds its whole text, whatever the resolution of
// the surface it is drawn on: a font in points is larger on a finer surface,
// and the box is measured as the text is drawn there.

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "tests/desktop/map/MapTestSupport.h"

namespace {

using namespace map_testing;

class MapLabelFit : public desktop_testing::QtTest {};

struct MapLabelInk {
    QRect box;      // the yellow fill
    QRect outside;  // what is drawn beyond it
};

MapLabelInk mapLabelDrawn(const char* text, int dpi, const QFont& font) {
    QImage image(480, 120, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        MapSurface surface(&painter, MapTransform(1.0f));
        MapObject::drawLabelText(surface, text, 10, 10);
    }
    MapLabelInk ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFFu;
            if (c == kYellow) ink.box |= QRect(x, y, 1, 1);
        }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFFu;
            if (c != kWhite && c != kYellow && !ink.box.contains(x, y)) ink.outside |= QRect(x, y, 1, 1);
        }
    return ink;
}

TEST_F(MapLabelFit, TheBoxHoldsTheTextAtEveryResolution) {
    QFont points;
    points.setPointSize(10);
    QFont pixels;
    pixels.setPixelSize(14);
    struct Case {
        const char* text;
        int dpi;
        const QFont* font;
    };
    for (const Case& c : {Case{"H12", 96, &points}, Case{"Fernhall Creek 12.50 ton/yr", 96, &points},
                          Case{"Fernhall Creek 12.50 ton/yr", 192, &points}, Case{"C3", 288, &points},
                          Case{"Fernhall Creek 12.50 ton/yr", 192, &pixels}}) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.dpi));
        const MapLabelInk ink = mapLabelDrawn(c.text, c.dpi, *c.font);
        ASSERT_FALSE(ink.box.isEmpty());
        EXPECT_TRUE(ink.outside.isEmpty()) << "text beyond the box: " << ink.outside.x() << "," << ink.outside.y() << " "
                                           << ink.outside.width() << "x" << ink.outside.height() << "; box "
                                           << ink.box.width() << "x" << ink.box.height();
    }
}

}  // namespace
