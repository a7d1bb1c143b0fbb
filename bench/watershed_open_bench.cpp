// Opening the generated watersheds of 12, 50 and 200 hillslopes into a shown
// window, against a baseline of the engine reading the same project plus plain
// QPainter calls that draw the same map's shapes (taken from its objects) on
// an image of the window's size. At the end, for each size, the ratio (window
// over baseline) from openings and baselines run in pairs, and how the
// opening's cost grows from one size to the next.

#include <benchmark/benchmark.h>

#include <QImage>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchPairs.h"
#include "bench/BenchRatio.h"
#include "bench/BenchWatershedMap.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Reporter.h"

namespace {

// Pairs of runs for the paired figures ("--pairs=<n>").
int kPairs = 15;

// The shapes of each generated watershed's map as its window shows it.
const bench::MapShapes& shapes(int hillslopes) {
    static std::map<int, bench::MapShapes> taken;
    const auto it = taken.find(hillslopes);
    if (it != taken.end()) return it->second;
    trov::RecordingReporter quiet;
    bench::WatershedWindows windows;
    CWaterView* view = windows.open(bench::generatedWatershedPath(hillslopes));
    bench::MapShapes s = view ? bench::shapesOf(*view, bench::kWatershedWindow) : bench::MapShapes{};
    windows.closeAll();
    return taken.emplace(hillslopes, std::move(s)).first->second;
}

void readOnce(const std::string& path) {
    ProjectNet net(path);
    benchmark::DoNotOptimize(net.isLoaded());
}

void paintOnce(QImage& image, const bench::MapShapes& s) {
    bench::paintPlainly(image, s);
    benchmark::DoNotOptimize(image.constBits());
}

void openOnce(bench::WatershedWindows& windows, const std::string& path) {
    benchmark::DoNotOptimize(windows.open(path));
}

void BM_EngineReadsWatershed(benchmark::State& state) {
    bench::desktopApplication();
    const std::string path = bench::generatedWatershedPath(static_cast<int>(state.range(0)));
    trov::RecordingReporter quiet;
    for (auto _ : state) readOnce(path);
}

void BM_PlainPainting(benchmark::State& state) {
    bench::desktopApplication();
    const bench::MapShapes& s = shapes(static_cast<int>(state.range(0)));
    QImage image(bench::kWatershedWindow, QImage::Format_RGB32);
    for (auto _ : state) paintOnce(image, s);
}

void BM_WindowOpensWatershed(benchmark::State& state) {
    bench::desktopApplication();
    const std::string path = bench::generatedWatershedPath(static_cast<int>(state.range(0)));
    trov::RecordingReporter quiet;
    bench::WatershedWindows windows;
    for (auto _ : state) {
        openOnce(windows, path);
        state.PauseTiming();
        windows.closeAll();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_EngineReadsWatershed)->Arg(12)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPainting)->Arg(12)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOpensWatershed)->Arg(12)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The seconds of one opening, the window closed afterwards.
double openingSeconds(bench::WatershedWindows& windows, int hillslopes) {
    const std::string path = bench::generatedWatershedPath(hillslopes);
    const double seconds = bench::secondsOf([&] { openOnce(windows, path); });
    windows.closeAll();
    return seconds;
}

void printPaired() {
    bench::desktopApplication();
    trov::RecordingReporter quiet;
    bench::WatershedWindows windows;
    QImage image(bench::kWatershedWindow, QImage::Format_RGB32);
    const auto baseline = [&](int n) {
        const std::string path = bench::generatedWatershedPath(n);
        const bench::MapShapes& s = shapes(n);
        return bench::secondsOf([&] { readOnce(path); }) + bench::secondsOf([&] { paintOnce(image, s); });
    };
    const std::vector<int> sizes(std::begin(bench::kWatershedSizes), std::end(bench::kWatershedSizes));
    const auto opening = [&](int n) { return openingSeconds(windows, n); };
    bench::printRatios("watershed window / (engine read + plain painting)", kPairs, sizes, opening, baseline);
    bench::printGrowth("watershed window", kPairs, sizes, opening);
    bench::printGrowth("engine read + plain painting", kPairs, sizes, baseline);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runThenPairs(argc, argv, kPairs, "BM_WindowOpensWatershed", printPaired);
}
