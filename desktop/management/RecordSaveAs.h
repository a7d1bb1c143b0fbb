#pragma once
// The roads of the record editors that never overwrite a record: Save As under
// a name the database does not have yet, and leaving a shown record.

#include <optional>
#include <string>
#include <string_view>

class Database;
class DatabaseRecord;
class RecordHeaderBoxes;

struct NewRecordName {
    std::string name;
    std::string key;
};

// Opens "Create a new database record" filled from the header boxes. A name
// the database already has is refused with the text given (caption "Did not
// save information"); otherwise the header takes the entered comment lines and
// the name and a new key are returned. Nothing when cancelled or refused.
std::optional<NewRecordName> askNewRecordName(RecordHeaderBoxes& header, Database& db, std::string_view duplicateText);

// Whether the editor may leave the shown record: a shipped (locked) record with
// changes asks the discard question first; every other record may be left.
bool mayLeaveRecord(const DatabaseRecord* record, bool changed);
