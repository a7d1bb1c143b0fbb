// The rotation editor on a 1,000-row rotation: opening it in the editor, its
// grid check and its save, beside the engine's reading and writing of the same
// rotation, on a copy of the sample installation.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "bench/BenchDesktopSession.h"
#include "desktop/management/rotation/RotationRowTable.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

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

void BM_EngineReadsAndWritesRotation(benchmark::State& state) {
    const std::string& path = largeRotation();
    trov::RecordingReporter quiet;
    for (auto _ : state) {
        rotation r(path);
        std::vector<manEditOperation> rows(RotationRowTable::kCapacity);
        const int count = r.toEventArray(rows);
        std::string message;
        r.validateEvents(std::span(rows).first(static_cast<size_t>(count)), message);
        benchmark::DoNotOptimize(r.save());
    }
}
BENCHMARK(BM_EngineReadsAndWritesRotation)->Unit(benchmark::kMillisecond);

void BM_EditorOpensChecksAndSaves(benchmark::State& state) {
    bench::desktopApplication();
    const std::string& path = largeRotation();
    trov::RecordingReporter quiet;
    for (auto _ : state) {
        rotation r(path);
        manEditDlg editor(nullptr, &r, nullptr, true);
        editor.OnSave();
        benchmark::DoNotOptimize(editor.result());
        if (editor.rows().rowCount() != RotationRowTable::kCapacity) state.SkipWithError("rows lost");
    }
}
BENCHMARK(BM_EditorOpensChecksAndSaves)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
