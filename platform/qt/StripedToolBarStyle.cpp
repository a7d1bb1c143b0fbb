/*
 * Replaces the style of a toolbar drawn by the plain style with a proxy over that style. The proxy
 * sends the toolbar's background through drawInTiles and leaves other elements to the base.
 */
#include "platform/qt/StripedToolBarStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolBar>
#include <cstring>

#include "platform/qt/ImageStrips.h"

namespace trov::qt {

namespace {

constexpr const char* kPlainStyle = "Fusion";

class StripedToolBarStyle : public QProxyStyle {
public:
    StripedToolBarStyle() : QProxyStyle(QLatin1String(kPlainStyle)) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_ToolBar || !painter || !option)
            return QProxyStyle::drawControl(element, option, painter, widget);
        drawInTiles(*painter, option->rect, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
    }
};

bool isPlainStyle(const QStyle* style) {
    return style && std::strcmp(style->metaObject()->className(), "QFusionStyle") == 0;
}

// One for all toolbars, gone with the application.
QStyle* stripedStyle() {
    // Becomes null when the application deletes the style, so no stale pointer is returned.
    static QPointer<QStyle> style;
    if (!style) {
        style = new StripedToolBarStyle;
        // A widget does not own the style set on it, so the application does.
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

void drawToolBarInStrips(QToolBar& bar) {
    // A second call changes nothing, as the proxy has another class name.
    if (isPlainStyle(bar.style())) bar.setStyle(stripedStyle());
}

}  // namespace trov::qt
