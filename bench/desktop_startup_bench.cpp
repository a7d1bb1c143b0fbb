// Start-up of the desktop program to a shown main frame, beside the engine's
// start-up alone, both on a copy of the sample installation carrying the
// benchmark catalogue of bench/BenchInstall.h. The difference is what the shell
// adds: checks, extension, templates, frame, first window. The run ends with the
// ratio of the two.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <regex>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "bench/BenchInstall.h"
#include "desktop/shell/CHollinApp.h"
#include "desktop/shell/CSplashWnd.h"
#include "engine/config/Session.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "desktop_startup_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QApplication* app = new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return *app;
}

// A copy of the laid-out sample installation with the benchmark catalogue, without the start screen.
fs::path install() {
    static fs::path dir;
    if (!dir.empty()) return dir;
    dir = fs::temp_directory_path() / ("trov-desktop-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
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
void BM_EngineStartup(benchmark::State& state) {
    application();
    const std::string dir = install().string();
    trov::RecordingReporter quiet;  // no boxes; installs itself for the run
    fs::current_path(dir);
    for (auto _ : state) {
        benchmark::DoNotOptimize(initInterface(dir + "/trovdesk/database.txt", dir, dir, dir));
        benchmark::DoNotOptimize(initConfiguration());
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
        auto app = std::make_unique<CHollinApp>(program, std::vector<std::string>{});
        const auto outcome = app->InitInstance();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(outcome);
        if (outcome.kind != CHollinApp::Outcome::Kind::Run) state.SkipWithError("the desktop did not start");
        state.PauseTiming();
        app.reset();
        termInterface();
        CSplashWnd::hideIfShown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_EngineStartup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopStartup)->Unit(benchmark::kMillisecond);

// The console report, keeping each benchmark's time per iteration for the ratio:
// the median when repeated (--benchmark_repetitions), as the machine may be busy.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (median || (r.run_type == Run::RT_Iteration && r.iterations > 0 && !medians.count(r.run_name.function_name)))
                perIteration[r.run_name.function_name] = r.GetAdjustedRealTime();
            if (median) medians.insert(r.run_name.function_name);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::set<std::string> medians;
    std::map<std::string, double> perIteration;
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& t = reporter.perIteration;
    const auto engine = t.find("BM_EngineStartup");
    const auto desktop = t.find("BM_DesktopStartup");
    if (engine != t.end() && desktop != t.end() && engine->second > 0)
        std::cout << "desktop / engine start-up: " << desktop->second / engine->second << " (shell adds "
                  << (desktop->second - engine->second) << " ms)\n";
    return 0;
}
