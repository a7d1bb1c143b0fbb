#pragma once
// "Rotate Hillslope": an angle in degrees, 45 when the dialog opens.

#include "desktop/common/ValueDialog.h"

class CTransformDlg : public ValueDialog {
    Q_OBJECT
public:
    explicit CTransformDlg(QWidget* parent = nullptr);

    float angle = 0.0f;

    void accept() override;
    QLineEdit* degreesEdit() const { return degreesEdit_; }

protected:
    void initDialog() override;

private:
    QLineEdit* degreesEdit_;
};
