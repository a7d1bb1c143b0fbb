#pragma once
// The small label shown over the profile while the mouse hovers: drawn over
// the picture without repainting it, by keeping what lay under it (at most
// 400 by 20 pixels) and putting that back when the label goes.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

class ProfileHoverLabel {
public:
    static constexpr int kSaveWidth = 400;
    static constexpr int kSaveHeight = 20;

    // The label's rectangle for a text at (x, y): the text's size and a small border.
    static QRect rectFor(int x, int y, const QString& text);

    // Puts back what an earlier label covered, then, for a text that is not
    // empty, keeps the pixels under the new rectangle and draws the text there
    // on its background. The label is cut to the part whose pixels are kept, so
    // erasing always leaves the picture as it was. Only a painter on an image
    // can be read back: on another device the label is drawn and its erasing
    // left to the next paint.
    void showHoverText(QPainter& screen, int x, int y, const QString& text, QColor textColour, QColor background);
    // Puts the kept pixels back; the label is gone.
    void eraseHoverText(QPainter& screen);
    // After a repaint the kept pixels are stale: the label is shown anew, in black on yellow.
    void showAgain(QPainter& screen);

    const QRect& rect() const { return rect_; }
    const QString& text() const { return text_; }
    bool isShown() const { return !text_.isEmpty(); }

private:
    QRect rect_;
    QString text_;
    QImage saved_;  // pixels under the label, at savedAt_
    QRect savedAt_;
};
