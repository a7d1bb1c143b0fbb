#pragma once
// A map label's text laid out once: a map draws the same labels at every
// paint, and laying a text out (shaping it, measuring it) costs far more than
// drawing the glyphs. The layout is kept while the text and the font stay.

#include <QFont>
#include <QStaticText>

#include <string>
#include <string_view>

class LabelLayout {
public:
    // Lays the text out in the font, unless the last call had both already.
    void update(std::string_view text, const QFont& font);

    const QStaticText& text() const { return text_; }
    // The advance of the text and the height of the font, in whole pixels.
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::string source_;
    QFont font_;
    QStaticText text_;
    int width_ = 0;
    int height_ = 0;
    bool laidOut_ = false;
};
