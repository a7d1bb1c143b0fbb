// A full paint of the generated watersheds' maps (12, 50 and 200 hillslopes)
// with the soil-loss layer on, at the default zoom, into an image of the
// watershed's map size, so that every element is drawn; against a baseline
// that paints the same background, polygons, lines, circles and labels with
// plain QPainter calls on an image of that size. At the end, for each size,
// the ratio (map over baseline) from paints run in pairs, and how the map
// paint's cost grows from one size to the next.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchPairs.h"
#include "bench/BenchRatio.h"
#include "bench/BenchWatershedMap.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "platform/core/Reporter.h"

namespace {

// Pairs of runs for the paired figures ("--pairs=<n>").
int kPairs = 15;

// A generated watershed in its window, with results on every hillslope and
// the soil-loss layer on, and the shapes of its full paint.
struct Map {
    bench::WatershedWindows windows;
    CWaterView* view = nullptr;
    QSize size;
    bench::MapShapes shapes;
};

Map& map(int hillslopes) {
    return bench::bySize<Map>(hillslopes, [hillslopes](Map& m) {
        trov::RecordingReporter quiet;
        m.view = m.windows.open(bench::generatedWatershedPath(hillslopes));
        if (!m.view || !m.view->getProject()) return;
        const ProjectNet& net = *m.view->getProject();
        m.size = QSize(net.mapWidth(), net.mapHeight());
        int n = 0;
        for (const auto& h : net.hillslopes()) {
            ++n;
            h->readSummaryLine(std::to_string(n) + " " + std::to_string(40 * n) + " " + std::to_string(350 * n) +
                               " 10 " + std::to_string(300 * n));
        }
        m.view->toggleSoilLossLegend();
        QCoreApplication::processEvents();
        m.shapes = bench::shapesOf(*m.view, m.size);
    });
}

void mapPaint(Map& m, QImage& image) {
    QPainter p(&image);
    m.view->paintMap(p, QRect(QPoint(0, 0), m.size));
    p.end();
    benchmark::DoNotOptimize(image.constBits());
}

void plainPaint(const Map& m, QImage& image) {
    bench::paintPlainly(image, m.shapes);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_MapPaintWithSoilLossLayer(benchmark::State& state) {
    Map& m = map(static_cast<int>(state.range(0)));
    if (!m.view) {
        state.SkipWithError("the generated watershed did not open");
        return;
    }
    QImage image(m.size, QImage::Format_RGB32);
    for (auto _ : state) mapPaint(m, image);
}

void BM_PlainPainting(benchmark::State& state) {
    const Map& m = map(static_cast<int>(state.range(0)));
    QImage image(m.size, QImage::Format_RGB32);
    for (auto _ : state) plainPaint(m, image);
}

BENCHMARK(BM_MapPaintWithSoilLossLayer)->Arg(12)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPainting)->Arg(12)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void printPaired() {
    std::map<int, QImage> images;
    for (int n : bench::kWatershedSizes) images[n] = QImage(map(n).size, QImage::Format_RGB32);
    const auto painting = [&](int n) { return bench::secondsOf([&] { mapPaint(map(n), images[n]); }); };
    const auto baseline = [&](int n) { return bench::secondsOf([&] { plainPaint(map(n), images[n]); }); };
    const std::vector<int> sizes(std::begin(bench::kWatershedSizes), std::end(bench::kWatershedSizes));
    bench::printRatios("map paint with the soil-loss layer / plain painting", kPairs, sizes, painting, baseline);
    bench::printGrowth("map paint with the soil-loss layer", kPairs, sizes, painting);
    bench::printGrowth("plain painting", kPairs, sizes, baseline);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runThenPairs(argc, argv, kPairs, "BM_MapPaintWithSoilLossLayer", printPaired, bench::closeAllBySize<Map>);
}
