#pragma once
// Record lookups of one management-file generation. Events name their records
// by key, and every section looks them up again; while a generation runs, each
// database is indexed by key once, so a large project does not walk the record
// lists for every event. Outside a generation the lookups walk the lists.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/config/databases/DatabaseRecord.h"

class Database;
class rotationEvent;

class ManagementLookup {
public:
    // Makes this index the one the lookups use until it is destroyed.
    ManagementLookup();
    ~ManagementLookup();
    ManagementLookup(const ManagementLookup&) = delete;
    ManagementLookup& operator=(const ManagementLookup&) = delete;

    // The first record of the database with the key (as Database::findRecordByKey).
    static DatabaseRecord* find(Database* database, std::string_view key);

private:
    using KeyIndex = std::unordered_map<std::string, DatabaseRecord*>;
    const KeyIndex& indexOf(Database& database);

    std::unordered_map<const Database*, KeyIndex> indexes_;
    ManagementLookup* previous_;
};

// The record an event names; none without a database, key or record.
DatabaseRecord* managementRecord(const rotationEvent& event);
DatabaseRecord* managementRecord(Database* database, const std::optional<std::string>& key);

template <class Rec>
Rec* managementRecordOf(const rotationEvent& event) {
    return dynamic_cast<Rec*>(managementRecord(event));
}

template <class Rec>
Rec* managementRecordOf(Database* database, const std::optional<std::string>& key) {
    return dynamic_cast<Rec*>(managementRecord(database, key));
}

// A record's number in the section being written: the next number (and its
// block written) at its first use, the number it has at every later use.
template <class Write>
int numberAtFirstUse(DatabaseRecord& record, int& lastNumber, Write&& writeBlock) {
    if (record.getManagementIndex() == 0) {
        record.setManagementIndex(++lastNumber);
        writeBlock();
    }
    return record.getManagementIndex();
}
