/*
 * Splits a tall raster fill into horizontal device bands and runs the ordinary fill once per band
 * under a clip.
 */
#include "desktop/map/drawing/BandedFill.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include "desktop/map/outline/PaintSupport.h"

namespace banded_fill {

void clearRedInside(QPainter& painter, const QPolygon& polygon) {
    const QPaintEngine* engine = painter.paintEngine();
    const QTransform toDevice = painter.combinedTransform();
    bool invertible = false;
    const QTransform toLogical = toDevice.inverted(&invertible);
    const QRect box = toDevice.mapRect(QRectF(polygon.boundingRect()).adjusted(-1, -1, 1, 1)).toAlignedRect();
    // A band can only be clipped as an upright rectangle that maps back to logical coordinates,
    // hence no rotation and an invertible transform.
    if (!engine || engine->type() != QPaintEngine::Raster || !invertible || toDevice.isRotating() ||
        box.height() <= kBandRows)
        return outline_paint::clearRedInside(painter, polygon);
    for (int top = box.top(); top <= box.bottom(); top += kBandRows) {
        // Without save and restore each clip would intersect the previous band's, leaving almost
        // nothing to fill.
        painter.save();
        painter.setClipRect(toLogical.mapRect(QRectF(box.left(), top - 1, box.width(), kBandRows + 2)),
                            Qt::IntersectClip);
        outline_paint::clearRedInside(painter, polygon);
        painter.restore();
    }
}

}  // namespace banded_fill
