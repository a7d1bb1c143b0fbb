#pragma once
// "Change Operation Year": a new starting year beside the current one.

#include "desktop/common/ValueDialog.h"

class CChgYear : public ValueDialog {
    Q_OBJECT
public:
    explicit CChgYear(QWidget* parent = nullptr);

    int newYear = 0;
    int currentYear = 0;

    void accept() override;
    QLineEdit* newYearEdit() const { return newYearEdit_; }
    QLineEdit* currentYearEdit() const { return currentYearEdit_; }

protected:
    void initDialog() override;

private:
    QLineEdit* newYearEdit_;
    QLineEdit* currentYearEdit_;
};
