// Rebuilding a rotation from the management editor's rows, which name records
// by their display names; the rotation keeps their keys.

#include "engine/config/databases/Database.h"
#include "engine/config/records/ManagementVersion.h"
#include "engine/inputs/Rotation.h"

namespace {

// The key of the record with the row's name, in the database of that name.
void attachRecord(rotationEvent& event, std::string_view databaseName, const manEditOperation& row) {
    Database* db = databaseName.empty() ? nullptr : sessionDatabase(databaseName);
    event.setDatabase(db);
    if (db && row.name) event.setRecordKey(db->keyForName(*row.name));
}

}  // namespace

void rotation::fromEventArray(std::span<const manEditOperation> rows) {
    clearEvents();
    initial_ = std::make_unique<rotationEvent>(this, 1, 1, 1, 1);
    if (rows.empty()) {
        initial_->setType(crop_event::Initial);
        return;
    }
    const manEditOperation& first = rows[0];
    initial_->setType(first.type);
    attachRecord(*initial_, isCropland() ? "IniCropDef" : "IniRangeDef", first);
    if (initial_->getDatabase()) {
        initial_->setFloat(0, first.rowWidth);
        initial_->setInt(0, first.senescenceDay);
    }
    for (const manEditOperation& row : rows.subspan(1)) {
        if (row.type == kNoOperationRow) continue;
        rotationEvent& event = appendEvent(row.month, row.day, row.year, 1);
        event.setType(row.type);
        if (isCropland()) copyRowValuesToEvent(row, event);
        attachRecord(event, referencedDatabase(row.type, isCropland()), row);
        // As the reader does, so that the saved rotation writes what its file gives.
        if (isCropland() && managementVersionCode() != kManagementVersion984) event.attachBuiltInOperation();
    }
}
