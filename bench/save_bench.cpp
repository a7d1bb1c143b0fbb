// What a save costs now that it waits for the disk: the hillslope project save
// (the largest sample project) and the save of a database of 5,000 changed user
// records, each beside the same save with the disk's syncs skipped, which is
// what a save cost before it synced anything. The record files of a database go
// to the disk together (one wait for the whole save); the third database
// benchmark saves the same records one save each, as it would cost with one wait
// a file. The run ends with the ratios of the synced saves over the unsynced.
//
// The syncs are skipped by this program's own fsync and syncfs, which stand in
// for the system's while `syncsOff` is set.

#include <benchmark/benchmark.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchInstall.h"
#include "bench/BenchRatio.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

std::atomic<bool> syncsOff{false};

// Holds the syncs off while it lives.
struct SyncsOff {
    SyncsOff() { syncsOff = true; }
    ~SyncsOff() { syncsOff = false; }
    SyncsOff(const SyncsOff&) = delete;
    SyncsOff& operator=(const SyncsOff&) = delete;
};

}  // namespace

extern "C" int fsync(int fd) { return syncsOff ? 0 : static_cast<int>(::syscall(SYS_fsync, fd)); }
extern "C" int syncfs(int fd) { return syncsOff ? 0 : static_cast<int>(::syscall(SYS_syncfs, fd)); }

namespace {

constexpr int kRecords = 5000;

const fs::path& scratch() {
    static bench::ScratchFolder folder("trov-save-bench-");
    fs::create_directories(folder.path());
    return folder.path();
}

// A database of 5,000 user records; every one is changed again before each save.
GrazeDB& records() {
    static GrazeDB* db = [] {
        fs::create_directories(scratch() / "userdb");
        auto* made = new GrazeDB("GrazeDef", "not_a_database", 1, false);
        for (int i = 0; i < kRecords; ++i) made->addRecord("G" + std::to_string(i), "Pasture " + std::to_string(i));
        return made;
    }();
    return *db;
}

void changeAll(GrazeDB& db) {
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) r->setModified();
    db.setDirty();
}

void saveRecords(benchmark::State& state) {
    GrazeDB& db = records();
    const std::string folder = (scratch() / "userdb").string();
    for (auto _ : state) {
        state.PauseTiming();
        changeAll(db);
        state.ResumeTiming();
        if (!db.save(folder)) throw std::runtime_error("the records were not saved");
    }
}

void BM_DatabaseSave(benchmark::State& state) { saveRecords(state); }

void BM_DatabaseSaveUnsynced(benchmark::State& state) {
    const SyncsOff off;
    saveRecords(state);
}

// The same records, one save each: one wait for the disk per record file.
void BM_DatabaseSaveOneWaitEachFile(benchmark::State& state) {
    GrazeDB& db = records();
    const std::string folder = (scratch() / "userdb").string();
    // The save walks the records with the database's own cursor: the list is taken first.
    std::vector<DatabaseRecord*> all;
    for (DatabaseRecord* r = db.firstRecord(); r; r = db.nextRecord()) all.push_back(r);
    for (auto _ : state) {
        for (DatabaseRecord* r : all) {
            state.PauseTiming();
            r->setModified();
            db.setDirty();
            state.ResumeTiming();
            if (!db.save(folder)) throw std::runtime_error("a record was not saved");
        }
    }
}

// The largest sample project, read once on a copy of the installation.
project& hillslope() {
    static project* p = [] {
        const fs::path dir = scratch() / "install";
        fs::copy(TROV_INSTALL_DIR, dir, fs::copy_options::recursive);
        fs::current_path(dir);
        initInterface((dir / "trovdesk" / "database.txt").string(), dir.string(), dir.string(), dir.string());
        initConfiguration();
        trov::RecordingReporter quiet;
        return new project((dir / "data" / "projects" / "concave-three-soils.prj").string());
    }();
    return *p;
}

void saveProject(benchmark::State& state) {
    project& p = hillslope();
    const std::string path = (scratch() / "install" / "data" / "projects" / "saved.prj").string();
    for (auto _ : state)
        if (!p.saveAs(path)) throw std::runtime_error("the project was not saved");
}

void BM_ProjectSave(benchmark::State& state) { saveProject(state); }

void BM_ProjectSaveUnsynced(benchmark::State& state) {
    const SyncsOff off;
    saveProject(state);
}

}  // namespace

BENCHMARK(BM_ProjectSaveUnsynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatabaseSaveUnsynced)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DatabaseSave)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DatabaseSaveOneWaitEachFile)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return bench::runWithRatio(argc, argv, "Synced hillslope project save over unsynced", "BM_ProjectSave",
                               {"BM_ProjectSaveUnsynced"}, [](const bench::RatioReporter& r) {
                                   r.printRatio("Synced 5,000-record database save over unsynced", "BM_DatabaseSave",
                                                {"BM_DatabaseSaveUnsynced"});
                                   r.printRatio("One wait for each record file over one for the save",
                                                "BM_DatabaseSaveOneWaitEachFile", {"BM_DatabaseSave"});
                               });
}
