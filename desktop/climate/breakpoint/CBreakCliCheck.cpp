/*
 * Offers the ways to change a climate file of other origin and keeps the answer for the caller.
 * The constructor builds three radio buttons under one parent, which makes them exclude each
 * other, and starts with text editing chosen. Continue stores the choice and closes the dialog.
 */
#include "desktop/climate/breakpoint/CBreakCliCheck.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"

CBreakCliCheck::CBreakCliCheck(QWidget* parent) : QDialog(parent) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle("Break Point Climate Data");
    auto* top = new QVBoxLayout(this);
    auto* note = new QLabel("This climate file was not made by PLUVEX or by this program.\nHow do you want to change it?",
                            this);
    top->addWidget(note);
    const auto radio = [this, top](const char* text, int id) {
        auto* b = new QRadioButton(text, this);
        b->setObjectName(res::controlName(id));
        top->addWidget(b);
        return b;
    };
    text_ = radio("Use WordPad to Edit the file", EditTextChoice);
    generator_ = radio("Use Break Point Climate Generator Program (DOS Version)", GeneratorChoice);
    windows_ = radio("Use Break Point Climate Prorgam (Windows Version)", WindowsChoice);
    // Shown but not selectable, so after Continue an answer other than text means the generator.
    windows_->setEnabled(false);
    text_->setChecked(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("Continue", QDialogButtonBox::AcceptRole)->setObjectName(res::controlName(1));
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(res::controlName(2));
    top->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CBreakCliCheck::accept() {
    // Stored only here, so viewAsText() stays false after Cancel although the text button starts
    // out checked.
    viewAsText_ = text_->isChecked();
    QDialog::accept();
}
