// The soil import's batch over a whole survey area of a generated export
// (bench/GeneratedSoilExport.h) of 100, 200 and 400 components. The baseline
// in the same run reads every row of the tables the batch reads once. Each
// run starts on a database that has read nothing yet, as the dialog's does.
// The run ends with the batch's cost over the baseline's at each size and the
// growth of the batch's cost from size to size, from runs in pairs; then the
// cost of writing as many soil files safely (in one batch of safe writes, as
// the import does) over the baseline, the part of a batch that no reading of
// the tables can save, and the batch's cost over reading and writing both.
//
// The soil files go to /dev/shm where there is one, so that the figures are
// those of the import's own work rather than of the disk's syncs. The heap
// keeps what it frees: the first touch of fresh memory costs much on a virtual
// machine, and would otherwise fall on whichever run follows a trim of the heap.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchPairs.h"
#include "bench/BenchRatio.h"
#include "bench/GeneratedSoilExport.h"
#include "platform/core/Reporter.h"
#include "platform/core/SafeFiles.h"
#include "soiltools/profimport/GlebaImport.h"
#include "soiltools/profimport/GlebaTree.h"

namespace fs = std::filesystem;

namespace {

const std::vector<int> kSizes = {100, 200, 400};
const std::vector<std::string> kBatchTables = {"component", "chorizon", "chfrags", "chtexturegrp"};

fs::path scratchRoot() {
    std::error_code ec;
    const fs::path shm = "/dev/shm";
    return fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
}

// One size: the export's cells, the dialog's tree and keys over them, and a soil folder.
struct Survey {
    bench::SoilExportCells cells;
    soiltools::GlebaKeys keys;
    std::vector<soiltools::GlebaItem> tree;
    fs::path soils;
    std::vector<fs::path> copies;  // a soil file's place for each component, beside the batch's

    explicit Survey(int components)
        : cells(components),
          soils(scratchRoot() / ("trov-soil-bench-" + std::to_string(::getpid()) + "-" + std::to_string(components))) {
        bench::GeneratedSoilDatabase forTree(cells);
        tree = soiltools::buildGlebaTree(forTree, keys);
        for (const soiltools::GlebaItem& unit : tree.front().children) {
            const fs::path folder = soils / "copies" / unit.text;
            fs::create_directories(folder);
            for (const soiltools::GlebaItem& component : unit.children) copies.push_back(folder / (component.text + ".sol"));
        }
    }
    ~Survey() {
        std::error_code ec;
        fs::remove_all(soils, ec);
    }
};

struct Fixture {
    trov::RecordingReporter quiet;  // its questions are answered no
    std::map<int, std::unique_ptr<Survey>> surveys;

    Survey& survey(int components) {
        auto& s = surveys[components];
        if (!s) s = std::make_unique<Survey>(components);
        return *s;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

int createdFiles = 0;

void runBatch(Survey& s, bench::GeneratedSoilDatabase& db) {
    fixture().quiet.clear();
    soiltools::GlebaImport import(db, s.keys, s.soils.string(), {}, "12:00:00 Jan  1 2020");
    benchmark::DoNotOptimize(import.convert(s.tree.front()));
    createdFiles = import.writer().filesCreated();
}

void readEveryRow(bench::GeneratedSoilDatabase& db) {
    for (const std::string& table : kBatchTables) {
        const auto rows = db.select({table, "", "", "", false});
        benchmark::DoNotOptimize(rows);
    }
}

// A soil file of the batch's size: its header and four layers.
const std::string kSoilText = [] {
    std::string text = "95.7\n#\n# Created from QEST GLEBA Database, 12:00:00 Jan  1 2020\n"
                       "# - initial saturation level set to 0.75\n#\nAny comments:\n1 0\n"
                       "'Soil-25' 'Loam' 4 0.1800 0.7500 5131409.0000 0.0070 3.5000 4.8263\n";
    for (int layer = 1; layer <= 4; ++layer)
        text += "   200.000     40.000     22.000      2.000     15.000      8.000\n";
    return text + "255  0   0\n";
}();

// As the batch writes its files: safely, in one batch of safe writes.
void writeSameFiles(const Survey& s) {
    trov::SafeWriteBatch batch;
    for (const fs::path& copy : s.copies)
        if (!trov::writeFileSafely(copy, kSoilText)) std::fprintf(stderr, "could not write %s\n", copy.c_str());
    if (!batch.finish()) std::fprintf(stderr, "%s\n", batch.failuresText().c_str());
}

// Seconds of the work on a database that has read nothing yet.
template <class Work>
double secondsOnFreshDatabase(int components, Work work) {
    Survey& s = fixture().survey(components);
    bench::GeneratedSoilDatabase db(s.cells);
    return bench::secondsOf([&] { work(s, db); });
}

double batchSeconds(int components) { return secondsOnFreshDatabase(components, runBatch); }

double readSeconds(int components) {
    return secondsOnFreshDatabase(components, [](Survey&, bench::GeneratedSoilDatabase& db) { readEveryRow(db); });
}

double writeSeconds(int components) {
    return secondsOnFreshDatabase(components, [](Survey& s, bench::GeneratedSoilDatabase&) { writeSameFiles(s); });
}

double readAndWriteSeconds(int components) {
    return secondsOnFreshDatabase(components, [](Survey& s, bench::GeneratedSoilDatabase& db) {
        readEveryRow(db);
        writeSameFiles(s);
    });
}

void BM_ReadEveryRow(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(readSeconds(static_cast<int>(state.range(0))));
}

void BM_SoilBatch(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    for (auto _ : state) state.SetIterationTime(batchSeconds(components));
    state.counters["files"] = createdFiles;
    if (createdFiles != components) state.SkipWithError("not every component became a soil file");
}

BENCHMARK(BM_ReadEveryRow)->Arg(100)->Arg(200)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoilBatch)->Arg(100)->Arg(200)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    constexpr int kKeptHeap = 1 << 30;
    mallopt(M_TRIM_THRESHOLD, kKeptHeap);
    mallopt(M_MMAP_THRESHOLD, kKeptHeap / 4);
    int pairs = 15;
    return bench::runThenPairs(argc, argv, pairs, "BM_SoilBatch", [&] {
        for (int n : kSizes)
            std::printf("soil batch / read every row, %d components, median of %d pairs: %g\n", n, pairs,
                        bench::pairedMedianRatio(pairs, [&] { return batchSeconds(n); },
                                                 [&] { return readSeconds(n); }));
        std::fflush(stdout);
        bench::printGrowth("soil batch", pairs, kSizes, batchSeconds);
        bench::printGrowth("read every row", pairs, kSizes, readSeconds);
        for (int n : kSizes)
            std::printf("write as many soil files / read every row, %d components, median of %d pairs: %g\n", n,
                        pairs, bench::pairedMedianRatio(pairs, [&] { return writeSeconds(n); },
                                                        [&] { return readSeconds(n); }));
        for (int n : kSizes)
            std::printf("soil batch / (read every row + write as many soil files), %d components, median of %d "
                        "pairs: %g\n",
                        n, pairs, bench::pairedMedianRatio(pairs, [&] { return batchSeconds(n); },
                                                           [&] { return readAndWriteSeconds(n); }));
    });
}
