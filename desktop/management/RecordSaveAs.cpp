/*
 * Guards two moments where an editor could lose data: taking a name for a new record, and leaving
 * a changed one.
 */
#include "desktop/management/RecordSaveAs.h"

#include "desktop/management/RecordEditing.h"
#include "desktop/management/RecordHeaderBoxes.h"
#include "desktop/management/RecordKey.h"
#include "engine/config/databases/Database.h"

std::optional<NewRecordName> askNewRecordName(RecordHeaderBoxes& header, Database& db, std::string_view duplicateText) {
    const auto entered = header.askNewRecord();
    if (!entered) return std::nullopt;
    NewRecordName result{entered->name, makeRecordKey(entered->name)};
    if (db.findRecord(entered->name)) {
        refuseDuplicateName(duplicateText);
        return std::nullopt;
    }
    // Runs after the duplicate check, so a refused name leaves the header's comment lines as they
    // were.
    header.setComments(entered->comments);
    return result;
}

bool mayLeaveRecord(const DatabaseRecord* record, bool changed) {
    if (!record || !record->isLocked() || !changed) return true;
    return askDiscardChanges();
}
