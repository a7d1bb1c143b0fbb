// Start-up of an engine session (initInterface + initConfiguration) on a generated
// installation: a catalogue of the 13 kinds with 5,000 records, 1,000 of them as
// user record files. The baseline in the same run reads every byte of those files.
// The record bodies are written by the kinds' own writers, so the files stay valid
// whatever each kind's body holds.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/config/ChannelDB.h"
#include "engine/config/ContourDB.h"
#include "engine/config/CropDB.h"
#include "engine/config/DailyIrrDB.h"
#include "engine/config/DatabaseKinds.h"
#include "engine/config/DrainDB.h"
#include "engine/config/GrazeDB.h"
#include "engine/config/ImpoundDB.h"
#include "engine/config/IniDB.h"
#include "engine/config/IniRangeDB.h"
#include "engine/config/IrrDB.h"
#include "engine/config/OperationsDB.h"
#include "engine/config/RangeDB.h"
#include "engine/config/ResidueDB.h"
#include "engine/config/Session.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kShippedRecords = 4000;
constexpr int kUserRecords = 1000;

class QuietReporter : public trov::Reporter {
public:
    int errorBox(const std::string&, const std::string&) override { return 0; }
    void infoBox(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> chooseFile(const std::string&, const std::string&) override { return {}; }
};

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::string definitionFile() {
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
    users.saveAll((install / "data" / "userdb").string());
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

fs::path makeInstall() {
    static fs::path install;
    if (!install.empty()) return install;
    install = fs::temp_directory_path() / ("trov-startup-bench-" + std::to_string(::getpid()));
    fs::remove_all(install);
    fs::create_directories(install / "data" / "userdb");
    gDirectories.set(install.string(), install.string(), install.string());
    generateAll(install, AllKinds{});
    std::string catalogue = "# generated catalogue\n";
    for (int code = 0; code < kDatabaseKindCount; ++code) {
        std::string name(databaseKind(code)->catalogueName);
        catalogue += "Database " + name + " = $(ROOTDATA)\\databases\\" + name + ".db\n";
    }
    writeFile(install / "trovdesk" / "database.txt", catalogue);
    writeFile(install / "trovdesk" / "trovdesk.cfg", "profile = default.pro\n");
    writeFile(install / "trovdesk" / "urls.txt", "cloud-trov = \"https://cloud.trovmodel.gov/x\"\n");
    return install;
}

std::vector<fs::path> allFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(e.path());
    return files;
}

void BM_ReadEveryByte(benchmark::State& state) {
    const fs::path install = makeInstall();
    for (auto _ : state) {
        size_t bytes = 0;
        for (const auto& f : allFiles(install)) {
            std::ifstream in(f, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            bytes += ss.str().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_EngineStartup(benchmark::State& state) {
    const fs::path install = makeInstall();
    QuietReporter quiet;
    trov::setReporter(&quiet);
    const std::string dir = install.string();
    for (auto _ : state) {
        int started = initInterface(dir + "/trovdesk/database.txt", dir, dir, dir);
        bool configured = initConfiguration();
        benchmark::DoNotOptimize(started);
        benchmark::DoNotOptimize(configured);
        state.PauseTiming();
        termInterface();
        state.ResumeTiming();
    }
    trov::setReporter(nullptr);
}

}  // namespace

BENCHMARK(BM_ReadEveryByte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineStartup)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
