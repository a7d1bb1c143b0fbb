// The desktop's preparation of a watershed run for the generated watersheds
// of 12, 50 and 200 hillslopes without a pivot (the whole watershed runs):
// every hillslope's run inputs and batch file as the desktop's hillslope runs
// write them, then the watershed's inputs, run answer file and batch file, up
// to where the model would start; no model starts. Against a baseline that
// writes the same files' bytes with plain streams, in the order the
// preparation wrote them (taken once from a preparation that noted every file
// it changed). At the end, for each size, the ratio (preparation over writing)
// from runs in pairs, and how the preparation's cost grows from one size to the next.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchPairs.h"
#include "bench/BenchRatio.h"
#include "bench/BenchWatershedMap.h"
#include "desktop/hillslope/run/HillslopeModelRun.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedRunner.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

// Pairs of runs for the paired figures ("--pairs=<n>").
int kPairs = 9;

using WrittenFiles = std::vector<std::pair<std::string, std::string>>;

// The files under the folders written since the last look, with their bytes.
// A file's time has the file system's coarse clock: a look takes every file
// of a time a little before the last look and leaves those whose bytes are
// the ones it took last.
class WriteNotes {
public:
    explicit WriteNotes(std::vector<std::string> folders) : folders_(std::move(folders)) {}
    void look(WrittenFiles& into) {
        const auto now = fs::file_time_type::clock::now();
        for (const std::string& folder : folders_) {
            std::error_code ec;
            for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                if (!it->is_regular_file() || it->last_write_time() < since_ - std::chrono::milliseconds(50)) continue;
                std::ifstream in(it->path(), std::ios::binary);
                std::string bytes((std::istreambuf_iterator<char>(in)), {});
                std::string& last = taken_[it->path().string()];
                if (last == bytes && !bytes.empty()) continue;
                into.emplace_back(it->path().string(), bytes);
                last = std::move(bytes);
            }
        }
        since_ = now;
    }

private:
    std::vector<std::string> folders_;
    fs::file_time_type since_ = fs::file_time_type::clock::now();
    std::map<std::string, std::string> taken_;
};

// What the desktop's runs do before a model starts, and no start: the batch
// file and the run's inputs written, the log and outputs of an earlier run removed.
class PreparingRuns : public WatershedRunner {
public:
    explicit PreparingRuns(WrittenFiles* notes)
        : batch_(trov::joinPath(gDirectories.getRunsDir(), "trovbat.bat")), notes_(notes),
          watch_({gDirectories.getRunsDir(), gDirectories.getWatershedsDir()}), previous_(setWatershedRunner(this)) {}
    ~PreparingRuns() override {
        note();
        setWatershedRunner(previous_);
    }
    PreparingRuns(const PreparingRuns&) = delete;
    PreparingRuns& operator=(const PreparingRuns&) = delete;

    int runWatershedHillslope(project& p, int, int) override {
        if (gConfiguration->getCalYears() < 1 || !p.usesMgtFiles()) p.removeCalibrationFiles();
        if (!p.writeRunBatch(batch_, std::nullopt)) return 1;
        fs::remove(p.runErrFileName(true), ec_);
        removeRunOutputs(p);
        note();
        return 0;
    }
    int runPivotHillslopeModel(CenterPivot&, project&, int, float, float) override { return 1; }
    int runWatershedBatch(ProjectNet& watershed, int, int runType) override {
        fs::remove(batch_, ec_);
        fs::remove(watershed.runErrFileName(runType, true), ec_);
        if (!watershed.writeBatchFile(batch_, runType)) return 1;
        note();
        return 0;
    }

private:
    void note() {
        if (notes_) watch_.look(*notes_);
    }
    std::string batch_;
    WrittenFiles* notes_;
    WriteNotes watch_;
    std::error_code ec_;
    WatershedRunner* previous_;
};

// A generated watershed without a pivot open in its window, and the files its preparation writes.
struct Watershed {
    bench::WatershedWindows windows;
    ProjectNet* net = nullptr;
    WrittenFiles written;
};

void prepareOnce(ProjectNet& net, WrittenFiles* notes) {
    const PreparingRuns runs(notes);
    benchmark::DoNotOptimize(net.runTotalWatershed(net.simulationYears()));
}

Watershed& watershed(int hillslopes) {
    return bench::bySize<Watershed>(hillslopes, [hillslopes](Watershed& w) {
        trov::RecordingReporter quiet;
        CWaterView* view = w.windows.open(bench::generatedWatershedPath(hillslopes, false));
        w.net = view ? view->getProject() : nullptr;
        if (w.net) prepareOnce(*w.net, &w.written);
    });
}

void writeOnce(const WrittenFiles& files) {
    for (const auto& [path, bytes] : files) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
}

void BM_DesktopPreparesRun(benchmark::State& state) {
    Watershed& w = watershed(static_cast<int>(state.range(0)));
    if (!w.net || w.written.empty()) {
        state.SkipWithError("the generated watershed did not open, or its preparation wrote nothing");
        return;
    }
    trov::RecordingReporter quiet;
    for (auto _ : state) prepareOnce(*w.net, nullptr);
}

void BM_WritingTheSameFiles(benchmark::State& state) {
    const Watershed& w = watershed(static_cast<int>(state.range(0)));
    for (auto _ : state) writeOnce(w.written);
}

BENCHMARK(BM_DesktopPreparesRun)->Arg(12)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritingTheSameFiles)->Arg(12)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void printPaired() {
    trov::RecordingReporter quiet;
    const auto preparing = [](int n) { return bench::secondsOf([&] { prepareOnce(*watershed(n).net, nullptr); }); };
    const auto writing = [](int n) { return bench::secondsOf([&] { writeOnce(watershed(n).written); }); };
    std::vector<int> sizes;
    for (int n : bench::kWatershedSizes)
        if (watershed(n).net && !watershed(n).written.empty()) sizes.push_back(n);
    for (int n : sizes) {
        size_t bytes = 0;
        for (const auto& f : watershed(n).written) bytes += f.second.size();
        std::cout << n << " hillslopes: the preparation writes " << watershed(n).written.size() << " files, " << bytes
                  << " bytes\n";
    }
    bench::printRatios("run preparation / writing the same files", kPairs, sizes, preparing, writing);
    bench::printGrowth("run preparation", kPairs, sizes, preparing);
    bench::printGrowth("writing the same files", kPairs, sizes, writing);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runThenPairs(argc, argv, kPairs, "BM_DesktopPreparesRun", printPaired,
                               bench::closeAllBySize<Watershed>);
}
