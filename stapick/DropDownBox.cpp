#include "stapick/DropDownBox.h"

#include <QAbstractItemView>

DropDownBox::DropDownBox(QWidget* parent) : QComboBox(parent) {
    // A plain list under the box: some styles open a menu as high as the screen.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

void DropDownBox::showPopup() {
    // The list was made for the style's menu, which scrolls without a bar.
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    if (popup == window() || popup->height() <= kDropHeight) return;
    // Below the box, or above it where the screen ends.
    QRect placed = popup->geometry();
    if (placed.top() >= mapToGlobal(QPoint(0, 0)).y())
        placed.setHeight(kDropHeight);
    else
        placed.setTop(placed.bottom() + 1 - kDropHeight);
    popup->setGeometry(placed);
    view()->scrollTo(view()->currentIndex());
}
