// The database operations whose forms are the runner's: listing the keys,
// the base's refusal of block and local loads, and the name of an
// initial-condition file announced before it is read.

#include "engine/config/databases/Database.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/session/EngineTrace.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

void Database::printNames(std::ostream& out) const {
    if (!forms().databases.listsKeys) return;
    out << trov::strprintf("%d records in database\n", count_);
    for (auto* n = records_.headNode(); n; n = n->next()) out << '*' << n->item()->getKey() << "*\n";
}

int Database::loadModern(LineSource&, int) {
    trov::console("Error: Attempt was made to load non-modern TROVserv database.");
    return 0;
}

int Database::loadLocal(const std::string&, int) {
    trov::console("Error: Attempt was made to load non-local TROVserv database.");
    return 0;
}

void Database::announceLoad(const std::string& path) const {
    if (isIniDB()) engineTrace("#############file : " + path + "\n");
}
