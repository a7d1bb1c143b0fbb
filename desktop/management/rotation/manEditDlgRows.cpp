// The rotation editor's rows in the grid: setting a row's type, its Name
// cell's list and its Comments text, and the grid's notifications.

#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <vector>

#include "desktop/management/rotation/RotationGridCheck.h"
#include "desktop/management/rotation/RotationRowRules.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "desktop/management/timeline/RotationTimeline.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

namespace {

const QColor kManEditDlgRowsCellYellow(255, 255, 224);
const QColor kManEditDlgRowsReadOnlyGrey(180, 180, 180);

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A date cell's text without the UTF-8 encoder, which only text beyond ASCII needs.
std::string asciiText(const QString& text) {
    // Each UTF-16 unit maps to one byte as long as the text is pure ASCII, so the size is known up
    // front.
    std::string out(static_cast<size_t>(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        // The first unit at or above 0x80 drops the partial result and converts the whole text.
        if (ch >= 0x80) return text.toStdString();
        out[static_cast<size_t>(i)] = static_cast<char>(ch);
    }
    return out;
}

}  // namespace

// Finds the type code for a Type cell's text and applies it to the table row. Text that names no
// type, or an index outside the table's capacity, leaves the row as it was.
void manEditDlg::applyTypeText(int rowIndex, const std::string& text) {
    const std::optional<int> code = types_.codeForText(text);
    if (!code || rowIndex < 0 || rowIndex >= RotationRowTable::kCapacity) return;
    manEditOperation& row = table_.row(rowIndex);
    // Defaults only come with a new type: a click on the Name cell re-applies
    // the same type and must keep the row's values.
    if (rowIndex >= table_.rowCount() || rotation_rows::editorCode(row, cropland_) != *code)
        rotation_rows::applyTypeDefaults(row, *code);
    // Runs even when the type is unchanged, since it also rebuilds the Name cell's list. It stores
    // the new type in the row, so the comparison above has to come first.
    applyOperationType(*code, rowIndex);
}

// Writes the type, date and name into the table row, then refreshes the Comments and Name cells.
// Row index 0 sits in grid row 1.
void manEditDlg::applyOperationType(int code, int rowIndex) {
    manEditOperation& row = table_.row(rowIndex);
    const int gridRow = rowIndex + 1;
    // Must run before setRowCount below, after which the row no longer counts as new.
    if (rowIndex >= table_.rowCount() && cropland_) rotation_rows::applyNewRowDefaults(row, code);
    // Rangeland types are stored without their offset, so editor code kRangelandOffset + 3 is
    // stored as 3. Cropland codes are stored unchanged.
    row.type = cropland_ ? code : code - rotation_types::kRangelandOffset;
    // Only the row directly below the last one is appended: with 5 rows, index 5 raises the count
    // to 6.
    if (rowIndex == table_.rowCount() && rowIndex < RotationRowTable::kCapacity) {
        table_.setRowCount(rowIndex + 1);
        const std::optional<rotation_rows::RowDate> typed =
            rotation_rows::parseRowDate(grid_->getItemText(gridRow, DateColumn).toStdString());
        if (typed) {
            row.month = typed->month;
            row.day = typed->day;
            row.year = typed->year;
        } else if (rowIndex > 0) {
            // A new row without a valid typed date takes the date of the operation above it.
            const manEditOperation& above = table_.row(rowIndex - 1);
            row.month = above.month;
            row.day = above.day;
            row.year = above.year;
        }
        // With 6 operations in grid rows 1 to 6 this asks for 8 rows, 0 to 7, so row 7 stays free
        // for the next operation.
        ensureGridRows(table_.rowCount() + 2);
    }
    const std::optional<RotationRecordLists::Kind> list = rotation_rows::recordListOf(code);
    const std::string name =
        rotation_rows::deriveName(table_, rowIndex, code, rotationRecordLists(), rotation_->getInitialCropName());
    // A row without a name holds nullopt rather than an empty string; setNameCell shows it as an
    // empty cell.
    row.setName(name.empty() ? std::nullopt : std::optional<std::string>(name));
    const bool removal = code == crop_event::ResidueRemovalFrac && cropland_;
    // The shares must be in the row before removalSharesText builds the comment from them.
    if (removal) rotation_rows::takeRemovalShares(row, name);
    setComments(gridRow, removal ? rotation_rows::removalSharesText(row)
                                 : rotation_rows::describeRow(row, cropland_, metricUnits_));
    // Comes after setName because the cell shows the name stored in the row.
    setNameCell(gridRow, list);
}

// Offers the names of the given record list in a yellow, editable cell. Without a list, or with an
// empty one, the cell becomes grey and read-only.
void manEditDlg::setNameCell(int gridRow, const std::optional<RotationRecordLists::Kind>& list) {
    const manEditOperation& row = table_.row(gridRow - 1);
    const std::vector<std::string>* names = list ? &rotationRecordLists().of(*list) : nullptr;
    // While updating_ is set, onCellEdited and onCellClicked return at once, so these writes are
    // not taken for user input. The guard restores the previous value on leaving, which keeps
    // nested use correct.
    const QScopedValueRollback guard(updating_, true);
    if (names && !names->empty()) {
        QStringList options;
        for (const std::string& n : *names) options << qs(n);
        grid_->setCellCombo(gridRow, NameColumn, options);
        grid_->setItemReadOnly(gridRow, NameColumn, false);
        grid_->setItemBkColour(gridRow, NameColumn, kManEditDlgRowsCellYellow);
    } else {
        grid_->setCellCombo(gridRow, NameColumn, {});
        grid_->setItemReadOnly(gridRow, NameColumn, true);
        grid_->setItemBkColour(gridRow, NameColumn, kManEditDlgRowsReadOnlyGrey);
    }
    grid_->setItemText(gridRow, NameColumn, qs(row.name.value_or(std::string())));
}

void manEditDlg::setComments(int gridRow, const std::string& text) {
    const QScopedValueRollback guard(updating_, true);
    grid_->setItemText(gridRow, CommentsColumn, qs(text));
    widenCommentsFor(qs(text));
}

void manEditDlg::describeRow(int /*code*/, int gridRow) {
    // Grid row 0 and the blank rows below the last operation have no table row to describe.
    if (gridRow < 1 || gridRow > table_.rowCount()) return;
    setComments(gridRow, rotation_rows::describeRow(table_.row(gridRow - 1), cropland_, metricUnits_));
}

// A click on a Name cell re-applies the row's type to refresh its list. That also derives the name
// anew, so the name shown before the click is kept and put back at the end.
void manEditDlg::onCellClicked(int row, int column) {
    if (row < 1 || updating_) return;
    if (column == ParameterColumn) {
        editOperationParameters(row);
        return;
    }
    if (column != NameColumn) return;
    const QString before = grid_->getItemText(row, NameColumn);
    if (row > 1) grid_->setItemReadOnly(row, TypeColumn, false);
    const std::string type = grid_->getItemText(row, TypeColumn).toStdString();
    if (row == 1) {
        // The initial conditions keep their type; only the list is offered.
        applyOperationType(cropland_ ? crop_event::Initial : rotation_types::kRangelandInitial, 0);
    } else {
        applyTypeText(row - 1, type);
    }
    // An empty cell keeps the derived name. The count is checked because a row whose type text was
    // not recognised may still be outside the table.
    if (!before.isEmpty() && row - 1 < table_.rowCount()) {
        table_.row(row - 1).setName(before.toStdString());
        const QScopedValueRollback guard(updating_, true);
        grid_->setItemText(row, NameColumn, before);
    }
}

void manEditDlg::onCellEdited(int row, int column) {
    if (updating_ || row < 1) return;
    if (column == TypeColumn) {
        applyTypeText(row - 1, grid_->getItemText(row, TypeColumn).toStdString());
        // The type change may have appended a row, so the timeline is given the rows again.
        timeline_->setRows(*rotation_, table_.used());
        return;
    }
    if (column != NameColumn || row - 1 >= table_.rowCount()) return;
    manEditOperation& r = table_.row(row - 1);
    const std::string name = grid_->getItemText(row, NameColumn).toStdString();
    r.setName(name);
    // Types are compared as stored, so the cropland_ test keeps a rangeland number, stored less
    // its offset, from passing for ResidueRemovalFrac.
    if (cropland_ && r.type == crop_event::ResidueRemovalFrac && rotation_rows::takeRemovalShares(r, name))
        setComments(row, rotation_rows::removalSharesText(r));
}

bool manEditDlg::hasNewerOperations() const {
    // Starts below the initial conditions in grid row 1; the first empty Type cell ends the list.
    for (int r = 2; r < grid_->rowCount(); ++r) {
        const QString type = grid_->getItemText(r, TypeColumn);
        if (type.isEmpty()) break;
        if (rotation_types::isNewerTypeText(type.toStdString())) return true;
    }
    return false;
}

// Copies edited Date cells into the table and returns false at the first invalid one, when the
// rows above have already taken theirs. The removed range is in grid rows, both ends included, and
// its dates are not read, so a bad date there does not stop the call.
bool manEditDlg::takeTypedDates(std::optional<std::pair<int, int>> removed) {
    // Reading from grid row 0 makes the index equal the grid row: 4 operations give entries 0 to
    // 4, and the loop handles 2 to 4.
    const std::vector<QString> dates = grid_->columnTexts(DateColumn, 0, table_.rowCount() + 1);
    for (int r = 2; r < static_cast<int>(dates.size()); ++r) {
        if (removed && r >= removed->first && r <= removed->second) continue;
        manEditOperation& row = table_.row(r - 1);
        const std::string text = asciiText(dates[static_cast<size_t>(r)]);
        // An unchanged cell still matches the row's own formatted date and needs no parsing.
        if (text == rotation_rows::dateText(row.month, row.day, row.year)) continue;
        const std::optional<rotation_rows::RowDate> typed = rotation_rows::parseRowDate(text);
        if (!typed) {
            trov::showErrorBox("Management schedule not correct", trov::strprintf("Error in Row: %d, date not valid", r));
            return false;
        }
        row.month = typed->month;
        row.day = typed->day;
        row.year = typed->year;
    }
    return true;
}

bool manEditDlg::checkGridDates() {
    // The check reads no row past the capacity.
    const int rows = std::min(grid_->rowCount(), RotationRowTable::kCapacity + 1);
    const std::vector<QString> dates = grid_->columnTexts(DateColumn, 0, rows);
    const std::vector<QString> types = grid_->columnTexts(TypeColumn, 0, rows);
    // Gives the check one grid row at a time from the two columns; both were read from row 0, so r
    // indexes them alike.
    const auto read = [&](int r) {
        const auto at = static_cast<size_t>(r);
        return rotation_rows::GridRowCells{asciiText(dates[at]), !types[at].isEmpty()};
    };
    return rotation_rows::checkGridDates(read, rows, table_);
}
