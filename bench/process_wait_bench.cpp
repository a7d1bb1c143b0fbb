// Waiting on short model processes: 50 batch files that end at once, each
// started and waited for as the runs do, through trov::BatchProcess polling
// every 100 ms (the runner's and the engine's way) and through the desktop's
// trov::qt::BatchRunner with the user interface pumped meanwhile. The baseline
// starts the same batch and blocks until it ends: what the process itself
// costs. The run ends with what the waiting adds to each process.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchDesktopSession.h"
#include "bench/BenchRatio.h"
#include "platform/core/BatchProcess.h"
#include "platform/qt/BatchRunner.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kProcesses = 50;
constexpr int kPollMs = 100;

const fs::path& batchFolder() {
    static bench::ScratchFolder folder("trov-process-wait-bench-");
    static const bool made = [] {
        fs::create_directories(folder.path());
        std::ofstream(folder.path() / "trovbat.bat") << ":\n";
        return true;
    }();
    (void)made;
    return folder.path();
}

std::string batchFile() { return (batchFolder() / "trovbat.bat").string(); }

void BM_StartAndBlock(benchmark::State& state) {
    const std::string batch = batchFile();
    char shell[] = "/bin/sh";
    std::string argument = batch;
    char* argv[] = {shell, argument.data(), nullptr};
    for (auto _ : state) {
        pid_t pid = -1;
        if (posix_spawn(&pid, shell, nullptr, nullptr, argv, environ) != 0) state.SkipWithError("no start");
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
}
BENCHMARK(BM_StartAndBlock)->Unit(benchmark::kMillisecond)->Iterations(kProcesses);

void BM_BatchProcessWaits(benchmark::State& state) {
    const std::string batch = batchFile();
    for (auto _ : state) {
        trov::BatchProcess run;
        if (!run.startBatch(batch, batchFolder().string())) state.SkipWithError("no start");
        trov::BatchProcess::WaitOptions options;
        options.intervalMs = kPollMs;
        benchmark::DoNotOptimize(run.wait(options));
    }
}
BENCHMARK(BM_BatchProcessWaits)->Unit(benchmark::kMillisecond)->Iterations(kProcesses);

void BM_BatchRunnerWaitsPumped(benchmark::State& state) {
    bench::desktopApplication();
    const std::string batch = batchFile();
    for (auto _ : state) {
        trov::qt::BatchRunner run;
        if (!run.startBatch(batch, batchFolder().string())) state.SkipWithError("no start");
        trov::qt::BatchRunner::WaitOptions options;
        options.intervalMs = kPollMs;
        benchmark::DoNotOptimize(run.wait(options));
    }
}
BENCHMARK(BM_BatchRunnerWaitsPumped)->Unit(benchmark::kMillisecond)->Iterations(kProcesses);

// What waiting adds to each process, in milliseconds, and to the 50.
void printAdded(const bench::RatioReporter& reporter, const std::string& waited) {
    const auto base = reporter.times("BM_StartAndBlock");
    const auto wait = reporter.times(waited);
    if (!base || !wait) return;
    const double added = wait->real - base->real;
    std::printf("%s adds %.3g ms a process, %.3g ms to %d processes (%.3g of a %d ms poll each)\n", waited.c_str(),
                added, added * kProcesses, kProcesses, added / kPollMs, kPollMs);
}

}  // namespace

int main(int argc, char** argv) {
    bench::runWithRatio(argc, argv, "batch process wait / the process alone", "BM_BatchProcessWaits",
                        {"BM_StartAndBlock"}, [](const bench::RatioReporter& reporter) {
                            reporter.printRatio("pumped batch runner wait / the process alone",
                                                "BM_BatchRunnerWaitsPumped", {"BM_StartAndBlock"});
                            printAdded(reporter, "BM_BatchProcessWaits");
                            printAdded(reporter, "BM_BatchRunnerWaitsPumped");
                        });
    return 0;
}
