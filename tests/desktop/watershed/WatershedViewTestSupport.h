#pragma once
// Watershed map tests: the window's commands as the main frame routes them
// (view first, then document) with their check marks and enabling, and the
// map painted into an image.

#include <QImage>
#include <QPainter>

#include <optional>

#include "tests/desktop/watershed/WatershedWindowTestSupport.h"

namespace map_view_testing {

using namespace watershed_window_testing;

class WatershedViewTest : public WatershedWindowTest {
protected:
    static bool command(CWaterView* view, int id) {
        return view->onCommand(id) || docOf(view).onCommand(id);
    }
    static std::optional<bool> checked(CWaterView* view, int id) {
        if (auto c = view->commandChecked(id)) return c;
        return docOf(view).commandChecked(id);
    }
    static bool enabled(CWaterView* view, int id) {
        if (auto e = view->commandEnabled(id)) return *e;
        return docOf(view).commandEnabled(id).value_or(false);
    }
    // A full paint; or with `canvas` the map widget's own: its back buffer and the feedback over it.
    static QImage paint(CWaterView* view, QRect area = QRect(0, 0, 700, 500), bool canvas = false) {
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        if (canvas)
            view->paintCanvas(painter, area);
        else
            view->paintMap(painter, area);
        return image;
    }
    static QRgb rgb(const QImage& image, QPoint p) { return image.pixel(p) & 0xFFFFFFu; }
    static QRgb fromRef(int ref) {
        return qRgb(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF) & 0xFFFFFFu;
    }
};

}  // namespace map_view_testing
