#include "engine/inputs/ManagementLookup.h"

#include "engine/config/databases/Database.h"
#include "engine/inputs/RotationEvent.h"

namespace {
ManagementLookup* gActiveLookup = nullptr;
}

ManagementLookup::ManagementLookup() : previous_(gActiveLookup) { gActiveLookup = this; }

ManagementLookup::~ManagementLookup() { gActiveLookup = previous_; }

const ManagementLookup::KeyIndex& ManagementLookup::indexOf(Database& database) {
    auto [it, made] = indexes_.try_emplace(&database);
    if (made)
        for (DatabaseRecord* r = database.firstRecord(); r; r = database.nextRecord())
            it->second.try_emplace(r->getKey(), r);  // the first record of a key wins
    return it->second;
}

DatabaseRecord* ManagementLookup::find(Database* database, std::string_view key) {
    if (!database) return nullptr;
    if (!gActiveLookup) return database->findRecordByKey(key);
    const KeyIndex& index = gActiveLookup->indexOf(*database);
    auto it = index.find(std::string(key));
    return it == index.end() ? nullptr : it->second;
}

DatabaseRecord* managementRecord(Database* database, const std::optional<std::string>& key) {
    return key ? ManagementLookup::find(database, *key) : nullptr;
}

DatabaseRecord* managementRecord(const rotationEvent& event) {
    return managementRecord(event.getDatabase(), event.getRecordKey());
}
