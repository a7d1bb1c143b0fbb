#include "desktop/map/outline/PaintSupport.h"

#include <QPaintDevice>
#include <QPaintEngine>

namespace outline_paint {

bool isPrinting(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const QPaintEngine* engine = painter.paintEngine();
    return (device && device->devType() == QInternal::Printer) || (engine && engine->type() == QPaintEngine::Pdf);
}

void clearRedInside(QPainter& painter, const QPolygon& polygon) {
    painter.save();
    painter.setPen(Qt::NoPen);
    const QPaintEngine* engine = painter.paintEngine();
    if (engine && engine->hasFeature(QPaintEngine::RasterOpModes)) {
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
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || !engine->hasFeature(QPaintEngine::RasterOpModes)) return false;
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    return true;
}

}  // namespace outline_paint
