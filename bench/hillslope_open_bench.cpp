// Opening a hillslope project in its window, beside reading it with the engine
// alone: the largest sample project on a 1,000-point profile, with its last
// run's results read back, on a copy of the sample installation. The window's
// part is the form, the grids, the combos and the first paint of the profile.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/BenchDesktopSession.h"
#include "bench/BenchInstall.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/hillslope/CHollinDoc.h"
#include "desktop/hillslope/CHollinView.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DocTemplate.h"

namespace fs = std::filesystem;

namespace {

QApplication& application() { return bench::desktopApplication(); }

// The session on a copy of the installation, with the largest sample project and
// the outputs of a pretended last run: the loss summary and a 1,000-point plot.
const std::string& largeProject() {
    static bench::ScratchFolder folder("trov-hillslope-bench-");
    static std::string path;
    if (!path.empty()) return path;
    const fs::path dir = folder.path();
    fs::copy(TROV_INSTALL_DIR, dir, fs::copy_options::recursive);
    fs::current_path(dir);
    initInterface((dir / "trovdesk" / "database.txt").string(), dir.string(), dir.string(), dir.string());
    initConfiguration();
    fs::create_directories(dir / "output");
    path = (dir / "data" / "projects" / "concave-three-soils.prj").string();
    trov::RecordingReporter quiet;
    const project p(path);
    const double length = p.profile() ? p.profile()->getLength() : 120.0;
    std::ostringstream plot;
    plot << " Soil loss along the hillslope profile\n\n distance (m)   elevation (m)   soil loss (kg/m2)\n"
         << " ------------   -------------   -----------------\n";
    for (int i = 0; i < 1000; ++i)
        plot << ' ' << length * i / 999.0 << ' ' << -0.1 * i << ' ' << 0.6 * std::sin(i / 80.0) << '\n';
    bench::writeFile(p.plotFileName(true), plot.str());
    fs::copy_file(fs::path(TROV_FIXTURES_DIR) / "outputs" / "loss_metric.txt", p.lossFileName(true),
                  fs::copy_options::overwrite_existing);
    return path;
}

void BM_EngineReadsProject(benchmark::State& state) {
    const std::string& path = largeProject();
    trov::RecordingReporter quiet;
    for (auto _ : state) {
        project p(path);
        p.readLossSummary(true);
        benchmark::DoNotOptimize(p.isValid());
    }
}
BENCHMARK(BM_EngineReadsProject)->Unit(benchmark::kMillisecond);

void BM_WindowOpensProject(benchmark::State& state) {
    application();
    const std::string& path = largeProject();
    trov::RecordingReporter quiet;
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    trov::qt::DocTemplate templ(
        129, "\nHillFile\nHillFile\nHillslopes *.prj\n.prj\nHillFile.Document\nHillFile Document",
        [] { return std::make_unique<CHollinDoc>(); }, [] { return new CHollinView; },
        [] { return new CChildFrame(CChildFrame::HillslopeKind); });
    for (auto _ : state) {
        trov::qt::Document* doc = templ.openDocumentFile(path, area);
        auto* view = doc ? dynamic_cast<CHollinView*>(doc->firstView()) : nullptr;
        if (view && view->getProject()) view->getProject()->readLossSummary(true);
        // The layout and paint events the program's event loop would run.
        QCoreApplication::processEvents();
        if (view) view->repaint();
        state.PauseTiming();
        for (QMdiSubWindow* w : area.subWindowList())
            if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) frame->closeWithoutAsking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowOpensProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
