#include "desktop/map/outline/PaintSupport.h"

#include <QPaintDevice>
#include <QPaintEngine>

namespace outline_paint {

namespace {

// Only pixel surfaces combine bits; a PDF engine claims the modes and paints plainly.
bool hasRasterOps(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster && engine->hasFeature(QPaintEngine::RasterOpModes);
}

}  // namespace

bool isPrinting(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const QPaintEngine* engine = painter.paintEngine();
    return (device && device->devType() == QInternal::Printer) || (engine && engine->type() == QPaintEngine::Pdf);
}

void clearRedInside(QPainter& painter, const QPolygon& polygon) {
    painter.save();
    painter.setPen(Qt::NoPen);
    if (hasRasterOps(painter)) {
        // (not red) and destination: the red bits go, the others stay.
        painter.setBrush(QColor(255, 0, 0));
        painter.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination);
    } else {
        // A page has no raster operations; multiplying by cyan does the same.
        painter.setBrush(QColor(0, 255, 255));
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    }
    painter.drawPolygon(polygon);
    painter.restore();
}

bool beginInverting(QPainter& painter) {
    if (!hasRasterOps(painter)) return false;
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    return true;
}

}  // namespace outline_paint
