/*
 * Lets the user enter a new starting year, with the current one shown read-only. The caller sets
 * both public years before initDialog copies them into the boxes; newYear changes only when accept
 * reads a number.
 */
#include "desktop/common/CChgYear.h"

#include <QLineEdit>

CChgYear::CChgYear(QWidget* parent) : ValueDialog("Change Operation Year", parent) {
    newYearEdit_ = addLineEdit("New Starting Year");
    currentYearEdit_ = addLineEdit("Current Starting Year");
    currentYearEdit_->setReadOnly(true);
}

void CChgYear::initDialog() {
    newYearEdit_->setText(QString::number(newYear));
    currentYearEdit_->setText(QString::number(currentYear));
}

void CChgYear::accept() {
    const auto year = readInt(newYearEdit_, "New Starting Year");
    if (!year) return;
    newYear = *year;
    QDialog::accept();
}
