#pragma once
// What the watershed benchmarks share: a session on a copy of the sample
// installation with the generated watersheds of 12, 50 and 200 hillslopes in
// its projects folder, the watershed window in an MDI area as the frame holds
// it, and the map's shapes taken from its objects for plain QPainter calls to
// draw as a baseline.

#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPolygon>

#include <filesystem>
#include <map>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchDesktopSession.h"
#include "bench/BenchInstall.h"
#include "bench/GeneratedWatershed.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/config/session/Session.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/MdiChildFrame.h"

namespace bench {

constexpr QSize kWatershedWindow(1400, 900);
constexpr int kWatershedSizes[] = {12, 50, 200};

// The session's installation copy, made on first use, with the generated
// watersheds "generated-<n>.prw" (a pivot among them) and
// "generated-<n>-open.prw" (no pivot: the whole watershed runs) in its projects folder.
inline const std::filesystem::path& watershedInstall() {
    static ScratchFolder folder("trov-watershed-bench-");
    static bool made = false;
    if (!made) {
        made = true;
        openInstallCopy(folder.path(), TROV_INSTALL_DIR);
        // 200 hillslopes take more channels than the sample profile allows a run: a
        // user with such a watershed raises the profile's limit, as this copy does.
        const std::filesystem::path profile = folder.path() / "trovdesk" / "default.pro";
        std::ifstream in(profile, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        if (const size_t at = text.find("maxChannels = "); at != std::string::npos)
            text.replace(at, text.find('\n', at) - at, "maxChannels = 250");
        writeFile(profile, text);
        initConfiguration();
        std::filesystem::create_directories(folder.path() / "runs");
        for (int n : kWatershedSizes) {
            const std::string name = "generated-" + std::to_string(n);
            writeFile(folder.path() / "data" / "projects" / (name + ".prw"), generatedWatershed(name, n, true));
            writeFile(folder.path() / "data" / "projects" / (name + "-open.prw"),
                      generatedWatershed(name + "-open", n, false));
        }
    }
    return folder.path();
}

inline std::string generatedWatershedPath(int hillslopes, bool pivot = true) {
    return (watershedInstall() / "data" / "projects" /
            ("generated-" + std::to_string(hillslopes) + (pivot ? "" : "-open") + ".prw"))
        .string();
}

// Watershed windows in an MDI area of the window's size.
class WatershedWindows {
public:
    WatershedWindows()
        : install_(watershedInstall()),
          templ_(131, "\nNetFile\nNetFile\nWatersheds *.prw\n.prw\nNetFile.Document\nNetFile Document",
                 [] { return std::make_unique<CWaterDoc>(); }, [] { return new CWaterView; },
                 [] {
                     return new CChildFrame(CChildFrame::WatershedKind,
                                            [] { return new CLayoutView(nullptr, nullptr); });
                 }) {
        area_.resize(kWatershedWindow);
        area_.show();
    }

    // Opens the project into a shown, maximized window and runs its layout and first paint.
    CWaterView* open(const std::string& path) {
        trov::qt::Document* doc = templ_.openDocumentFile(path, area_);
        auto* view = doc ? dynamic_cast<CWaterView*>(doc->firstView()) : nullptr;
        if (QMdiSubWindow* frame = area_.subWindowList().value(0)) frame->showMaximized();
        QCoreApplication::processEvents();
        return view;
    }

    void closeAll() {
        for (QMdiSubWindow* w : area_.subWindowList())
            if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) frame->closeWithoutAsking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    // Made first, so that it outlives the windows (its folder goes when the program ends).
    const std::filesystem::path& install_;
    QMdiArea area_;
    trov::qt::DocTemplate templ_;
};

// One T per size, made on first use by `make` (with the application up), and
// kept until closeAllBySize<T>() empties them before the program ends, while Qt is still whole.
template <class T>
std::map<int, std::unique_ptr<T>>& openBySize() {
    static std::map<int, std::unique_ptr<T>> open;
    return open;
}
template <class T, class Make>
T& bySize(int hillslopes, Make&& make) {
    std::unique_ptr<T>& t = openBySize<T>()[hillslopes];
    if (!t) {
        desktopApplication();
        t = std::make_unique<T>();
        make(*t);
    }
    return *t;
}
template <class T>
void closeAllBySize() {
    openBySize<T>().clear();
}

// What the map draws, taken from its objects after one paint: the polygons of
// the hillslopes and ponds with their fill, the channels' lines, the pivots'
// circles and one label per element; and the background picture at its size.
struct MapShapes {
    QImage background;
    std::vector<std::pair<QPolygon, QColor>> polygons;
    std::vector<QLine> lines;
    std::vector<QRect> circles;
    std::vector<std::pair<QPoint, QString>> labels;
};

inline MapShapes shapesOf(CWaterView& view, QSize size) {
    MapShapes out;
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter p(&image);
        view.paintMap(p, QRect(QPoint(0, 0), size));
    }
    // A picture of the painted size stands for the background the map lies on.
    out.background = image;
    for (const auto& o : view.objects()) {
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
}

inline void paintPlainly(QImage& image, const MapShapes& s) {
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
}

}  // namespace bench
