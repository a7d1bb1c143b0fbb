#pragma once
// "Get TROV Soil Data": which source the soil parameters come from.

#include <array>

#include "desktop/common/ValueDialog.h"

class QRadioButton;

class CSoilChoiceDlg : public ValueDialog {
    Q_OBJECT
public:
    explicit CSoilChoiceDlg(QWidget* parent = nullptr);

    // 0, 1 or 2 for the source chosen; -1 after Cancel.
    int getChoice() const { return choice_; }

    void accept() override;
    void reject() override;
    QRadioButton* sourceButton(int choice) const;

private:
    std::array<QRadioButton*, 3> sources_{};
    int choice_ = 0;
};
