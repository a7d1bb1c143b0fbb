#include "platform/qt/ProgramStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOption>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "platform/qt/DeferredIcon.h"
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

}  // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element != CE_ToolBar || !painter || !option)
        return QProxyStyle::drawControl(element, option, painter, widget);
    drawInTiles(*painter, option->rect, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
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
