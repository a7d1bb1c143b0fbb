// Start-up of an engine session (initInterface + initConfiguration) on a generated
// installation: the benchmark catalogue of bench/BenchInstall.h. The baseline in the
// same run reads every byte of those files; the run ends with the ratio of the two.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchInstall.h"
#include "bench/BenchPairs.h"
#include "bench/BenchRatio.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

// Times an engine session's start against plainly reading the same generated files. Both
// benchmarks and the paired runs take their folder from makeInstall, so they work on identical
// files. The engine's reporter is one shared setting: whoever starts sessions here installs a
// silent reporter first and takes it away at the end. Each start is followed by termInterface
// outside the measured time, so the next one begins with the previous session ended.
class QuietReporter : public trov::Reporter {
public:
    int errorBox(const std::string&, const std::string&) override { return 0; }
    void infoBox(const std::string&, const std::string&) override {}
    // Every question is answered with no at once, so a timed run never waits for a user.
    bool askYesNo(const std::string&, const std::string&) override { return false; }
};

fs::path makeInstall() {
    // Static, so the folder outlives the call and later callers get the same path without
    // generating the files again.
    static bench::ScratchFolder folder("trov-startup-bench-");
    static bool made = false;
    const fs::path& install = folder.path();
    if (made) return install;
    made = true;
    bench::generateCatalogue(install);
    bench::writeFile(install / "trovdesk" / "trovdesk.cfg", "profile = default.pro\n");
    bench::writeFile(install / "trovdesk" / "urls.txt", "cloud-trov = \"https://cloud.trovmodel.gov/x\"\n");
    return install;
}

std::vector<fs::path> allFiles(const fs::path& root) {
    std::vector<fs::path> files;
    // Subfolders are walked too, but only regular files are kept, in whatever order the file
    // system gives them.
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(e.path());
    return files;
}

// Every byte of the installation's files, read as a plain program reads them.
size_t readEveryByte(const fs::path& install) {
    size_t bytes = 0;
    for (const auto& f : allFiles(install)) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream ss;
        // An empty file sets the fail state of ss and adds 0 bytes; the stream is new for each
        // file, so the next one is unaffected.
        ss << in.rdbuf();
        bytes += ss.str().size();
    }
    return bytes;
}

void startEngine(const std::string& dir) {
    benchmark::DoNotOptimize(initInterface(dir + "/trovdesk/database.txt", dir, dir, dir));
    benchmark::DoNotOptimize(initConfiguration());
}

void BM_ReadEveryByte(benchmark::State& state) {
    const fs::path install = makeInstall();
    for (auto _ : state) benchmark::DoNotOptimize(readEveryByte(install));
}

void BM_EngineStartup(benchmark::State& state) {
    // Called before the loop, so generating the files is not part of the measured time.
    const fs::path install = makeInstall();
    QuietReporter quiet;
    trov::setReporter(&quiet);
    const std::string dir = install.string();
    for (auto _ : state) {
        startEngine(dir);
        state.PauseTiming();
        termInterface();
        state.ResumeTiming();
    }
    // quiet is a local object, so the engine must let go of its address before the function
    // returns.
    trov::setReporter(nullptr);
}

// The median over pairs of start-up / reading, each run timed as in the benchmarks.
double pairedRatio(int pairs) {
    const fs::path install = makeInstall();
    QuietReporter quiet;
    trov::setReporter(&quiet);
    const std::string dir = install.string();
    const double ratio = bench::pairedMedianRatio(
        pairs,
        [&] {
            const double seconds = bench::secondsOf([&] { startEngine(dir); });
            // Runs after secondsOf has returned, so ending the session does not count in the
            // start-up's seconds.
            termInterface();
            return seconds;
        },
        [&] { return bench::secondsOf([&] { benchmark::DoNotOptimize(readEveryByte(install)); }); });
    trov::setReporter(nullptr);
    return ratio;
}

}  // namespace

BENCHMARK(BM_ReadEveryByte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineStartup)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::runWithRatio(argc, argv, "engine start-up / reading every byte", "BM_EngineStartup",
                               {"BM_ReadEveryByte"}, [](const bench::RatioReporter& reporter) {
                                   // Without a ratio from the two benchmarks themselves, the 30
                                   // pairs are not run and their line is not printed.
                                   if (!reporter.ratio("BM_EngineStartup", {"BM_ReadEveryByte"})) return;
                                   constexpr int kPairs = 30;
                                   std::cout << "engine start-up / reading every byte, median of " << kPairs
                                             << " pairs: " << pairedRatio(kPairs) << "\n";
                               });
}
