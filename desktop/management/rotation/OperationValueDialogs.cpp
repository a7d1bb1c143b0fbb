/*
 * Edits the percentages of one scheduled operation in three small dialogs built on ValueDialog.
 * Each initDialog copies the public members into the edit boxes, and each accept reads the boxes
 * back within 0 to 100 and stores them. A value that is refused returns early, so the dialog stays
 * open and the members keep their old values.
 */
#include "desktop/management/rotation/OperationValueDialogs.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "desktop/common/ResourceIds.h"

namespace {
QString percentText(float v) { return ValueDialog::formatFloat(static_cast<double>(v)); }
}  // namespace

CBurnDlg::CBurnDlg(QWidget* parent) : ValueDialog("Burning Operation", parent) {
    setObjectName(res::dialogName(kResource));
    standingEdit_ = addLineEdit("Percent of Standing Residue Lost:");
    flatEdit_ = addLineEdit("Percent of Flat Residue Lost:");
    standingEdit_->setObjectName(res::controlName(StandingEdit));
    flatEdit_->setObjectName(res::controlName(FlatEdit));
}

void CBurnDlg::initDialog() {
    standingEdit_->setText(percentText(standingLost));
    flatEdit_->setText(percentText(flatLost));
}

void CBurnDlg::accept() {
    const auto standing = readFloat(standingEdit_, "Percent of Standing Residue Lost", 0.0, 100.0);
    if (!standing) return;
    // Both boxes are read before either member is written, so a refused flat value does not leave
    // a new standing value behind.
    const auto flat = readFloat(flatEdit_, "Percent of Flat Residue Lost", 0.0, 100.0);
    if (!flat) return;
    standingLost = *standing;
    flatLost = *flat;
    QDialog::accept();
}

CAnnualCutDlg::CAnnualCutDlg(QWidget* parent) : ValueDialog("Cut Annual", parent), noteLabel_(new QLabel(this)) {
    setObjectName(res::dialogName(kResource));
    noteLabel_->setObjectName(res::controlName(NoteLabel));
    noteLabel_->setWordWrap(true);
    noteLabel_->hide();
    // The note row is added before the edit box so that it stands above it, and it stays hidden
    // unless a note is set.
    form()->addRow(noteLabel_);
    cutEdit_ = addLineEdit("Percentage of crop height cut %");
    cutEdit_->setObjectName(res::controlName(CutEdit));
}

void CAnnualCutDlg::initDialog() {
    // Title and note are applied here because setTitle and setNote can only be called after the
    // constructor has run.
    if (!title_.empty()) setWindowTitle(QString::fromStdString(title_));
    if (!note_.empty()) {
        noteLabel_->setText(QString::fromStdString(note_));
        noteLabel_->show();
    }
    cutEdit_->setText(percentText(cutPercent));
}

void CAnnualCutDlg::accept() {
    const auto v = readFloat(cutEdit_, "Percentage of crop height cut", 0.0, 100.0);
    if (!v) return;
    cutPercent = *v;
    QDialog::accept();
}

CGrazeOnDlg::CGrazeOnDlg(QWidget* parent) : ValueDialog("Graze Fixed Amount", parent) {
    setObjectName(res::dialogName(kResource));
    removedEdit_ = addLineEdit("Percent of live biomass removed %");
    removedEdit_->setObjectName(res::controlName(RemovedEdit));
}

void CGrazeOnDlg::initDialog() { removedEdit_->setText(percentText(removedPercent)); }

void CGrazeOnDlg::accept() {
    const auto v = readFloat(removedEdit_, "Percent of live biomass removed", 0.0, 100.0);
    if (!v) return;
    removedPercent = *v;
    QDialog::accept();
}
