/*
 * Edits a single percentage, loaded from the public member percent and stored back on acceptance.
 */
#include "desktop/common/CShredDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CShredDlg::CShredDlg(QWidget* parent) : ValueDialog("Shredding or Cutting", parent), percentEdit_(new QLineEdit(this)) {
    auto* row = new QHBoxLayout;
    // The edit shares a row with its "%" sign, below a label that takes a full row.
    row->addWidget(percentEdit_);
    row->addWidget(new QLabel("%", this));
    form()->addRow(new QLabel("Percent of Standing Residue Shredded or Cut:", this));
    form()->addRow(row);
}

void CShredDlg::initDialog() { percentEdit_->setText(formatFloat(static_cast<double>(percent))); }

void CShredDlg::accept() {
    const auto v = readFloat(percentEdit_, "Percent of Standing Residue Shredded or Cut", 0.0, 100.0);
    // An unusable entry leaves percent unchanged and the dialog open.
    if (!v) return;
    percent = *v;
    QDialog::accept();
}
