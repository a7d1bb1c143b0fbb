/*
 * Builds a dialog frame with a form inside a content area and OK and Cancel below, for subclasses
 * to fill. The constructor only lays out the frame; the first showEvent() calls initDialog(), and
 * the read functions pass their checks on to the shared number box functions.
 */
#include "desktop/common/ValueDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "desktop/common/NumberBox.h"
#include "platform/core/Format.h"


ValueDialog::ValueDialog(const QString& title, QWidget* parent)
    : QDialog(parent),
      content_(new QVBoxLayout),
      form_(new QFormLayout),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    // The form sits inside the content area, so whatever a subclass adds to either stays above the
    // buttons.
    content_->addLayout(form_);
    layout->addLayout(content_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString ValueDialog::formatFloat(double value) { return QString::fromStdString(trov::strprintf("%.6g", value)); }

void ValueDialog::showEvent(QShowEvent* event) {
    // initDialog() is virtual and would not reach the subclass from the constructor, so it waits
    // for the first show. Later shows keep what the controls hold.
    if (!initialised_) {
        initialised_ = true;
        initDialog();
    }
    QDialog::showEvent(event);
}

QLineEdit* ValueDialog::addLineEdit(const QString& label) {
    auto* edit = new QLineEdit(this);
    form_->addRow(label, edit);
    return edit;
}



std::optional<float> ValueDialog::readFloat(QLineEdit* edit, const QString& field, std::optional<double> low,
                                            std::optional<double> high) {
    return readFloatBox(edit, field, low, high);
}

std::optional<int> ValueDialog::readInt(QLineEdit* edit, const QString& field, std::optional<int> low,
                                        std::optional<int> high) {
    return readIntBox(edit, field, low, high);
}
