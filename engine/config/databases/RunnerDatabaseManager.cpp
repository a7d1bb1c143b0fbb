// The runner's database manager: definition databases only, filled from the
// configuration's database lines, a watershed's definition files and the
// record blocks of rotation files.

#include <array>

#include "engine/config/databases/DatabaseFactory.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/databases/SprinklerDB.h"

std::unique_ptr<DatabaseManager> DatabaseManager::createDefinitionDatabases() {
    return std::unique_ptr<DatabaseManager>(new DatabaseManager(DefinitionDatabasesOnly{}));
}

DatabaseManager::DatabaseManager(DefinitionDatabasesOnly) {
    // Crop, operations, initial conditions, channels, impoundments: the others
    // are made by readDefinitions at their first block.
    static constexpr std::array<int, 5> kFirstKinds{0, 1, 2, 10, 11};
    for (int typeCode : kFirstKinds) {
        Database* db =
            keep(createDatabase(typeCode, databaseKind(typeCode)->catalogueName, kPlaceholderDatabasePath, 1, false));
        slots_[static_cast<size_t>(typeCode)] = db;
        databases_.append(db);
    }
}
