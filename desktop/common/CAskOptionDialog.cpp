/*
 * Asks a yes/no question and writes the outcome into the configuration's option flags. The answer
 * goes to the keep-length option, while the check box acts on the flag of the option code given.
 * The box is stored the moment it is toggled, so it holds whichever button follows. Without a
 * configuration the dialog still works but stores nothing.
 */
#include "desktop/common/CAskOptionDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"

namespace {

constexpr int kKeepLength = 1;

void setOption(int code, bool on) {
    if (gConfiguration) gConfiguration->setOptionFlag(code, on);
}

}  // namespace

CAskOptionDialog::CAskOptionDialog(int optionCode, const std::string& question, const std::string& checkText,
                                   QWidget* parent)
    : QDialog(parent),
      question_(new QLabel(QString::fromStdString(question), this)),
      optionCode_(optionCode),
      checkBox_(new QCheckBox(QString::fromStdString(checkText), this)) {
    setWindowTitle("Operation Option");
    question_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    yes_ = buttons->addButton(QDialogButtonBox::Yes);
    no_ = buttons->addButton(QDialogButtonBox::No);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question_);
    layout->addWidget(checkBox_);
    layout->addWidget(buttons);
    connect(yes_, &QPushButton::clicked, this, &CAskOptionDialog::accept);
    connect(no_, &QPushButton::clicked, this, &CAskOptionDialog::reject);
    connect(checkBox_, &QCheckBox::toggled, this, &CAskOptionDialog::toggled);
}

void CAskOptionDialog::toggled(bool checked) {
    dontAsk_ = checked;
    // A checked box turns the question (code 0) or the warning (code 2) off.
    if (optionCode_ == 0 || optionCode_ == 2) setOption(optionCode_, !checked);
    if (gConfiguration) gConfiguration->markProfileChanged();
}

void CAskOptionDialog::accept() {
    // Stored before the base call, which closes the dialog and signals its result, so that whoever
    // reacts already finds the new value.
    setOption(kKeepLength, false);
    QDialog::accept();
}

// Escape and the window's close button also end up here in Qt, so dismissing the question counts
// as NO and keeps the length.
void CAskOptionDialog::reject() {
    setOption(kKeepLength, true);
    QDialog::reject();
}
