#pragma once
// A map label's text laid out once: a map draws the same labels at every
// paint, and laying a text out (shaping it, measuring it) costs far more than
// drawing the glyphs. The layout is kept while the text and the font stay.

#include <QFont>
#include <QSize>
#include <QStaticText>

#include <string>
#include <string_view>

class QPaintDevice;

class LabelLayout {
public:
    // Lays the text out in the font as the device draws it (its resolution sets the size
    // of a font in points), unless the last call had all three already.
    void update(std::string_view text, const QFont& font, const QPaintDevice* device);

    const QStaticText& text() const { return text_; }
    // The advance of the text and the height of the font, in whole pixels.
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::string source_;
    QFont font_;
    QSize dpi_;
    QStaticText text_;
    int width_ = 0;
    int height_ = 0;
    bool laidOut_ = false;
};
