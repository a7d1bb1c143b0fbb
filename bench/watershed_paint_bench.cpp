// A full paint of the larger sample watershed's map with its soil-loss layer
// on, at the default zoom, into an image of the window's size; against a
// baseline that paints the same background, polygons, lines, circles and
// labels with plain QPainter calls on an image of that size. The ratio (map
// over baseline) is printed at the end.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QPolygon>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchDesktopSession.h"
#include "bench/BenchInstall.h"
#include "bench/BenchRatio.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/map/CChannelObject.h"
#include "desktop/map/HillslopeObject.h"
#include "desktop/map/MapObject.h"
#include "desktop/watershed/CLayoutView.h"
#include "desktop/watershed/CWaterDoc.h"
#include "desktop/watershed/CWaterView.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DocTemplate.h"

namespace fs = std::filesystem;

namespace {

constexpr QSize kWindow(1400, 900);

// The larger sample watershed in its window, with results on every hillslope
// and the soil-loss layer on.
struct Map {
    QMdiArea area;
    trov::qt::DocTemplate templ{
        131, "\nNetFile\nNetFile\nWatersheds *.prw\n.prw\nNetFile.Document\nNetFile Document",
        [] { return std::make_unique<CWaterDoc>(); }, [] { return new CWaterView; },
        [] { return new CChildFrame(CChildFrame::WatershedKind, [] { return new CLayoutView(nullptr, nullptr); }); }};
    CWaterView* view = nullptr;
};

Map& map() {
    static bench::ScratchFolder folder("trov-watershed-paint-bench-");
    static Map* m = nullptr;
    if (m) return *m;
    bench::desktopApplication();
    bench::openInstallCopy(folder.path(), TROV_INSTALL_DIR);
    m = new Map;
    m->area.resize(kWindow);
    m->area.show();
    trov::RecordingReporter quiet;
    trov::qt::Document* doc =
        m->templ.openDocumentFile((folder.path() / "data" / "projects" / "brackenmoor-vale.prw").string(), m->area);
    m->view = doc ? dynamic_cast<CWaterView*>(doc->firstView()) : nullptr;
    if (!m->view || !m->view->getProject()) return *m;
    int n = 0;
    for (const auto& h : m->view->getProject()->hillslopes()) {
        ++n;
        h->readSummaryLine(std::to_string(n) + " " + std::to_string(40 * n) + " " + std::to_string(350 * n) + " 10 " +
                           std::to_string(300 * n));
    }
    m->view->toggleSoilLossLegend();
    QCoreApplication::processEvents();
    return *m;
}

// What the map draws, taken from its objects after one paint: the polygons of
// the hillslopes and ponds with their fill, the channels' lines, the pivots'
// circles and one label per element; and the background picture at its size.
struct Shapes {
    QImage background;
    std::vector<std::pair<QPolygon, QColor>> polygons;
    std::vector<QLine> lines;
    std::vector<QRect> circles;
    std::vector<std::pair<QPoint, QString>> labels;
};

const Shapes& shapes() {
    static const Shapes s = [] {
        Shapes out;
        CWaterView* view = map().view;
        if (!view) return out;
        QImage image(kWindow, QImage::Format_RGB32);
        {
            QPainter p(&image);
            view->paintMap(p, QRect(QPoint(0, 0), kWindow));
        }
        // A picture of the window's size stands for the background the map lies on.
        out.background = image;
        for (const auto& o : view->objects()) {
            const QRect box = o->getRegion().boundingRect();
            out.labels.emplace_back(box.center(), QString::fromStdString(o->getName()));
            if (auto* h = dynamic_cast<HillslopeObject*>(o.get()))
                out.polygons.emplace_back(h->rectangle().ring(), QColor(255, 120, 120));
            else if (o->getTypeCode() == 'c')
                out.lines.emplace_back(o->getFirstDevicePoint(), o->getSecondDevicePoint());
            else if (o->getTypeCode() == 'i')
                out.polygons.emplace_back(QPolygon(box), QColor(255, 255, 0));
            else
                out.circles.push_back(box);
        }
        return out;
    }();
    return s;
}

void BM_MapPaintWithSoilLossLayer(benchmark::State& state) {
    CWaterView* view = map().view;
    if (!view) {
        state.SkipWithError("the larger sample watershed did not open");
        return;
    }
    QImage image(kWindow, QImage::Format_RGB32);
    const QRect visible(QPoint(0, 0), kWindow);
    for (auto _ : state) {
        QPainter p(&image);
        view->paintMap(p, visible);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_MapPaintWithSoilLossLayer)->Unit(benchmark::kMillisecond);

void BM_PlainPainting(benchmark::State& state) {
    const Shapes& s = shapes();
    QImage image(kWindow, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.drawImage(0, 0, s.background);
        p.setPen(QPen(QColor(0, 128, 0), 1));
        for (const auto& [polygon, colour] : s.polygons) {
            p.setBrush(colour);
            p.drawPolygon(polygon);
        }
        p.setPen(QPen(Qt::blue, 3));
        for (const QLine& line : s.lines) p.drawLine(line);
        p.setPen(QPen(Qt::yellow, 3));
        p.setBrush(Qt::NoBrush);
        for (const QRect& circle : s.circles) p.drawEllipse(circle);
        p.setPen(Qt::black);
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(Qt::yellow);
        for (const auto& [at, text] : s.labels) p.drawText(at, text);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainPainting)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithRatio(argc, argv, "map paint with the soil-loss layer / plain painting",
                               "BM_MapPaintWithSoilLossLayer", {"BM_PlainPainting"});
}
