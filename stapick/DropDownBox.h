#pragma once
// A toolbar box whose list drops at most 100 pixels below it (above it when
// the screen ends there), scrolling through the rest, whatever the style.

#include <QComboBox>

class DropDownBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kDropHeight = 100;

    explicit DropDownBox(QWidget* parent = nullptr);
    void showPopup() override;
};
