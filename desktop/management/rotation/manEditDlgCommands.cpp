// The rotation editor's row commands: delete, insert, copy, cut, paste,
// change of year, insertion of a rotation file, the date picker and printing.

#include <cstdio>

#include "desktop/common/CChgYear.h"
#include "desktop/management/print/RotationPrintout.h"
#include "desktop/management/rotation/CCalDlg4.h"
#include "desktop/management/rotation/RotationGridCheck.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

// Carries out the commands on grid rows, and they share one path: read the selection, take the
// typed dates into the table, change the table, then redraw the grid from it. The dates have to go
// first, because the redraw rewrites the Date column from the table. A missing selection, an
// unreadable date or a refusal by the table ends a command before the redraw. The date picker
// instead works on the focus row and rewrites a single cell, and printing reads the grid's texts
// as they stand.
void manEditDlg::OnDelete() {
    const auto selection = selectedRows();
    if (!selection || !takeTypedDates(selection)) return;
    const int before = table_.rowCount();
    if (!table_.deleteRows(selection->first, selection->second)) return;
    clearGridRows(table_.rowCount() + 1, before + 1);
    refreshRows();
}

void manEditDlg::OnInsertRow() {
    const auto selection = selectedRows();
    if (selection && takeTypedDates() && table_.insertRow(selection->first)) refreshRows();
}

void manEditDlg::OnCopy() {
    const auto selection = selectedRows();
    if (selection && takeTypedDates()) table_.copy(selection->first, selection->second);
}

void manEditDlg::OnCut() {
    const auto selection = selectedRows();
    // The cut rows keep their typed dates in the copy buffer.
    if (!selection || !takeTypedDates()) return;
    const int before = table_.rowCount();
    if (!table_.cut(selection->first, selection->second)) return;
    // With 10 table rows and 3 cut, 7 remain: grid rows 8, 9 and 10 still show old texts and are
    // cleared, while refreshRows rewrites rows 1 to 7.
    clearGridRows(table_.rowCount() + 1, before + 1);
    refreshRows();
}

void manEditDlg::OnPaste() {
    const auto selection = selectedRows();
    if (selection && takeTypedDates() && table_.paste(selection->first)) refreshRows();
}

void manEditDlg::OnChangeYear() {
    const auto selection = selectedRows();
    if (!selection || !RotationRowTable::mayChangeYear(selection->first) || !takeTypedDates()) return;
    // The grid has more rows than the table. With 12 table rows, a selection of 5 to 40 is cut to
    // 5 to 12, and one that starts at 13 is left alone.
    const int last = std::min(selection->second, table_.rowCount());
    if (selection->first > table_.rowCount()) return;
    CChgYear dialog(this);
    // Both years start at that of the first selected row, so the shift is a difference: going from
    // 3 to 5 moves all selected rows by 2 and keeps the gaps between them.
    dialog.currentYear = dialog.newYear = table_.row(selection->first - 1).year;
    if (dialog.exec() != QDialog::Accepted) return;
    table_.shiftYears(selection->first, last, dialog.newYear - dialog.currentYear);
    refreshRows();
}

void manEditDlg::OnInsertRotationFile() {
    const std::string folder = gDirectories.getManagementsDir() + "/";
    const std::optional<std::string> chosen =
        trov::reporter().chooseDataFile({folder, "*.rot", "Select a rotation file:"});
    const auto selection = selectedRows();
    if (!chosen || !selection || !takeTypedDates()) return;
    if (table_.insertRotationFile(*rotation_, folder + *chosen, selection->first, selection->second)) refreshRows();
}

void manEditDlg::OnEditDate() {
    // The initial conditions stay on 1/1/1.
    const int r = focusRow();
    // The limit is the table's capacity, not its row count, so a blank grid row below the last
    // operation can be given a date too.
    if (r < 2 || r - 1 >= RotationRowTable::kCapacity) return;
    CCalDlg4 dialog(this);
    int month = 0;
    int day = 0;
    int year = 0;
    char rest = 0;
    const std::string text = grid_->getItemText(r, DateColumn).toStdString();
    // The extra %c catches anything after the year: "4/15/2" reads three values and is taken,
    // "4/15/2x" reads four and is not. The dialog then opens with its own starting date.
    if (std::sscanf(text.c_str(), "%d/%d/%d%c", &month, &day, &year, &rest) == 3 && month >= 1 && month <= 12 &&
        day >= 1 && day <= 31 && year >= 1 && year <= 200) {
        dialog.month = month;
        dialog.day = day;
        dialog.year = year;
    }
    if (dialog.exec() != QDialog::Accepted) return;
    manEditOperation& row = table_.row(r - 1);
    row.month = dialog.month;
    row.day = dialog.day;
    row.year = dialog.year;
    grid_->setItemText(r, DateColumn, QString::fromStdString(rotation_rows::dateText(row.month, row.day, row.year)));
}

void manEditDlg::OnPrint() {
    std::vector<RotationPrintRow> rows;
    for (int r = 1; r < grid_->rowCount(); ++r) {
        const QString date = grid_->getItemText(r, DateColumn);
        // Blank grid rows have no date and are left out of the printout; the initial conditions in
        // row 1 carry 1/1/1 and are printed.
        if (date.isEmpty()) continue;
        rows.push_back(RotationPrintRow::cut(date, grid_->getItemText(r, TypeColumn),
                                             grid_->getItemText(r, NameColumn), grid_->getItemText(r, CommentsColumn)));
    }
    printRotation(rows, windowTitle(), this);
}
