// Storing the editor's values: Save, Save As, and leaving a record with edits
// (another record, the other units).

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <random>

#include "desktop/common/CSaveImpoundDB.h"
#include "desktop/map/editors/CImpoundDlg.h"
#include "engine/config/records/ImpoundDB.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

using namespace impound_form;

namespace {

constexpr std::string_view kUpdateQuestion = "Update impoundment parameters?";

}  // namespace

std::array<std::string, 3> CImpoundDlg::commentTexts() const {
    return {comments_[0]->text().toStdString(), comments_[1]->text().toStdString(),
            comments_[2]->text().toStdString()};
}

std::vector<TableRow> CImpoundDlg::tableRows(const trov::qt::GridCtrl& grid, int columns) const {
    std::vector<TableRow> rows;
    // Grid row 0 holds the headings, so data starts at row 1 and the stored row names count from
    // zero: grid row 1 becomes "0", row 2 becomes "1".
    for (int r = 1; r < grid.rowCount(); ++r) {
        TableRow row{std::to_string(r - 1), {}};
        for (int c = 1; c <= columns; ++c) row.values.push_back(grid.getItemText(r, c).toStdString());
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> CImpoundDlg::valueColumn(const trov::qt::GridCtrl& grid, int rows) const {
    std::vector<std::string> values;
    // Values sit in column 2. The walk also stops at the grid's last row, so the result can be
    // shorter than the requested count.
    for (int r = 1; r <= rows && r < grid.rowCount(); ++r) values.push_back(grid.getItemText(r, 2).toStdString());
    return values;
}

// The grids are read as text in the units they are shown in, so english_ must still describe what
// is on screen when this runs. A shownKind_ of -1 means no structure is shown, and the structure
// grid is then skipped while the other values are still stored.
void CImpoundDlg::storeInto(ImpoundRecord& record) const {
    pending_.applyTo(record);
    if (shownKind_ == kStageDischargeKind)
        storeStageDischarge(record, tableRows(*structureGrid_, 2), english_);
    else if (shownKind_ >= 0 && db_)
        storeStructureValues(record, shownKind_, valueColumn(*structureGrid_, parameterRows(*db_, shownKind_)),
                             english_);
    storeMiscValues(record, valueColumn(*miscGrid_, kMiscRows), english_);
    storeStageAreaLength(record, tableRows(*stageGrid_, 3), english_);
    record.setModified();
    storeComments(record, commentTexts());
}

// Needs a database: db_ is used unchecked here, and the callers test it first.
bool CImpoundDlg::saveDatabase() {
    db_->setDirty();
    // A record file that cannot be written has been reported with its step.
    return db_->save().ok();
}

bool CImpoundDlg::leaveRecord() {
    if (!edited_ || !record_ || !db_) return true;
    edited_ = false;
    // True means the caller may move on, not that something was stored: a locked record skips the
    // question, and both it and the answer No leave the record without the edits.
    if (record_->isLocked() || !trov::askYesNo(recordName_, kUpdateQuestion)) return true;
    storeInto(*record_);
    return saveDatabase();
}

void CImpoundDlg::OnSave() {
    if (record_ && record_->isLocked()) {
        trov::askYesNo("Record is READ-ONLY from TROV distribution, can't modify",
                       "Discard changes and continue?\n\n(Note:To save changes click No and use SaveAs to create a "
                       "new record)");
        return;
    }
    // Without a record there is nothing to store.
    if (!record_ || !db_) {
        accept();
        return;
    }
    // Answering No closes the editor without storing. After Yes, a failed write returns before
    // accept, so the dialog stays open with the values still in its controls.
    if (trov::askYesNo(recordName_, kUpdateQuestion)) {
        storeInto(*record_);
        if (!saveDatabase()) return;
    }
    accept();
}

void CImpoundDlg::OnSaveAs() {
    if (!db_) return;
    CSaveImpoundDB dlg(this);
    dlg.name = nameBox_->currentText().toStdString();
    const std::array<std::string, 3> texts = commentTexts();
    dlg.description = texts[0];
    dlg.source = texts[1];
    dlg.comments = texts[2];
    dlg.dropSpillway = pending_.dropSpillway;
    dlg.culvert1 = pending_.culvert1;
    dlg.culvert2 = pending_.culvert2;
    dlg.rockFillCheckDam = pending_.rockFill;
    dlg.emergencySpillway = pending_.emergency;
    dlg.filterFence = pending_.filterFence;
    dlg.perforatedRiser = pending_.riser;
    if (dlg.exec() != QDialog::Accepted) return;

    // The name is checked before any control or record changes, so a refusal here leaves the
    // editor as it was.
    if (db_->findRecord(dlg.name)) {
        trov::showErrorBox("Did not save information", "An impoundment with this name already exists");
        return;
    }
    // Seeded once and kept for later calls. The last function passed to makeRecordKey draws
    // numbers from 0 to 9999, and the one before it tells whether a key is already taken.
    static std::mt19937 numbers{std::random_device{}()};
    const std::optional<std::string> key = makeRecordKey(
        dlg.name, [this](std::string_view k) { return db_->findRecordByKey(k) != nullptr; },
        [] { return static_cast<int>(numbers() % 10000); });
    if (!key) {
        trov::showErrorBox("Did not save information", "No free key for a new impoundment record");
        return;
    }
    // The dialog's answers go back into the controls and pending_ first, because storeInto takes
    // its values from there and not from the dialog.
    comments_[0]->setText(QString::fromStdString(dlg.description));
    comments_[1]->setText(QString::fromStdString(dlg.source));
    comments_[2]->setText(QString::fromStdString(dlg.comments));
    // Filled by position, so this order must match the order of the fields in PendingStructures.
    pending_ = {dlg.dropSpillway, dlg.culvert1, dlg.culvert2, dlg.rockFillCheckDam, dlg.emergencySpillway,
                dlg.filterFence, dlg.perforatedRiser};

    ImpoundRecord* added = db_->addRecord(*key, dlg.name);
    // The new record starts as a copy of the shown one, so the structures not shown keep their values.
    if (record_) added->copyParametersFrom(*record_);
    // Must follow the copy, otherwise the shown record's parameters would overwrite what was just
    // entered.
    storeInto(*added);
    // The result is kept instead of returning at once: the record is already in the database
    // object, so the name list and the editor move on to it even if writing failed.
    const bool saved = saveDatabase();

    names_.push_back(dlg.name);
    nameBox_->addItem(QString::fromStdString(dlg.name));
    nameBox_->model()->sort(0);
    recordName_ = dlg.name;
    loadRecord();
    if (!saved) edited_ = true;  // still to be written: the next Save tries again
}

void CImpoundDlg::switchRecord(const std::string& name) {
    if (!leaveRecord()) {
        // The combo box may already show the new name; this puts it back on the record that is
        // still being edited.
        nameBox_->setCurrentIndex(nameBox_->findText(QString::fromStdString(recordName_)));
        return;
    }
    recordName_ = name;
    loadRecord();
}

void CImpoundDlg::OnEnglishUnits() {
    if (!leaveRecord()) {
        unitsBox_->setChecked(english_);
        return;
    }
    // Flipped only after leaveRecord, which may store the grids and needs the old unit for that.
    // The refill below then shows the record in the new unit.
    english_ = !english_;
    unitsBox_->setChecked(english_);
    if (db_) fillGrids(shownKind_, true);
}
