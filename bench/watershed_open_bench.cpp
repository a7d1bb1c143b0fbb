// Opening the larger sample watershed into a shown window, against a baseline
// of the engine reading the same project plus plain QPainter calls that draw
// as many polygons, lines and labels as its map holds on an image of the
// window's size. The ratio (window over baseline) is printed at the end: once
// from the benchmarks, and once from openings and baselines run in pairs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPolygon>
#include <QScrollArea>

#include <filesystem>
#include <iostream>
#include <string>

#include "bench/BenchDesktopSession.h"
#include "bench/BenchInstall.h"
#include "bench/BenchPairs.h"
#include "bench/BenchRatio.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/watershed/CLayoutView.h"
#include "desktop/watershed/CWaterDoc.h"
#include "desktop/watershed/CWaterView.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DocTemplate.h"

namespace fs = std::filesystem;

namespace {

constexpr QSize kWindow(1400, 900);

// The session on a copy of the installation and the larger sample watershed in it.
const std::string& largeWatershed() {
    static bench::ScratchFolder folder("trov-watershed-bench-");
    static std::string path;
    if (!path.empty()) return path;
    bench::openInstallCopy(folder.path(), TROV_INSTALL_DIR);
    fs::create_directories(folder.path() / "runs");
    path = (folder.path() / "data" / "projects" / "brackenmoor-vale.prw").string();
    return path;
}

// What the map draws: one polygon per hillslope and impoundment, one line per
// channel, one ellipse per pivot, one label per element.
struct MapCounts {
    int polygons = 0, lines = 0, ellipses = 0, labels = 0;
};

const MapCounts& counts() {
    static const MapCounts c = [] {
        trov::RecordingReporter quiet;
        const ProjectNet net(largeWatershed());
        MapCounts m;
        m.polygons = net.hillslopeCount() + net.impoundmentCount();
        m.lines = net.channelCount();
        m.ellipses = net.pivotCount();
        m.labels = net.hillslopeCount() + net.impoundmentCount() + net.channelCount();
        return m;
    }();
    return c;
}

void readOnce(const std::string& path) {
    ProjectNet net(path);
    benchmark::DoNotOptimize(net.isLoaded());
}

void paintOnce(QImage& image, const MapCounts& m) {
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(QColor(0, 128, 0), 1));
    p.setBrush(QColor(0, 255, 255));
    for (int i = 0; i < m.polygons; ++i) {
        const int x = 40 + (i % 10) * 120, y = 40 + (i / 10) * 200;
        p.drawPolygon(QPolygon({{x, y}, {x + 100, y + 20}, {x + 80, y + 150}, {x - 10, y + 120}, {x, y}}));
    }
    p.setPen(QPen(Qt::blue, 3));
    for (int i = 0; i < m.lines; ++i) p.drawLine(100 + i * 150, 800, 300 + i * 150, 500);
    p.setPen(QPen(Qt::yellow, 3));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < m.ellipses; ++i) p.drawEllipse(QPoint(1100, 700), 105, 105);
    p.setPen(Qt::black);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::yellow);
    for (int i = 0; i < m.labels; ++i) p.drawText(60 + (i % 10) * 120, 100 + (i / 10) * 200, QString("H%1").arg(i));
    p.end();
    benchmark::DoNotOptimize(image.constBits());
}

// The watershed window in an MDI area of the window's size, as the frame holds it.
class WindowOpening {
public:
    WindowOpening()
        : templ_(131, "\nNetFile\nNetFile\nWatersheds *.prw\n.prw\nNetFile.Document\nNetFile Document",
                 [] { return std::make_unique<CWaterDoc>(); }, [] { return new CWaterView; },
                 [] {
                     return new CChildFrame(CChildFrame::WatershedKind,
                                            [] { return new CLayoutView(nullptr, nullptr); });
                 }) {
        area_.resize(kWindow);
        area_.show();
    }

    // Opens the project into a shown, maximized window and paints it.
    void open(const std::string& path) {
        trov::qt::Document* doc = templ_.openDocumentFile(path, area_);
        auto* view = doc ? dynamic_cast<CWaterView*>(doc->firstView()) : nullptr;
        if (QMdiSubWindow* frame = area_.subWindowList().value(0)) frame->showMaximized();
        // The layout and the first paint of the shown window, as the program's event loop runs them.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view);
    }

    void close() {
        for (QMdiSubWindow* w : area_.subWindowList())
            if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) frame->closeWithoutAsking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    QMdiArea area_;
    trov::qt::DocTemplate templ_;
};

void BM_EngineReadsWatershed(benchmark::State& state) {
    const std::string& path = largeWatershed();
    trov::RecordingReporter quiet;
    for (auto _ : state) readOnce(path);
}
BENCHMARK(BM_EngineReadsWatershed)->Unit(benchmark::kMillisecond);

void BM_PlainPainting(benchmark::State& state) {
    bench::desktopApplication();
    const MapCounts& m = counts();
    QImage image(kWindow, QImage::Format_RGB32);
    for (auto _ : state) paintOnce(image, m);
}
BENCHMARK(BM_PlainPainting)->Unit(benchmark::kMillisecond);

void BM_WindowOpensWatershed(benchmark::State& state) {
    bench::desktopApplication();
    const std::string& path = largeWatershed();
    trov::RecordingReporter quiet;
    WindowOpening window;
    for (auto _ : state) {
        window.open(path);
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowOpensWatershed)->Unit(benchmark::kMillisecond);

// The window over the engine's read and the plain painting, from pairs.
double pairedRatio(int pairs) {
    bench::desktopApplication();
    const std::string& path = largeWatershed();
    const MapCounts& m = counts();
    trov::RecordingReporter quiet;
    QImage image(kWindow, QImage::Format_RGB32);
    WindowOpening window;
    const auto opening = [&] {
        const double seconds = bench::secondsOf([&] { window.open(path); });
        window.close();
        return seconds;
    };
    const auto baseline = [&] {
        return bench::secondsOf([&] { readOnce(path); }) + bench::secondsOf([&] { paintOnce(image, m); });
    };
    return bench::pairedMedianRatio(pairs, opening, baseline);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string label = "watershed window / (engine read + plain painting)";
    return bench::runWithRatio(argc, argv, label, "BM_WindowOpensWatershed",
                               {"BM_EngineReadsWatershed", "BM_PlainPainting"},
                               [&](const bench::RatioReporter& reporter) {
                                   constexpr int kPairs = 30;
                                   if (reporter.times("BM_WindowOpensWatershed"))
                                       std::cout << label << ", median of " << kPairs
                                                 << " pairs: " << pairedRatio(kPairs) << "\n";
                               });
}
