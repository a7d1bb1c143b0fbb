// The database operations whose forms are the runner's: listing the keys,
// the base's refusal of block and local loads, and the name of an
// initial-condition file announced before it is read.

#include <cstdio>

#include "engine/config/databases/Database.h"
#include "engine/config/session/EngineVariant.h"
#include "platform/core/Format.h"

void Database::printNames(std::ostream& out) const {
    if (!runnerForms()) return;
    out << trov::strprintf("%d records in database\n", count_);
    for (auto* n = records_.headNode(); n; n = n->next()) out << '*' << n->item()->getKey() << "*\n";
}

int Database::loadModern(LineSource&, int) {
    std::printf("Error: Attempt was made to load non-modern TROVserv database.");
    return 0;
}

int Database::loadLocal(const std::string&, int) {
    std::printf("Error: Attempt was made to load non-local TROVserv database.");
    return 0;
}

void Database::announceLoad(const std::string& path) const {
    if (runnerForms() && isIniDB()) std::printf("#############file : %s\n", path.c_str());
}
