#pragma once
// "Shredding or Cutting": the percent of standing residue shredded or cut.

#include "desktop/common/ValueDialog.h"

class CShredDlg : public ValueDialog {
    Q_OBJECT
public:
    explicit CShredDlg(QWidget* parent = nullptr);

    float percent = 0.0f;

    void accept() override;
    QLineEdit* percentEdit() const { return percentEdit_; }

protected:
    void initDialog() override;

private:
    QLineEdit* percentEdit_;
};
