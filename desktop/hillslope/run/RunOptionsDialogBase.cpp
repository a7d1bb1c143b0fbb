/*
 * Gives run options dialogs a Help button, an F1 key and a years row on top of ValueDialog. The
 * button and the key both end in OnHelp, which derives the topic from the dialog number kept at
 * construction.
 */
#include "desktop/hillslope/run/RunOptionsDialogBase.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/fields/UpDownSpin.h"

RunOptionsDialogBase::RunOptionsDialogBase(const QString& title, int dialog, int helpButton, QWidget* parent)
    : ValueDialog(title, parent), dialog_(dialog) {
    setObjectName(res::dialogName(dialog));
    buttons()->addButton(QDialogButtonBox::Help)->setObjectName(res::controlName(helpButton));
    connect(buttons(), &QDialogButtonBox::helpRequested, this, &RunOptionsDialogBase::OnHelp);
}

void RunOptionsDialogBase::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(dialog_)); }

void RunOptionsDialogBase::keyPressEvent(QKeyEvent* event) {
    // F1 is consumed here; every other key goes on to the base class, which keeps its own
    // handling.
    if (event->key() == Qt::Key_F1) {
        OnHelp();
        return;
    }
    ValueDialog::keyPressEvent(event);
}

// The row is optional: until a derived class calls this, yearsSpin() returns null.
QLineEdit* RunOptionsDialogBase::addYearsRow(int editControl, int spinControl) {
    auto* years = new QLineEdit(this);
    years->setObjectName(res::controlName(editControl));
    years->setMaximumWidth(80);
    yearsSpin_ = new UpDownSpin(years, this);
    yearsSpin_->setObjectName(res::controlName(spinControl));
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(years);
    row->addWidget(yearsSpin_);
    row->addStretch(1);
    form()->addRow(QStringLiteral("Simulation years:"), row);
    return years;
}
