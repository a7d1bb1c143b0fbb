#include "platform/qt/ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "platform/qt/DeferredIcon.h"
#include "platform/qt/DisabledPixmap.h"
#include "platform/qt/ImageStrips.h"

namespace trov::qt {

namespace {

// Taken by toolbars, menu bars and child windows as they are made.
constexpr QStyle::StandardPixmap kTakenWhenMade[] = {
    QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
    QStyle::SP_TitleBarNormalButton,              QStyle::SP_TitleBarMinButton,
    QStyle::SP_TitleBarMaxButton,                 QStyle::SP_TitleBarCloseButton,
};

bool isPlainStyle(const QStyle& style) { return std::strcmp(style.metaObject()->className(), "QFusionStyle") == 0; }

bool opaque(const QColor& colour) { return colour.alpha() == 255; }

// A child window's frame as the plain style strokes it (a dark outline, a light line
// inside on the left, a shade inside at the bottom and right), each line filled as a
// strip one pixel wide, in the same order. Only where that gives the same pixels: plain
// colours, whole device pixels, no smoothing; false where it did not draw.
bool fillWindowFrame(const QStyleOption& option, QPainter& painter) {
    const QPalette& palette = option.palette;
    const QRect r = option.rect;
    if (r.width() < 4 || r.height() < 4 || !blendsPlainlyOnWholePixels(painter) ||
        palette.window().style() != Qt::SolidPattern || palette.light().style() != Qt::SolidPattern)
        return false;
    const QColor outline = palette.window().color().darker(140).darker(150);
    const QColor light = palette.light().color();
    const QColor shade = palette.window().color().darker(120);
    if (!opaque(outline) || !opaque(light) || !opaque(shade)) return false;
    const int w = r.width(), h = r.height();
    // Each strip clipped to itself: a fill through the clip of the window's contents
    // goes span by span, one for each pixel down a side; one through a rectangle row
    // by row.
    const auto strip = [&](const QRect& line, const QColor& colour) {
        painter.save();
        painter.setClipRect(line, Qt::IntersectClip);
        painter.fillRect(line, colour);
        painter.restore();
    };
    strip(QRect(r.left(), r.top(), w, 1), outline);
    strip(QRect(r.left(), r.bottom(), w, 1), outline);
    strip(QRect(r.left(), r.top() + 1, 1, h - 2), outline);
    strip(QRect(r.right(), r.top() + 1, 1, h - 2), outline);
    strip(QRect(r.left() + 1, r.top() + 1, 1, h - 2), light);
    strip(QRect(r.left() + 1, r.bottom() - 1, w - 3, 1), shade);
    strip(QRect(r.right() - 1, r.top() + 1, 1, h - 2), shade);
    return true;
}

}  // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == CE_ShapedFrame && painter && option) {
        // A frame is drawn within its rectangle; its edge lines cost half as much
        // when the painter is clipped to it.
        painter->save();
        painter->setClipRect(option->rect, Qt::IntersectClip);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
        return;
    }
    if (element != CE_ToolBar || !painter || !option)
        return QProxyStyle::drawControl(element, option, painter, widget);
    // The plain style's toolbar changes only across it: a gradient and lines along its length.
    const Qt::Orientation varies = option->state & State_Horizontal ? Qt::Vertical : Qt::Horizontal;
    if (baseStyle() && isPlainStyle(*baseStyle()) &&
        drawAlongOneAxis(*painter, option->rect, varies,
                         [&](QPainter& on) { QProxyStyle::drawControl(element, option, &on, widget); }))
        return;
    drawInTiles(*painter, option->rect, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_FrameWindow && option && painter && baseStyle() && isPlainStyle(*baseStyle()) &&
        fillWindowFrame(*option, *painter))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon ProgramStyle::standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const {
    // A plain option is kept whole for the lookup; one of a kind with more in it is not.
    if ((option && option->type != QStyleOption::SO_Default) ||
        std::find(std::begin(kTakenWhenMade), std::end(kTakenWhenMade), picture) == std::end(kTakenWhenMade))
        return QProxyStyle::standardIcon(picture, option, widget);
    std::optional<QStyleOption> kept;
    if (option) kept = *option;
    return deferredIcon([base = QPointer<QStyle>(baseStyle()), picture, kept,
                         on = QPointer<QWidget>(const_cast<QWidget*>(widget))] {
        return base ? base->standardIcon(picture, kept ? &*kept : nullptr, on) : QIcon();
    });
}

QPixmap ProgramStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const {
    if (mode == QIcon::Disabled && option && !pixmap.isNull() && baseStyle() && isPlainStyle(*baseStyle()))
        return disabledPixmap(pixmap, option->palette.color(QPalette::Disabled, QPalette::Window));
    return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

bool drawsAsPlainStyle(const QStyle& style) {
    if (const auto* ours = qobject_cast<const ProgramStyle*>(&style)) return ours->baseStyle() && isPlainStyle(*ours->baseStyle());
    return isPlainStyle(style);
}

void useProgramStyle() {
    QStyle* current = QApplication::style();
    if (!current || qobject_cast<ProgramStyle*>(current) || !isPlainStyle(*current)) return;
    QApplication::setStyle(new ProgramStyle);
}

}  // namespace trov::qt
