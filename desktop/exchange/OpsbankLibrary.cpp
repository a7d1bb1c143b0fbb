/*
 * Serves name lists and record texts from the three tables of the local database. The public
 * methods for operations, crops and residues only pick a table and pass it to shared private
 * methods, which use it as the index of both the query and the cached list. Names stay in memory
 * after a successful load, whereas a record is read anew each time. Each database access opens its
 * own connection and closes it again.
 */
#include "desktop/exchange/OpsbankLibrary.h"

#include <utility>

#include "platform/core/Files.h"
#include "platform/core/SqliteDb.h"

namespace {

// The three tables share one layout: a name column (the lookup key) and a data
// column holding the record's XML text.
constexpr std::array<const char*, 3> kNamesQuery{
    "SELECT name FROM operations ORDER BY name",
    "SELECT name FROM vegetations ORDER BY name",
    "SELECT name FROM residues ORDER BY name",
};
// Indexed by the Table enumeration, as is the array above, so the entries of both must stay in the
// enumeration's order.
constexpr std::array<const char*, 3> kRecordQuery{
    "SELECT data FROM operations WHERE name = ?",
    "SELECT data FROM vegetations WHERE name = ?",
    "SELECT data FROM residues WHERE name = ?",
};

}  // namespace

OpsbankLibrary::OpsbankLibrary(std::string baseFolder) : baseFolder_(std::move(baseFolder)) {}

std::string OpsbankLibrary::databasePath() const {
    const std::string path = trov::joinPath(baseFolder_, kDatabaseFileName);
    // Without a match the expected path is still returned, so a result does not prove that the
    // file exists.
    if (auto found = trov::findFileIgnoringCase(path)) return found->string();
    return path;
}

std::vector<std::string> OpsbankLibrary::getOperationNames(bool load) { return getNames(Operations, load); }
std::vector<std::string> OpsbankLibrary::getCropNames(bool load) { return getNames(Vegetations, load); }
std::vector<std::string> OpsbankLibrary::getResidueNames(bool load) { return getNames(Residues, load); }

int OpsbankLibrary::loadOperationNames() { return loadNames(Operations); }
int OpsbankLibrary::loadCropNames() { return loadNames(Vegetations); }
int OpsbankLibrary::loadResidueNames() { return loadNames(Residues); }

bool OpsbankLibrary::readOperation(std::string_view name, std::string& text) const {
    return readRecord(Operations, name, text);
}
bool OpsbankLibrary::readCrop(std::string_view name, std::string& text) const {
    return readRecord(Vegetations, name, text);
}
bool OpsbankLibrary::readResidue(std::string_view name, std::string& text) const {
    return readRecord(Residues, name, text);
}

std::vector<std::string> OpsbankLibrary::getNames(Table table, bool load) {
    // An empty table also leaves the count at 0, so it is queried again on each call with load
    // set.
    if (lists_[table].loaded == 0 && load) loadNames(table);
    return lists_[table].names;
}

int OpsbankLibrary::loadNames(Table table) {
    NameList& list = lists_[table];
    trov::SqliteDb db(databasePath());
    if (!db.open()) {
        // The old names are kept, but the zero makes the next call with load set try the database
        // again.
        list.loaded = 0;
        return 0;
    }
    list.names = db.query(kNamesQuery[table]);
    db.close();
    list.loaded = static_cast<int>(list.names.size());
    return list.loaded;
}

bool OpsbankLibrary::readRecord(Table table, std::string_view name, std::string& text) const {
    return queryRecordData(kRecordQuery[table], name, text);
}

bool OpsbankLibrary::queryRecordData(std::string_view query, std::string_view name, std::string& text) const {
    // Cleared before opening, so a failure cannot leave the text of an earlier record in the
    // caller's string.
    text.clear();
    trov::SqliteDb db(databasePath());
    if (!db.open()) return false;
    // The name is bound as a parameter, so quotes in it are matched as plain characters and do not
    // alter the query.
    text = db.queryValue(query, {std::string(name)});
    db.close();
    return !text.empty();
}
