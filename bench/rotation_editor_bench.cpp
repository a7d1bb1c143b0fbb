// The rotation editor on a 1,000-row rotation: opening it in the editor, its
// grid check and its save, beside the engine's reading and writing of the same
// rotation, on a copy of the sample installation. Both sides write the file once
// through the safe writer, so each waits once for the file's sync and once for
// the folder's; BM_SafeWriteOfTheFile is that write alone, the part of both that
// is the disk. On a disk busy with other work that wait varies by milliseconds,
// so each side runs a second time with the syncs skipped (this program's own
// fsync stands in for the system's), which is what the code costs. The run ends
// with the editor's ratios to the engine, from the benchmarks and from pairs of
// runs taken close together.

#include <benchmark/benchmark.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "bench/BenchDesktopSession.h"
#include "bench/BenchPairs.h"
#include "bench/BenchRatio.h"
#include "desktop/management/rotation/RotationRowTable.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Reporter.h"
#include "platform/core/SafeFiles.h"

namespace fs = std::filesystem;

namespace {

std::atomic<bool> syncsSkipped{false};

}  // namespace

extern "C" int fsync(int fd) { return syncsSkipped ? 0 : static_cast<int>(::syscall(SYS_fsync, fd)); }

namespace {

// Skips the syncs while it lives.
struct SkippedSyncs {
    explicit SkippedSyncs(bool skip) : was_(syncsSkipped.exchange(skip)) {}
    ~SkippedSyncs() { syncsSkipped = was_; }
    SkippedSyncs(const SkippedSyncs&) = delete;
    SkippedSyncs& operator=(const SkippedSyncs&) = delete;

private:
    bool was_;
};

// A sample rotation repeated to 999 operations (1,000 rows with the initial conditions).
const std::string& largeRotation() {
    static bench::ScratchFolder folder("trov-rotation-bench-");
    static std::string path;
    if (!path.empty()) return path;
    const fs::path dir = folder.path();
    bench::openInstallCopy(dir, TROV_INSTALL_DIR);
    path = (dir / "data" / "managements" / "corn-soybean-contour.rot").string();
    rotation r(path);
    std::vector<manEditOperation> rows(RotationRowTable::kCapacity);
    const int count = r.toEventArray(rows);
    const int years = rows[static_cast<size_t>(count - 1)].year;
    for (int i = count; i < RotationRowTable::kCapacity; ++i) {
        const int source = 1 + (i - 1) % (count - 1);
        rows[static_cast<size_t>(i)] = rows[static_cast<size_t>(source)];
        rows[static_cast<size_t>(i)].year += years * ((i - 1) / (count - 1));
    }
    std::string message;
    r.validateEvents(rows, message);
    if (!r.save()) throw std::runtime_error("could not write " + path);
    return path;
}

void engineReadsAndWrites(const std::string& path) {
    rotation r(path);
    std::vector<manEditOperation> rows(RotationRowTable::kCapacity);
    const int count = r.toEventArray(rows);
    std::string message;
    r.validateEvents(std::span(rows).first(static_cast<size_t>(count)), message);
    benchmark::DoNotOptimize(r.save());
}

// True when the editor kept every row.
bool editorOpensChecksAndSaves(const std::string& path) {
    rotation r(path);
    manEditDlg editor(nullptr, &r, nullptr, true);
    editor.OnSave();
    benchmark::DoNotOptimize(editor.result());
    return editor.rows().rowCount() == RotationRowTable::kCapacity;
}

void engineBenchmark(benchmark::State& state, bool skipSyncs) {
    const std::string& path = largeRotation();
    trov::RecordingReporter quiet;
    const SkippedSyncs syncs(skipSyncs);
    for (auto _ : state) engineReadsAndWrites(path);
}

void editorBenchmark(benchmark::State& state, bool skipSyncs) {
    bench::desktopApplication();
    const std::string& path = largeRotation();
    trov::RecordingReporter quiet;
    const SkippedSyncs syncs(skipSyncs);
    for (auto _ : state)
        if (!editorOpensChecksAndSaves(path)) state.SkipWithError("rows lost");
}

void BM_EngineReadsAndWritesRotation(benchmark::State& state) { engineBenchmark(state, false); }
void BM_EditorOpensChecksAndSaves(benchmark::State& state) { editorBenchmark(state, false); }
void BM_EngineReadsAndWritesRotationNoSync(benchmark::State& state) { engineBenchmark(state, true); }
void BM_EditorOpensChecksAndSavesNoSync(benchmark::State& state) { editorBenchmark(state, true); }
BENCHMARK(BM_EngineReadsAndWritesRotation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorOpensChecksAndSaves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineReadsAndWritesRotationNoSync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorOpensChecksAndSavesNoSync)->Unit(benchmark::kMillisecond);

void BM_SafeWriteOfTheFile(benchmark::State& state) {
    const std::string& path = largeRotation();
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    const std::string bytes = text.str();
    const std::string copy = path + ".copy";
    for (auto _ : state) benchmark::DoNotOptimize(trov::writeFileSafely(copy, bytes));
}
BENCHMARK(BM_SafeWriteOfTheFile)->Unit(benchmark::kMillisecond);

double pairedRatio(int pairs, bool skipSyncs) {
    bench::desktopApplication();
    const std::string& path = largeRotation();
    trov::RecordingReporter quiet;
    const SkippedSyncs syncs(skipSyncs);
    return bench::pairedMedianRatio(
        pairs, [&] { return bench::secondsOf([&] { editorOpensChecksAndSaves(path); }); },
        [&] { return bench::secondsOf([&] { engineReadsAndWrites(path); }); });
}

}  // namespace

int main(int argc, char** argv) {
    const std::string label = "rotation editor / engine read and write";
    const std::string unsynced = label + ", syncs skipped";
    bench::runWithRatio(argc, argv, label, "BM_EditorOpensChecksAndSaves", {"BM_EngineReadsAndWritesRotation"},
                        [&](const bench::RatioReporter& reporter) {
                            reporter.printRatio(unsynced, "BM_EditorOpensChecksAndSavesNoSync",
                                                {"BM_EngineReadsAndWritesRotationNoSync"});
                            constexpr int kPairs = 200;
                            if (!reporter.times("BM_EditorOpensChecksAndSaves")) return;
                            std::printf("%s, median of %d pairs: %g\n", label.c_str(), kPairs, pairedRatio(kPairs, false));
                            std::printf("%s, median of %d pairs: %g\n", unsynced.c_str(), kPairs,
                                        pairedRatio(kPairs, true));
                        });
    return 0;
}
