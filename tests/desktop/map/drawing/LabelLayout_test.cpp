// An element's screen label keeps its layout between paints: what it draws
// must still follow a new text and a new font of the painter.

#include <gtest/gtest.h>

#include <QFont>

#include "tests/desktop/map/MapTestSupport.h"

namespace {

using namespace map_testing;

class LabelLayoutTest : public desktop_testing::QtTest {};

// The label as a label drawn afresh shows it.
QImage freshLabel(const char* text, const QFont* font) {
    Canvas c(160, 60, MapTransform(2.0f));
    if (font) c.painter->setFont(*font);
    MapObject::drawLabelText(*c.surface, text, 10, 5);
    c.painter.reset();
    return c.image;
}

TEST_F(LabelLayoutTest, AnElementsLabelFollowsItsTextAndThePaintersFont) {
    FakeLink element('h', {});
    QFont large = QFont();
    large.setPixelSize(24);
    struct Step {
        const char* text;
        const QFont* font;
    };
    for (const Step& s : {Step{"H1", nullptr}, Step{"H1", nullptr}, Step{"12.50ton/yr", nullptr},
                          Step{"12.50ton/yr", &large}, Step{"H1", &large}, Step{"H1", nullptr}}) {
        Canvas c(160, 60, MapTransform(2.0f));
        if (s.font) c.painter->setFont(*s.font);
        element.drawOwnLabel(*c.surface, s.text, 10, 5);
        c.painter.reset();
        EXPECT_EQ(c.image, freshLabel(s.text, s.font)) << s.text << (s.font ? " large" : "");
    }
    // The steps differ from each other, or the comparison shows nothing.
    EXPECT_NE(freshLabel("H1", nullptr), freshLabel("12.50ton/yr", nullptr));
    EXPECT_NE(freshLabel("H1", nullptr), freshLabel("H1", &large));
}

}  // namespace
