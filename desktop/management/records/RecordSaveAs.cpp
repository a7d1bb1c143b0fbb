/*
 * Guards the moments when an editor moves from one record to another. Asking for a new name only
 * yields that name and a key, and adding the record is up to the caller. What is on screen is
 * written by the store callback the caller passes in.
 */
#include "desktop/management/records/RecordSaveAs.h"

#include <QPushButton>

#include "desktop/management/records/RecordEditing.h"
#include "desktop/management/records/RecordHeaderBoxes.h"
#include "desktop/management/records/RecordKey.h"
#include "engine/config/databases/Database.h"

std::optional<NewRecordName> askNewRecordName(RecordHeaderBoxes& header, Database& db, std::string_view duplicateText) {
    const auto entered = header.askNewRecord();
    if (!entered) return std::nullopt;
    NewRecordName result{entered->name, makeRecordKey(entered->name)};
    // Checked before the header is touched, so a refused name leaves the comment boxes as they
    // were.
    if (db.findRecord(entered->name)) {
        refuseDuplicateName(duplicateText);
        return std::nullopt;
    }
    header.setComments(entered->comments);
    return result;
}

bool mayLeaveRecord(const DatabaseRecord* record, bool changed) {
    if (!record || !record->isLocked() || !changed) return true;
    return askDiscardChanges();
}

// With no record, changes are dropped without a question and store is not called.
bool leaveRecord(RecordHeaderBoxes& header, const std::string& shownName, const DatabaseRecord* record, bool changed,
                 const std::function<bool()>& store) {
    if (!changed) return true;
    // A shipped record is never stored: its changes are dropped or the editor stays on it.
    const bool leave = mayLeaveRecord(record, true) && (!record || record->isLocked() || store());
    if (!leave) header.selectName(shownName);
    return leave;
}

void adoptNewRecord(RecordHeaderBoxes& header, QPushButton* save, const std::string& name,
                    const std::function<void()>& store) {
    // The name must be listed before selectName can find it.
    header.addName(name);
    store();
    header.selectName(name);
    save->setEnabled(true);
}
