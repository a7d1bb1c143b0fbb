/*
 * Carries the work shared by the residue editors: finding the record, filling the boxes, detecting
 * changes, storing and switching records. Derived classes supply readBoxes, showValues,
 * valuesDiffer and storeValues for their own numbers. readBoxes comes first in each user step that
 * may store, because the change test relies on the values it read. record_ and recordName_
 * describe the same record and have to change together.
 */
#include "desktop/management/residue/ResidueRecordDialog.h"

#include "desktop/management/records/RecordDetails.h"
#include "desktop/management/records/RecordEditing.h"
#include "desktop/management/records/RecordHeaderBoxes.h"
#include "desktop/management/records/RecordSaveAs.h"
#include "desktop/management/residue/ImplementBoxes.h"
#include "desktop/management/residue/ResidueImplement.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Session.h"

namespace {
Database* operationsDB() { return gDatabaseManager ? gDatabaseManager->getOperationsDB() : nullptr; }
}  // namespace

// Filling the boxes is left to the derived constructors, since showValues is virtual.
ResidueRecordDialog::ResidueRecordDialog(std::string recordName, std::vector<std::string> operationNames,
                                         const manEditOperation* operation, QWidget* parent)
    : QDialog(parent),
      operationNames_(std::move(operationNames)),
      recordName_(std::move(recordName)),
      db_(gDatabaseManager ? gDatabaseManager->getResidueDB() : nullptr),
      operation_(operation),
      header_(new RecordHeaderBoxes("Name", NameBox, this)),
      implement_(new ImplementBoxes(operationNames_, this)) {
    // Null when there is no database, no record of that name or one of another type; the dialog
    // then shows empty values.
    record_ = db_ ? dynamic_cast<ResidueRecord*>(db_->findRecord(recordName_)) : nullptr;
    connect(header_, &RecordHeaderBoxes::nameChosen, this, &ResidueRecordDialog::OnRecordChosen);
    connect(implement_, &ImplementBoxes::detailsClicked, this, &ResidueRecordDialog::OnOperationDetails);
}

ResidueRecordDialog::~ResidueRecordDialog() = default;

void ResidueRecordDialog::showRecord() {
    header_->setComments(record_ ? commentLinesOf(*record_) : CommentLines{});
    // Any source kind but 0 ticks the box.
    const bool disturbs = record_ && record_->getSourceKind() != 0;
    implement_->show(disturbs, disturbs ? implementName(*record_, operationsDB()) : std::string());
    showValues();
}

bool ResidueRecordDialog::hasChanges() {
    if (!record_) return false;
    return commentsDiffer(*record_, header_->comments()) || valuesDiffer() ||
           implementDiffers(*record_, operationsDB(), implement_->disturbs(), implement_->implementName());
}

RecordStore ResidueRecordDialog::storeRecord(bool ask) {
    // Nothing new to store, but a record whose save failed before is written again.
    if (!hasChanges()) return {false, db_ ? db_->save() : DatabaseSaveStatus{}};
    // Past the check above, record_ and db_ are both set.
    if (ask && !askUpdate(recordName_, "Update Residue parameters?")) return RecordStore::unchanged();
    record_->setModified();
    storeValues();
    storeImplement(*record_, operationsDB(), implement_->disturbs(), implement_->implementName());
    storeComments(*record_, header_->comments());
    db_->setDirty();
    return {false, db_->save()};
}

void ResidueRecordDialog::OnOK() {
    if (!readBoxes()) return;
    if (record_ && record_->isLocked()) {
        // OK on a locked record closes the dialog without storing, after asking when something was
        // changed.
        if (hasChanges() && !askDiscardChanges()) return;
    } else if (!storeRecord(true).mayLeave()) {
        // Refused or not written to file: the dialog stays open.
        return;
    }
    accept();
}

void ResidueRecordDialog::OnRecordChosen() {
    if (!readBoxes() || !mayLeaveRecord(record_, hasChanges())) {
        // The box already shows the new choice, so it is set back to the record still on screen.
        header_->selectName(recordName_);
        return;
    }
    // A record that could not be written has been reported and keeps its
    // database dirty: its next save writes it again.
    if (!record_ || !record_->isLocked()) static_cast<void>(storeRecord(true));
    // Changed only after storing, as storeRecord still needs the old name for its question.
    recordName_ = header_->currentName();
    record_ = db_ ? dynamic_cast<ResidueRecord*>(db_->findRecord(recordName_)) : nullptr;
    showRecord();
}

void ResidueRecordDialog::OnSaveAs() {
    if (!db_ || !readBoxes()) return;
    const auto entered = askNewRecordName(*header_, *db_, "A residue scenario with this name already exists");
    if (!entered) return;
    record_ = db_->addRecord(entered->key, entered->name);
    // The kind is set before the store, so the save made there carries it.
    record_->setKind(newRecordKind());
    header_->addName(entered->name);
    // The screen still holds the copied values, which the store below puts into the new record
    // without asking.
    recordName_ = entered->name;
    // As above: a failed save of the new record has been reported and is tried again.
    static_cast<void>(storeRecord(false));
    header_->selectName(recordName_);
}

void ResidueRecordDialog::OnOperationDetails() {
    openRecordDetails(implement_->implementName(), "Tillage", operationNames_, operation_);
}
