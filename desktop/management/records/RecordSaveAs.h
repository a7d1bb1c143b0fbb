#pragma once
// The roads of the record editors that never overwrite a record: Save As under
// a name the database does not have yet, and leaving a shown record.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Database;
class DatabaseRecord;
class QPushButton;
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

// The name box's choice of another record: a shipped record with changes asks
// the discard question, an unlocked one is stored (store returns false when the
// editor must stay). False, with the shown name selected again, when the
// editor stays on the shown record.
bool leaveRecord(RecordHeaderBoxes& header, const std::string& shownName, const DatabaseRecord* record, bool changed,
                 const std::function<bool()>& store);

// A record just made by Save As becomes the shown one: its name is listed,
// what is on screen stored into it, the name selected and Save enabled.
void adoptNewRecord(RecordHeaderBoxes& header, QPushButton* save, const std::string& name,
                    const std::function<void()>& store);
