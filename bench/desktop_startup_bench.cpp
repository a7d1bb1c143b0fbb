// Start-up of the desktop program to a shown main frame, beside the engine's
// start-up alone, both on a copy of the sample installation carrying the
// benchmark catalogue of bench/BenchInstall.h. The difference is what the shell
// adds: checks, extension, templates, frame, first window. The run ends with the
// ratio of the two: once from the two benchmarks, and once from start-ups run in
// pairs, one of each close together, which a machine busy with other work
// disturbs far less than two runs some seconds apart.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <regex>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "bench/BenchDesktopSession.h"
#include "bench/BenchInstall.h"
#include "bench/BenchPairs.h"
#include "bench/BenchRatio.h"
#include "desktop/shell/CHollinApp.h"
#include "desktop/shell/CSplashWnd.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

QApplication& application() { return bench::desktopApplication(); }

// A copy of the laid-out sample installation with the benchmark catalogue, without
// the start screen; removed when the program ends.
fs::path install() {
    static bench::ScratchFolder folder("trov-desktop-bench-");
    static bool made = false;
    const fs::path& dir = folder.path();
    if (made) return dir;
    made = true;
    fs::copy(TROV_INSTALL_DIR, dir, fs::copy_options::recursive);
    const fs::path profile = dir / "trovdesk" / "default.pro";
    std::stringstream text;
    text << std::ifstream(profile).rdbuf();
    std::ofstream(profile) << std::regex_replace(text.str(), std::regex("startScreen = yes"), "startScreen = no");
    bench::generateCatalogue(dir);
    return dir;
}

// The engine alone runs beside a QApplication as it does in the program: the
// application's threads and locale alone make the engine's start-up slower, and
// that is no cost of the shell.
void startEngine(const std::string& dir) {
    benchmark::DoNotOptimize(initInterface(dir + "/trovdesk/database.txt", dir, dir, dir));
    benchmark::DoNotOptimize(initConfiguration());
}

std::unique_ptr<CHollinApp> startDesktop(const std::string& program, CHollinApp::Outcome& outcome) {
    auto app = std::make_unique<CHollinApp>(program, std::vector<std::string>{});
    outcome = app->InitInstance();
    QCoreApplication::processEvents();
    return app;
}

void stopDesktop(std::unique_ptr<CHollinApp> app) {
    app.reset();
    termInterface();
    CSplashWnd::hideIfShown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_EngineStartup(benchmark::State& state) {
    application();
    const std::string dir = install().string();
    trov::RecordingReporter quiet;  // no boxes; installs itself for the run
    fs::current_path(dir);
    for (auto _ : state) {
        startEngine(dir);
        state.PauseTiming();
        termInterface();
        state.ResumeTiming();
    }
}

void BM_DesktopStartup(benchmark::State& state) {
    application();
    const std::string program = (install() / "trovdesk" / "trovdesk").string();
    trov::RecordingReporter quiet;
    for (auto _ : state) {
        quiet.clear();
        CHollinApp::Outcome outcome;
        auto app = startDesktop(program, outcome);
        benchmark::DoNotOptimize(outcome);
        if (outcome.kind != CHollinApp::Outcome::Kind::Run) {
            // A skipped run may not pause its timing: it ends here.
            state.SkipWithError("the desktop did not start");
            stopDesktop(std::move(app));
            break;
        }
        state.PauseTiming();
        stopDesktop(std::move(app));
        state.ResumeTiming();
    }
}

// The median over pairs of desktop / engine, each start-up timed as in the
// benchmarks and each after one of its own kind, as there; nothing when the
// desktop did not start.
std::optional<double> pairedRatio(int pairs) {
    application();
    const std::string dir = install().string();
    const std::string program = (install() / "trovdesk" / "trovdesk").string();
    trov::RecordingReporter quiet;
    const auto engine = [&] {
        fs::current_path(dir);
        const double seconds = bench::secondsOf([&] { startEngine(dir); });
        termInterface();
        return seconds;
    };
    bool started = true;
    const auto desktop = [&] {
        quiet.clear();
        CHollinApp::Outcome outcome;
        std::unique_ptr<CHollinApp> app;
        const double seconds = bench::secondsOf([&] { app = startDesktop(program, outcome); });
        started = started && outcome.kind == CHollinApp::Outcome::Kind::Run;
        stopDesktop(std::move(app));
        return seconds;
    };
    const double ratio = bench::pairedMedianRatio(pairs, desktop, engine);
    if (!started) return std::nullopt;
    return ratio;
}

}  // namespace

BENCHMARK(BM_EngineStartup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopStartup)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto engine = reporter.times("BM_EngineStartup");
    const auto desktop = reporter.times("BM_DesktopStartup");
    if (engine && desktop && engine->real > 0) {
        std::cout << "desktop / engine start-up: " << desktop->real / engine->real << " (shell adds "
                  << (desktop->real - engine->real) << " ms)\n";
        constexpr int kPairs = 30;
        if (const auto paired = pairedRatio(kPairs))
            std::cout << "desktop / engine start-up, median of " << kPairs << " pairs: " << *paired << "\n";
    }
    return 0;
}
