// The OPSBANK management editor's rows: the grid read into the row table and
// shown again, and the row commands of the context menu.

#include <QTableWidgetItem>

#include "desktop/common/CChgYear.h"
#include "desktop/management/opsbank/CRotable3.h"
#include "desktop/management/rotation/CCalDlg4.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/OpsbankRotation.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

namespace {

std::string cellText(const trov::qt::GridCtrl& grid, int row, int column) {
    return grid.getItemText(row, column).toStdString();
}

}  // namespace

// Typed text exists only in the grid until this runs. A row command that left it out would work on
// old rows, and showRows would then write them over what the user typed.
void CRotable3::takeGrid() {
    for (int r = 1; r < kGridRows; ++r) {
        // The record is updated in place. Its killCrop and stir have no column and are not touched
        // here, so the values set by fillFromOperation survive each reading of the grid.
        OpsbankRowRecord& record = table_.row(r);
        record.date = cellText(*grid_, r, DateColumn);
        record.interval = grid_->getCellCheck(r, IntvColumn);
        record.operation = cellText(*grid_, r, OperationColumn);
        record.crop = cellText(*grid_, r, CropColumn);
        record.residue = cellText(*grid_, r, ResidueColumn);
        record.residueAmount = cellText(*grid_, r, ResidueAmountColumn);
        record.yield = cellText(*grid_, r, YieldColumn);
        record.yieldUnit = cellText(*grid_, r, YieldUnitColumn);
    }
}

void CRotable3::showRows() {
    const QSignalBlocker quiet(grid_);
    // All rows are written again, since one insertion or deletion can move every row below it.
    for (int r = 1; r < kGridRows; ++r) writeRowRecord(r, table_.row(r));
    grid_->viewport()->update();
}

// Num and Det are left out because they belong to the position and not to the operation; setUpGrid
// wrote them once. The amounts go through setAmountCell so that the lock moves along with the
// text.
void CRotable3::writeRowRecord(int gridRow, const OpsbankRowRecord& record) {
    grid_->setItemText(gridRow, DateColumn, QString::fromStdString(record.date));
    grid_->setCellCheck(gridRow, IntvColumn, record.interval);
    grid_->setItemText(gridRow, OperationColumn, QString::fromStdString(record.operation));
    grid_->setItemText(gridRow, CropColumn, QString::fromStdString(record.crop));
    grid_->setItemText(gridRow, ResidueColumn, QString::fromStdString(record.residue));
    setAmountCell(gridRow, ResidueAmountColumn, record.residueAmount);
    setAmountCell(gridRow, YieldColumn, record.yield);
    grid_->setItemText(gridRow, YieldUnitColumn, QString::fromStdString(record.yieldUnit));
}

// Residue Amt and Yield take typed numbers only where the row has one.
void CRotable3::setAmountCell(int gridRow, int column, const std::string& text) {
    grid_->setItemText(gridRow, column, QString::fromStdString(text));
    // The lock is set whenever a row is written, so an amount the user has emptied becomes
    // read-only the next time the rows are shown.
    grid_->setItemReadOnly(gridRow, column, text.empty());
}

void CRotable3::OnInsertRow() {
    const auto selection = selectedRows();
    if (!selection) return;
    takeGrid();
    if (table_.insertRow(selection->first)) showRows();
}

void CRotable3::OnDelete() {
    const auto selection = selectedRows();
    if (!selection) return;
    takeGrid();
    if (table_.deleteRows(selection->first, selection->second)) showRows();
}

void CRotable3::OnCopy() {
    const auto selection = selectedRows();
    if (!selection) return;
    // Copying changes no row, so nothing is shown again, but the grid must still be read for the
    // copy to include typed text.
    takeGrid();
    table_.copy(selection->first, selection->second);
}

void CRotable3::OnPaste() {
    const auto selection = selectedRows();
    if (!selection) return;
    takeGrid();
    if (table_.paste(selection->first)) showRows();
}

void CRotable3::OnChangeYear() {
    const auto selection = selectedRows();
    // selectedRows keeps the first row at 1 or above; the upper end is checked here, before the
    // row is looked up in the table.
    if (!selection || selection->first >= kGridRows) return;
    takeGrid();
    const std::string& first = table_.row(selection->first).date;
    if (first.empty()) return;
    CChgYear dialog(this);
    const auto date = readOpsbankRowDate(first);
    // Both years start out equal, so OK without a change gives a shift of 0.
    dialog.currentYear = dialog.newYear = date ? date->year : 0;
    if (dialog.exec() != QDialog::Accepted) return;
    // The selected rows are moved by the difference, not set to one year: 2005 changed to 2008
    // adds 3 to each date, and a rotation over several years keeps its spacing.
    if (table_.changeYear(selection->first, selection->second, dialog.newYear - dialog.currentYear)) showRows();
}

void CRotable3::OnEditDate() {
    const int r = focusRow();
    if (r < 1 || r >= kGridRows) return;
    CCalDlg4 dialog(this);
    // With an empty or unreadable date the dialog keeps its own starting date.
    if (const auto date = readOpsbankRowDate(cellText(*grid_, r, DateColumn))) {
        dialog.month = date->month;
        dialog.day = date->day;
        dialog.year = date->year;
    }
    if (dialog.exec() != QDialog::Accepted) return;
    // The date goes straight into the grid, where the next command picks it up through takeGrid.
    grid_->setItemText(r, DateColumn, QString::fromStdString(OpsbankRowDate{dialog.month, dialog.day, dialog.year}.text()));
}

void CRotable3::OnInsertRotationFile() {
    const std::string folder = gDirectories.getManagementsDir() + "/";
    const std::optional<std::string> chosen =
        trov::reporter().chooseDataFile({folder, "*.mgt", "Select a OPSBANK rotation file:"});
    const auto selection = selectedRows();
    // Nothing has been changed up to here, so cancelling the file box or having no selection ends
    // the command without effect.
    if (!chosen || !selection) return;
    takeGrid();
    // The chosen file is loaded as a separate management and only its rows are taken; its
    // contouring and description do not reach this one.
    const OpsbankRotation other(folder + *chosen);
    if (table_.insertRows(selection->first, selection->second, OpsbankRowTable::rowsOf(other))) showRows();
}
