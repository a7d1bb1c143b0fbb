#pragma once
// Record lookups of one management-file generation. Events name their records
// by key, and every section looks them up again; while a generation runs, each
// database is indexed by key once, so a large project does not walk the record
// lists for every event. Outside a generation the lookups walk the lists.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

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
    // The record the event names; in a generation each event is looked up once.
    static DatabaseRecord* find(const rotationEvent& event);

private:
    // A database's records by key in one open-addressed table: the records stay
    // as they are through a generation, so the table keeps only their hashes
    // and compares keys on the records themselves.
    class KeyIndex {
    public:
        explicit KeyIndex(Database& database);
        DatabaseRecord* find(std::string_view key) const;

    private:
        struct Slot {
            std::size_t hash = 0;
            DatabaseRecord* record = nullptr;
        };
        std::vector<Slot> slots_;
        std::size_t mask_ = 0;
    };
    const KeyIndex& indexOf(Database& database);

    // A generation reads a handful of databases: a list is searched faster than a map.
    std::vector<std::pair<const Database*, KeyIndex>> indexes_;
    // Tells this generation's lookups kept in the events from those of others.
    std::uint64_t serial_;
    const Database* lastDatabase_ = nullptr;
    const KeyIndex* lastIndex_ = nullptr;
    ManagementLookup* previous_;
};

// The record an event names; none without a database, key or record.
DatabaseRecord* managementRecord(const rotationEvent& event);
DatabaseRecord* managementRecord(Database* database, const std::optional<std::string>& key);

// The record as the kind asked for; none when it is of another kind. A record is
// nearly always of exactly that kind, which is told far faster than a cast is
// searched for (a generation asks it of every event more than once).
template <class Rec>
Rec* recordAs(DatabaseRecord* record) {
    if (record && typeid(*record) == typeid(Rec)) return static_cast<Rec*>(record);
    return dynamic_cast<Rec*>(record);
}

template <class Rec>
Rec* managementRecordOf(const rotationEvent& event) {
    return recordAs<Rec>(managementRecord(event));
}

template <class Rec>
Rec* managementRecordOf(Database* database, const std::optional<std::string>& key) {
    return recordAs<Rec>(managementRecord(database, key));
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
