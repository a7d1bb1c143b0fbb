#pragma once
// The plain style as the desktop draws with it: the same pixels, less work at
// start-up.
// - A toolbar is drawn one line across, filled along its length (see
//   ImageStrips.h), or else in tiles. A toolbar docked at a side is as tall as
//   the frame, one at the top as wide, and the plain style fills each with a
//   gradient and edges it with translucent lines: a blend for every pixel, and
//   tall or long ones handed to the thread pool.
// - The frame of a child window is filled edge by edge, each edge clipped to
//   itself: the plain style strokes it with lines, and a line down the window's
//   side through the clip of its contents is a blend for each pixel.
// - The pictures Qt's own widgets take when they are made (the arrows of
//   toolbars and menu bars that run out of room, the title bar commands of
//   child windows) are read when first drawn: the style reads every size of
//   each at once, and most are never drawn.
// - A shaped frame (a status bar's sunken panes) is drawn clipped to itself.
// - A disabled command's picture is greyed from a table (see DisabledPixmap.h).

#include <QProxyStyle>

namespace trov::qt {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
};

// Whether the style draws as the plain style does: the plain style, or ours over it.
bool drawsAsPlainStyle(const QStyle& style);

// The application draws with the program style where it draws with the plain style.
void useProgramStyle();

}  // namespace trov::qt
