#pragma once
// The benchmark catalogue: the 13 kinds with 5,000 records, 1,000 of them as user
// record files. The record bodies are written by the kinds' own writers, so the
// files stay valid whatever each kind's body holds. Shared by the engine's and the
// desktop's start-up benchmarks so that both measure the same catalogue.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/databases/DatabaseKinds.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/IniRangeDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Session.h"

namespace bench {

namespace fs = std::filesystem;

constexpr int kShippedRecords = 4000;
constexpr int kUserRecords = 1000;

// A fresh folder under the system's temporary folder, named for the program and
// this process, and removed when the program ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix)
        : path_(fs::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
        fs::remove_all(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

inline std::string definitionFile() {
    return "99.12\n4\nGeneral {\n1 \"Name one\" \"M\" \"0,100\"\n2 \"Name two\" \"mm\" \"0\"\n}\n"
           "More {\n3 \"Name three\" \"KG/M2\" \"\"\n4 \"Name four\" \"C\" \"-40,60\"\n}\n";
}

// A new record of any kind; the irrigation kinds take two more values.
template <class DB>
auto* addAny(DB& db, const std::string& key, const std::string& name) {
    if constexpr (requires { db.addRecord(key, name); })
        return db.addRecord(key, name);
    else
        return db.addRecord(key, name, 1, 1);
}

// Writes a shipped record file of n locked records, and n user records into the user folder.
template <class DB>
void generateKind(const fs::path& install, int code, int shipped, int user) {
    const DatabaseKind* kind = databaseKind(code);
    const std::string name(kind->catalogueName);
    const fs::path file = install / "data" / "databases" / (name + ".db");
    writeFile(file.string() + ".par", definitionFile());
    DB db(name, "not_a_database", 1, false);
    std::ostringstream out;
    out << "2004.1\n# generated\n" << shipped << "\n";
    for (int i = 0; i < shipped; ++i) {
        auto* r = addAny(db, "K" + std::to_string(code) + "_" + std::to_string(i),
                         name + " record " + std::to_string(i));
        out << r->getKey() << " 1\n" << r->getName() << "\n";
        r->print(out);
    }
    writeFile(file, out.str());
    DB users(name, "not_a_database", 1, false);
    for (int i = 0; i < user; ++i)
        addAny(users, "U" + std::to_string(code) + "_" + std::to_string(i), name + " user " + std::to_string(i));
    if (!users.saveAll((install / "data" / "userdb").string()))
        throw std::runtime_error("could not write the user records of " + name);
}

template <class... DBs>
struct Kinds {};

template <class... DBs>
void generateAll(const fs::path& install, Kinds<DBs...>) {
    int code = 0;
    const int kinds = static_cast<int>(sizeof...(DBs));
    auto one = [&](auto tag) {
        using DB = typename decltype(tag)::type;
        const int shipped = kShippedRecords / kinds + (code < kShippedRecords % kinds ? 1 : 0);
        const int user = kUserRecords / kinds + (code < kUserRecords % kinds ? 1 : 0);
        generateKind<DB>(install, code, shipped, user);
        ++code;
    };
    (one(std::type_identity<DBs>{}), ...);
}

// Type codes 0 to 12, in order.
using AllKinds = Kinds<CropDB, OperationsDB, IniDB, RangeDB, IrrDB, ContourDB, DrainDB, ResidueDB, GrazeDB,
                       IniRangeDB, ChannelDB, ImpoundDB, DailyIrrDB>;

// Writes the record files of every kind below install/data and the catalogue
// install/trovdesk/database.txt naming them (replacing any catalogue there).
inline void generateCatalogue(const fs::path& install) {
    fs::create_directories(install / "data" / "userdb");
    gDirectories.set(install.string(), install.string(), install.string());
    generateAll(install, AllKinds{});
    std::string catalogue = "# generated catalogue\n";
    for (int code = 0; code < kDatabaseKindCount; ++code) {
        std::string name(databaseKind(code)->catalogueName);
        catalogue += "Database " + name + " = $(ROOTDATA)\\databases\\" + name + ".db\n";
    }
    writeFile(install / "trovdesk" / "database.txt", catalogue);
}

}  // namespace bench
