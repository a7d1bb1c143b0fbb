// Start-up of the desktop program to a shown main frame, beside the engine's
// start-up alone, both on a copy of the sample installation. The difference is
// what the shell adds: checks, extension, templates, frame, first window.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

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

// A copy of the laid-out sample installation, without the start screen.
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
    return dir;
}

void BM_EngineStartup(benchmark::State& state) {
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

BENCHMARK_MAIN();
