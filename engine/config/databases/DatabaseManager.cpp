/*
 * Builds the parameter databases at start-up from the catalogue, hands them out and destroys them
 * in a set order. Each catalogue line makes a database, makes the sprinkler database or sets a
 * folder; legacy files are split up on the way, and the user folder's records are merged last.
 * owned_ keeps the databases alive, databases_ holds those that the getters search, and slots_
 * holds the one per type code that receives user records. A failed definition file sets
 * fatalDefinitionError_, which ends the remaining start-up steps.
 */
#include "engine/config/databases/DatabaseManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/config/databases/Catalogue.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/databases/DatabaseFactory.h"
#include "engine/config/databases/RecordBodyReader.h"
#include "engine/config/session/Directories.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/IniRangeDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/config/text/LineSource.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/session/PathMacro.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/databases/SprinklerDB.h"
#include "platform/core/Files.h"

namespace fs = std::filesystem;

namespace {

// Hidden paths and catalogue paths both pass through here, so isHidden can compare them as plain
// text.
std::string expandedPath(std::string_view path) { return trov::normalizeSeparators(expandPathMacroCopy(path)); }

}  // namespace

// The order matters: the hidden list must be known before the catalogue decides which records to
// load, and the user folder comes last because its files need the slots that the catalogue fills.
DatabaseManager::DatabaseManager(const std::string& cataloguePath) {
    std::error_code ec;
    fs::create_directories(gDirectories.getUserDbDir(), ec);
    readHiddenList();
    std::optional<TextLineSource> catalogue = TextLineSource::fromFile(trov::normalizeSeparators(cataloguePath));
    if (!catalogue) {
        valid_ = false;
        return;
    }
    // An invalid line only clears valid_ and reading goes on, so the databases are still built;
    // just the fatal flag ends the construction early.
    readCatalogue(*catalogue);
    if (fatalDefinitionError_) {
        valid_ = false;
        return;
    }
    loadUserDatabaseDir();
}

// Destruction goes by the list and not by owned_, whose order can differ. Resetting the owner
// destroys the database but leaves the list node, so the walk can go on; the nodes' pointers
// dangle until clear(). Databases held outside the list go afterwards with owned_.clear().
DatabaseManager::~DatabaseManager() {
    for (auto* n = databases_.headNode(); n; n = n->next()) {
        auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == n->item(); });
        if (it != owned_.end()) it->reset();
    }
    databases_.clear();
    owned_.clear();
    sprinkler_.reset();
}

// The list stays empty, and nothing is hidden, unless loadconfig.txt exists in the install folder
// and trovdesk.cfg opens in the program folder.
void DatabaseManager::readHiddenList() {
    hidden_.clear();
    const std::string install = gDirectories.getInstallDir();
    if (!trov::findFileIgnoringCase(install + "/loadconfig.txt")) return;
    std::optional<TextLineSource> cfg = TextLineSource::fromFile(gDirectories.getProgramDir() + "/trovdesk.cfg");
    if (!cfg) return;
    std::string line;
    while (cfg->nextLine(line) && hidden_.size() < kMaxHidden) {
        std::optional<std::string> path = parseHideLine(line);
        if (!path) continue;
        // Only the leading dot is replaced, so "./data/crop.db" becomes the install folder
        // followed by "/data/crop.db".
        if (!path->empty() && path->front() == '.') path->replace(0, 1, install);
        hidden_.push_back(expandedPath(*path));
    }
}

// The argument must already have gone through expandedPath; a raw catalogue path with a macro or
// other separators would not match.
bool DatabaseManager::isHidden(std::string_view expanded) const {
    return std::any_of(hidden_.begin(), hidden_.end(),
                       [&](const std::string& h) { return equalsIgnoringCase(h, expanded); });
}

// A line is tried as a database kind first, then as a sprinkler line, and last as a folder word. A
// word that fits none of them is passed over without clearing valid_.
void DatabaseManager::readCatalogue(LineSource& in) {
    std::string line;
    while (in.nextLine(line)) {
        const CatalogueLine entry = parseCatalogueLine(line);
        if (entry.kind == CatalogueLine::Kind::Invalid) valid_ = false;
        if (entry.kind != CatalogueLine::Kind::Entry) continue;
        const std::string path = expandedPath(entry.path);
        // This tests whether a code was found, not its value: code 0 is the crop kind and must
        // pass.
        if (std::optional<int> code = typeCodeForKindWord(entry.kindWord)) {
            addCatalogueDatabase(*code, entry.kindWord, path);
            if (fatalDefinitionError_) return;
        } else if (entry.kindWord.starts_with("CenterPivot")) {
            // A later sprinkler line replaces the earlier database, which is destroyed once the
            // new one has been built.
            sprinkler_ = std::make_unique<SprinklerDB>(entry.kindWord, path, 1, !isHidden(path));
        } else {
            switch (folderWordOf(entry.kindWord)) {
                case FolderWord::Soils: gDirectories.setSoilsDir(path); break;
                case FolderWord::Managements: gDirectories.setManagementsDir(path); break;
                case FolderWord::Projects: gDirectories.setProjectsDir(path); break;
                case FolderWord::Slopes: gDirectories.setSlopesDir(path); break;
                case FolderWord::Climates: gDirectories.setClimatesDir(path); break;
                case FolderWord::User: gDirectories.setUserDir(path); break;
                case FolderWord::None: break;
            }
        }
    }
}

// Ownership is taken even when the definitions failed, so the returned pointer is valid either way
// and the caller must check the fatal flag. The pointer survives growth of owned_, since only the
// unique_ptrs move.
Database* DatabaseManager::keep(std::unique_ptr<Database> db) {
    if (db && db->definitionsFailed()) fatalDefinitionError_ = true;
    owned_.push_back(std::move(db));
    return owned_.back().get();
}

void DatabaseManager::addCatalogueDatabase(int typeCode, const std::string& kindWord, const std::string& path) {
    // A hidden database gets its definitions but no records from the shipped file.
    Database* db = keep(createDatabase(typeCode, kindWord, path, 1, !isHidden(path)));
    if (fatalDefinitionError_) return;
    // A second catalogue line of the same kind takes over the slot, so user records go to the last
    // database of the kind, while firstOfKind still finds the first one listed.
    slots_[static_cast<size_t>(typeCode)] = db;
    migrateUserFile(*db, typeCode, kindWord);
    // A contour or channel file of an old version stays in its slot only.
    if (db->isCurrent()) databases_.append(db);
}

// A legacy "_user" file becomes one user record file per unlocked record; files
// already in the user folder are newer and are never replaced.
void DatabaseManager::migrateUserFile(const Database& db, int typeCode, const std::string& kindWord) {
    // The catalogue's databases mostly share a folder, and few have a legacy file:
    // the folder is listed once rather than searched for every database.
    const fs::path file = trov::normalizeSeparators(db.getFileName());
    // For "crop.db" the name looked for is "crop_user.db" in the same folder. This only avoids
    // needless searches; findUserFile makes the real decision.
    if (!folderMayHold(file.parent_path().string(), file.stem().string() + "_user" + file.extension().string())) return;
    std::optional<std::string> userFile = db.findUserFile();
    if (!userFile) return;
    // The legacy file is loaded into a temporary database that never enters owned_ or the list and
    // is gone when this method returns.
    std::unique_ptr<Database> legacy = createDatabase(typeCode, kindWord, *userFile, 1, true);
    if (legacy->definitionsFailed()) {
        fatalDefinitionError_ = true;
        return;
    }
    // Retired only when every record came across, so the next start tries the rest again.
    if (legacy->saveAll(gDirectories.getUserDbDir(), Database::ExistingFiles::Keep)) Database::retireUserFile(*userFile);
}

// The first call for a folder reads its listing and later calls reuse it. An entry without a value
// means the listing failed, and the answer is then true, so that the caller does the full search.
bool DatabaseManager::folderMayHold(const std::string& folder, const std::string& name) {
    auto [at, made] = folderListings_.try_emplace(folder);
    if (made) {
        std::error_code ec;
        std::vector<std::string> names;
        for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec))
            names.push_back(it->path().filename().string());
        // An error part-way also discards the names read so far; a partial listing could wrongly
        // rule a file out.
        if (!ec) at->second = std::move(names);  // an unreadable folder may hold anything
    }
    if (!at->second) return true;
    // The mask match ignores case as the file search does (and matches more where the name holds '*' or '?').
    return std::any_of(at->second->begin(), at->second->end(),
                       [&](const std::string& n) { return trov::matchesMask(n, name); });
}

void DatabaseManager::loadUserDatabaseDir() {
    const fs::path dir = gDirectories.getUserDbDir();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    // Damaged user record files are told together, before the program goes on.
    const DamagedFilesTally damaged(dir.string());
    // The iterator gives no particular order, so nothing may depend on which user file is merged
    // first. An error from is_regular_file skips that entry only, because a successful increment
    // clears ec again.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (trov::matchesMask(name, "*.db") && it->is_regular_file(ec)) loadUserFile(it->path().string());
    }
}

// The first line decides where the file goes: a version above 2000, then a type code. "2010 3"
// goes to the range database, while a version of exactly 2000 or a code of 13 is skipped without a
// message.
void DatabaseManager::loadUserFile(const std::string& path) {
    // The path comes from the folder listing as a regular file.
    std::optional<TextLineSource> in = TextLineSource::fromListedFile(path);
    std::string first;
    if (!in || !in->nextLine(first)) return;
    TextScanner scan(first);
    const std::optional<float> version = scan.readFloat();
    const std::optional<int> code = scan.readInt();
    if (!version || !code || *version <= 2000 || *code < 0 || *code >= kDatabaseKindCount) return;
    // The slot is used and not the list, so a database kept out of the list as too old still
    // receives its user records.
    Database* db = slots_[static_cast<size_t>(*code)];
    if (!db) return;
    // The first line has been consumed for the choice above, so the load must start from the top
    // again.
    in->rewind();
    // The record remembers its file only when the writer would name it the same way.
    // (The name's own parts, as a path's stem and extension would give them.)
    const std::string_view name = std::string_view(path).substr(path.find_last_of('/') + 1);
    constexpr std::string_view kExtension = ".db";
    // "Corn (0).db" gives "Corn (0)". The folder mask ignores case but this test does not, so
    // "Corn (0).DB" gives an empty stem, as does a bare ".db".
    const std::string stem = name.size() > kExtension.size() && name.ends_with(kExtension)
                                 ? std::string(name.substr(0, name.size() - kExtension.size()))
                                 : std::string();
    db->loadUserRecordFile(*in, stem);
}

// This moves the list's single cursor, as findDatabase does. Calling either one, or a getter built
// on this, inside another first/next walk would disturb that walk.
Database* DatabaseManager::firstOfKind(int typeCode) {
    for (Database* db = databases_.first(); db; db = databases_.next())
        if (db->getTypeCode() == typeCode) return db;
    return nullptr;
}

// The slot is filled from the list only when the catalogue left it empty, and is then kept for
// later calls.
CropDB* DatabaseManager::getCropDB() {
    if (!slots_[0]) slots_[0] = firstOfKind(0);
    return static_cast<CropDB*>(slots_[0]);
}

// The casts in these getters are unchecked: each number must be the type code for which
// createDatabase builds that class. A kind with no listed database gives null.
OperationsDB* DatabaseManager::getOperationsDB() { return static_cast<OperationsDB*>(firstOfKind(1)); }
IniDB* DatabaseManager::getIniDB() { return static_cast<IniDB*>(firstOfKind(2)); }
RangeDB* DatabaseManager::getRangeDB() { return static_cast<RangeDB*>(firstOfKind(3)); }
IrrDB* DatabaseManager::getIrrDB() { return static_cast<IrrDB*>(firstOfKind(4)); }
ContourDB* DatabaseManager::getContourDB() { return static_cast<ContourDB*>(firstOfKind(5)); }
DrainDB* DatabaseManager::getDrainDB() { return static_cast<DrainDB*>(firstOfKind(6)); }
ResidueDB* DatabaseManager::getResidueDB() { return static_cast<ResidueDB*>(firstOfKind(7)); }
GrazeDB* DatabaseManager::getGrazeDB() { return static_cast<GrazeDB*>(firstOfKind(8)); }
IniRangeDB* DatabaseManager::getIniRangeDB() { return static_cast<IniRangeDB*>(firstOfKind(9)); }
ChannelDB* DatabaseManager::getChannelDB() { return static_cast<ChannelDB*>(firstOfKind(10)); }
ImpoundDB* DatabaseManager::getImpoundDB() { return static_cast<ImpoundDB*>(firstOfKind(11)); }
DailyIrrDB* DatabaseManager::getDailyIrrDB() { return static_cast<DailyIrrDB*>(firstOfKind(12)); }

Database* DatabaseManager::findDatabase(std::string_view name) {
    for (Database* db = databases_.first(); db; db = databases_.next())
        if (db->getName() == name) return db;
    return nullptr;
}

// The result tells only that the kind word was recognised: 1 comes back even when no database of
// the kind exists and nothing was loaded. Unlike catalogue paths, the path gets no macro
// expansion.
int DatabaseManager::addDatabaseFile(std::string_view kind, std::string_view path, int) {
    std::optional<int> code = typeCodeForKindWord(kind);
    if (!code) return 0;
    Database* db = *code == 0 ? getCropDB() : firstOfKind(*code);
    if (db) db->loadMore(trov::normalizeSeparators(path));
    return 1;
}

// Codes 6 and 11, and those outside the table, are in neither list and give 0. Both tests must
// stay ahead of the slots_ access, since they also act as its range check.
int DatabaseManager::readDefinitions(LineSource& source, int typeCode) {
    static constexpr std::array<int, 7> kMadeWhenMissing{3, 4, 5, 7, 8, 9, 12};
    static constexpr std::array<int, 4> kExisting{0, 1, 2, 10};
    const bool made = std::find(kMadeWhenMissing.begin(), kMadeWhenMissing.end(), typeCode) != kMadeWhenMissing.end();
    const bool existing = std::find(kExisting.begin(), kExisting.end(), typeCode) != kExisting.end();
    if (!made && !existing) return 0;
    Database*& slot = slots_[static_cast<size_t>(typeCode)];
    if (!slot && made) {
        // An in-memory database: no file, no records.
        slot = keep(
            createDatabase(typeCode, databaseKind(typeCode)->catalogueName, kPlaceholderDatabasePath, 1, false));
        // Without this the new database would sit in its slot unseen by the getters and
        // findDatabase, which search the list.
        databases_.append(slot);
    }
    return slot ? slot->loadModern(source, typeCode) : 0;
}

// With base "C:/data", "C:/data/slopes/a.slp" gives "slopes/", and "C:/database/a.slp" gives
// nothing because a 'b' follows the base. The base must not end in a separator, or the character
// tested would be the first one of the rest. The length test keeps that index in range and turns
// away the base itself.
std::optional<std::string> DatabaseManager::subdirUnder(std::string_view base, std::string_view path) {
    if (path.size() <= base.size() || !startsWithIgnoringCase(path, base)) return std::nullopt;
    const char sep = path[base.size()];
    if (sep != '\\' && sep != '/') return std::nullopt;
    std::string_view rest = path.substr(base.size() + 1);
    const size_t last = rest.find_last_of("\\/");
    return last == std::string_view::npos ? std::string() : std::string(rest.substr(0, last + 1));
}

// The base keeps the caller's spelling. The ending differs by case: a file directly in "C:/data"
// gives "C:/data/", but a path outside it gives "C:/data" without the slash.
std::string DatabaseManager::containingDirUnder(std::string_view base, std::string_view path) {
    std::optional<std::string> sub = subdirUnder(base, path);
    return sub ? std::string(base) + "/" + *sub : std::string(base);
}
