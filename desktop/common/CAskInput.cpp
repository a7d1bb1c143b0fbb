/*
 * Asks for one line of text and holds it for the caller. The text starts as the initial value, or
 * empty without one, and changes only when OK is pressed on a non-empty entry, so cancelling
 * leaves it as it was.
 */
#include "desktop/common/CAskInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CAskInput::CAskInput(const std::string& prompt, const std::optional<std::string>& initial, QWidget* parent)
    : ValueDialog("Station Name", parent),
      prompt_(new QLabel(QString::fromStdString(prompt), this)),
      entry_(new QLineEdit(this)),
      text_(initial.value_or(std::string())) {
    content()->addWidget(prompt_);
    content()->addWidget(entry_);
    entry_->setText(QString::fromStdString(text_));
}

void CAskInput::initDialog() { entry_->setFocus(); }

void CAskInput::accept() {
    // An empty entry keeps the dialog open, without a message.
    if (entry_->text().isEmpty()) return;
    text_ = entry_->text().toStdString();
    QDialog::accept();
}
