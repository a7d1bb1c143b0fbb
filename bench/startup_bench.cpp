// Start-up of an engine session (initInterface + initConfiguration) on a generated
// installation: the benchmark catalogue of bench/BenchInstall.h. The baseline in the
// same run reads every byte of those files; the run ends with the ratio of the two.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchInstall.h"
#include "bench/BenchRatio.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

class QuietReporter : public trov::Reporter {
public:
    int errorBox(const std::string&, const std::string&) override { return 0; }
    void infoBox(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
};

fs::path makeInstall() {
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

int main(int argc, char** argv) {
    return bench::runWithRatio(argc, argv, "engine start-up / reading every byte", "BM_EngineStartup",
                               {"BM_ReadEveryByte"});
}
