/*
 * Finds database records by key for events and for callers that hold a database and key. While a
 * ManagementLookup object lives, a lookup goes through a hash table built for each database at its
 * first use; with none alive it falls back to Database::findRecordByKey. Objects form a stack
 * through previous_, so they must be destroyed in the reverse order of their creation. What an
 * event's lookup found is also stored in the event, marked with the serial number of the object
 * that found it.
 */
#include "engine/inputs/ManagementLookup.h"

#include <algorithm>
#include <cstring>

#include "engine/config/databases/Database.h"
#include "engine/inputs/HashMix.h"
#include "engine/inputs/RotationEvent.h"

namespace {
ManagementLookup* gActiveLookup = nullptr;
// Raised before use, so the first object gets 1 and 0 is never given out.
std::uint64_t gLastSerial = 0;

// Keys are short (at most 31 characters): read in whole words, the last one
// overlapping the one before, with the length mixed in first. (Keys are
// compared in full on equal hashes; the hash only has to spread them.)
template <class Word>
std::uint64_t load(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

std::size_t hashOf(std::string_view key) {
    const char* at = key.data();
    const std::size_t n = key.size();
    HashMix hash(n);
    if (n >= 8) {
        // For n = 20 the loop reads at 0 and 8, and the last word at 12 repeats bytes 12 to 15.
        // For n = 8 the loop does not run.
        for (std::size_t i = 0; i + 8 < n; i += 8) hash.add(load<std::uint64_t>(at + i));
        hash.add(load<std::uint64_t>(at + n - 8));
    } else if (n >= 4) {
        hash.add(load<std::uint32_t>(at) | load<std::uint32_t>(at + n - 4) << 32);
    } else if (n > 0) {
        const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(at[i])}; };
        // One character fills all three bytes, and two give byte 1 twice. The mixed-in length
        // keeps such keys apart from longer ones.
        hash.add(byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16);
    }
    return hash.value();
}

}  // namespace

ManagementLookup::ManagementLookup() : serial_(++gLastSerial), previous_(gActiveLookup) { gActiveLookup = this; }

ManagementLookup::~ManagementLookup() { gActiveLookup = previous_; }

ManagementLookup::KeyIndex::KeyIndex(Database& database) {
    std::vector<DatabaseRecord*> records;
    records.reserve(static_cast<std::size_t>(database.getRecordCount()));
    for (DatabaseRecord* r = database.firstRecord(); r; r = database.nextRecord()) records.push_back(r);
    // At most half full, so that a probe ends soon at an empty slot.
    std::size_t size = 8;
    while (size < 2 * records.size() + 1) size *= 2;
    // The size is a power of two, so that masking stands in for a modulo. It also exceeds the
    // record count, without which a search for an absent key would never end: 4 records ask for 9
    // slots and get 16.
    slots_.resize(size);
    mask_ = size - 1;
    for (DatabaseRecord* r : records) {
        const std::string& key = r->getKey();
        const std::size_t hash = hashOf(key);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (!slot.record) {
                slot = Slot{hash, r};
                break;
            }
            if (slot.hash == hash && slot.record->getKey() == key) break;  // the first record of a key wins
        }
    }
}

DatabaseRecord* ManagementLookup::KeyIndex::find(std::string_view key) const {
    const std::size_t hash = hashOf(key);
    for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
        const Slot& slot = slots_[i];
        if (!slot.record) return nullptr;
        if (slot.hash == hash && slot.record->getKey() == key) return slot.record;
    }
}

// Adding an index may move the others in the vector, so lastIndex_ is set anew after every
// insertion, and a returned reference holds only until another database is indexed.
const ManagementLookup::KeyIndex& ManagementLookup::indexOf(Database& database) {
    if (&database != lastDatabase_) {
        auto it = std::find_if(indexes_.begin(), indexes_.end(), [&](const auto& i) { return i.first == &database; });
        if (it == indexes_.end()) it = indexes_.emplace(indexes_.end(), &database, KeyIndex(database));
        lastIndex_ = &it->second;
        lastDatabase_ = &database;
    }
    return *lastIndex_;
}

DatabaseRecord* ManagementLookup::find(Database* database, std::string_view key) {
    if (!database) return nullptr;
    if (!gActiveLookup) return database->findRecordByKey(key);
    return gActiveLookup->indexOf(*database).find(key);
}

DatabaseRecord* managementRecord(Database* database, const std::optional<std::string>& key) {
    return key ? ManagementLookup::find(database, *key) : nullptr;
}

DatabaseRecord* ManagementLookup::find(const rotationEvent& event) {
    if (!gActiveLookup) return managementRecord(event.getDatabase(), event.getRecordKey());
    // A miss is kept as null and not searched again. On a hit the database and key are not
    // compared with those of the first lookup.
    if (event.lookedUpIn_ != gActiveLookup->serial_) {
        Database* database = event.getDatabase();
        const std::optional<std::string>& key = event.getRecordKey();
        event.lookedUp_ = database && key ? gActiveLookup->indexOf(*database).find(*key) : nullptr;
        event.lookedUpIn_ = gActiveLookup->serial_;
    }
    return event.lookedUp_;
}

DatabaseRecord* managementRecord(const rotationEvent& event) { return ManagementLookup::find(event); }
