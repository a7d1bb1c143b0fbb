#include "engine/inputs/ManagementLookup.h"

#include <algorithm>

#include "engine/config/databases/Database.h"
#include "engine/inputs/RotationEvent.h"

namespace {
ManagementLookup* gActiveLookup = nullptr;
std::uint64_t gLastSerial = 0;

// FNV-1a: keys are short, and this is cheaper on them than the library's hash.
std::size_t hashOf(std::string_view key) {
    std::size_t hash = 14695981039346656037ull;
    for (unsigned char c : key) hash = (hash ^ c) * 1099511628211ull;
    return hash;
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
    if (event.lookedUpIn_ != gActiveLookup->serial_) {
        event.lookedUp_ = managementRecord(event.getDatabase(), event.getRecordKey());
        event.lookedUpIn_ = gActiveLookup->serial_;
    }
    return event.lookedUp_;
}

DatabaseRecord* managementRecord(const rotationEvent& event) { return ManagementLookup::find(event); }
