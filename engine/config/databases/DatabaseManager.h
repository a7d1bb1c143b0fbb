#pragma once
// The session's owner of every parameter database: built from the catalogue
// "database.txt" (with the hidden list of "trovdesk.cfg", the legacy "_user"
// migration and the merge of the user record folder), it hands the databases
// out by kind and by catalogue name and saves the changed ones when destroyed.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseKinds.h"
#include "engine/config/databases/LinkedList.h"

class LineSource;
class SprinklerDB;
class CropDB;
class OperationsDB;
class IniDB;
class RangeDB;
class IrrDB;
class ContourDB;
class DrainDB;
class ResidueDB;
class GrazeDB;
class IniRangeDB;
class ChannelDB;
class ImpoundDB;
class DailyIrrDB;

class DatabaseManager {
public:
    static constexpr size_t kMaxHidden = 50;

    explicit DatabaseManager(const std::string& cataloguePath);
    // The runner's manager (call it in the runner's forms): no catalogue, user
    // databases or sprinklers, only the empty definition databases CropDef,
    // OpCropDef, IniCropDef, ChannelDef and ImpoundmentDef, in that order, each
    // with the placeholder path. Records reach it through addDatabaseFile, the
    // kinds' loads and readDefinitions; nothing it holds is ever saved.
    static std::unique_ptr<DatabaseManager> createDefinitionDatabases();
    // Destroys the listed databases in list order (each dirty one saves its
    // modified records), then the sprinkler database (which saves when changed).
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;

    // False when the catalogue could not be opened, held a line of another first
    // word, or a definition file stopped the start (below).
    bool isValid() const { return valid_; }
    const std::string& versionText() const { return version_; }
    // True when the crop definition file had another version: the box "A newer
    // version of the crop parameter file is required" has been shown, the
    // construction stopped there, and the start-up must end.
    bool fatalDefinitionError() const { return fatalDefinitionError_; }

    // The first listed database of each kind (walking the list with its cursor);
    // the crop getter prefers the last crop database of the catalogue.
    CropDB* getCropDB();
    OperationsDB* getOperationsDB();
    IniDB* getIniDB();
    RangeDB* getRangeDB();
    IrrDB* getIrrDB();
    ContourDB* getContourDB();
    DrainDB* getDrainDB();
    ResidueDB* getResidueDB();
    GrazeDB* getGrazeDB();
    IniRangeDB* getIniRangeDB();
    ChannelDB* getChannelDB();
    ImpoundDB* getImpoundDB();
    DailyIrrDB* getDailyIrrDB();
    SprinklerDB* getSprinklerDB() { return sprinkler_.get(); }

    // The first listed database of that exact name, or null.
    Database* findDatabase(std::string_view name);

    // An "add database" line of the configuration: 1 when the kind word names a
    // database kind (its file then joins the first database of the kind), else 0.
    int addDatabaseFile(std::string_view kind, std::string_view path, int ignored);

    // A definition block of a rotation file for the kind of that type code.
    int readDefinitions(LineSource& source, int typeCode);

    // When the path lies under the base (case-insensitive, then '\\' or '/'): the
    // folder part of the rest, ending in its separator ("" for a file directly in
    // the base); nothing otherwise.
    static std::optional<std::string> subdirUnder(std::string_view base, std::string_view path);
    // Under the same condition the base, "/" and that folder part; otherwise the base.
    static std::string containingDirUnder(std::string_view base, std::string_view path);

    // Unpacks an archived project: background images under the install folder,
    // everything else under the data folder (entries named from the data root,
    // "data/...", under the data root). The project path is set from the last
    // ".prj" entry. Entries that would land outside their folder are refused
    // before anything is written; a file there that differs is replaced only
    // when the user agrees, and those the user kept are listed in `kept`.
    bool importProjectArchive(const std::string& archivePath, std::string& projectPath,
                              std::vector<std::string>* kept = nullptr);

    bool isHidden(std::string_view expandedPath) const;
    const std::vector<std::string>& hiddenList() const { return hidden_; }

private:
    struct DefinitionDatabasesOnly {};
    explicit DatabaseManager(DefinitionDatabasesOnly);

    void readHiddenList();
    void readCatalogue(LineSource& in);
    void addCatalogueDatabase(int typeCode, const std::string& kindWord, const std::string& path);
    void migrateUserFile(const Database& db, int typeCode, const std::string& kindWord);
    // Whether the folder may hold a file of the name, ignoring case: false only
    // when its listing (read once per start-up) has none.
    bool folderMayHold(const std::string& folder, const std::string& name);
    void loadUserDatabaseDir();
    void loadUserFile(const std::string& path);
    Database* keep(std::unique_ptr<Database> db);
    Database* firstOfKind(int typeCode);

    bool valid_ = true;
    bool fatalDefinitionError_ = false;
    std::string version_;
    std::unique_ptr<SprinklerDB> sprinkler_;
    std::vector<std::string> hidden_;
    std::map<std::string, std::optional<std::vector<std::string>>> folderListings_;
    LinkedList<Database> databases_;
    std::vector<std::unique_ptr<Database>> owned_;  // listed ones and those kept out of the list
    std::array<Database*, kDatabaseKindCount> slots_{};
};
