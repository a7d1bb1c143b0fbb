/*
 * Asks for one rotation angle: opening puts 45 in the field, and accepting stores a checked entry
 * in angle.
 */
#include "desktop/common/CTransformDlg.h"

#include <QLineEdit>

CTransformDlg::CTransformDlg(QWidget* parent) : ValueDialog("Rotate Hillslope", parent) {
    degreesEdit_ = addLineEdit("Degrees");
}

void CTransformDlg::initDialog() {
    angle = 45.0f;
    degreesEdit_->setText(formatFloat(static_cast<double>(angle)));
}

void CTransformDlg::accept() {
    const auto v = readFloat(degreesEdit_, "Degrees", 0.0, 359.0);
    // A refused entry leaves angle as it was and the dialog open.
    if (!v) return;
    angle = *v;
    QDialog::accept();
}
