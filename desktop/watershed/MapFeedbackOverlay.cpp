/*
 * Paints the passing feedback of map editing on a see-through child widget over the map: the
 * outline of a move, a dragged handle and the measuring line. It holds no drawing state of its
 * own. Each paint reads the controller's flags, offsets and points as they are at that moment, and
 * returns before making a painter when none of these actions is running.
 */
#include "desktop/watershed/MapFeedbackOverlay.h"

#include <QPainter>
#include <QPolygon>

#include "desktop/map/MapObject.h"
#include "desktop/map/MapSurface.h"
#include "desktop/watershed/CWaterView.h"
#include "desktop/watershed/MapEditController.h"

MapFeedbackOverlay::MapFeedbackOverlay(MapEditController& controller, QWidget* mapWidget)
    : QWidget(mapWidget), controller_(controller) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // A child widget does not follow its parent's size by itself; this matches the map's size at
    // construction.
    resize(mapWidget->size());
}

void MapFeedbackOverlay::paintEvent(QPaintEvent*) {
    const MapEditController& c = controller_;
    const bool measuring = c.measureActive_ || c.scaleSecondPending_;
    if (!c.moveActive_ && !c.handleDragActive_ && !measuring) return;
    QPainter painter(this);
    MapSurface surface(&painter, c.transform());
    if (c.moveActive_ && c.moveObject_) c.moveObject_->drawMoveOutline(surface, c.moveOffset_.x(), c.moveOffset_.y());
    if (c.handleDragActive_ && c.handleObject_)
        c.handleObject_->drawHandleDrag(surface, c.handleOffset_.x(), c.handleOffset_.y());
    if (measuring) {
        // The rubber-line pen: red, one pixel, inverting what lies under it.
        ScopedRasterOp invert(surface, MapRasterOp::Not);
        painter.setPen(QPen(QColor(255, 0, 0), 1));
        // The fixed segments stay; only the one to the cursor follows it.
        QPolygon line(QList<QPoint>(c.measure_.fixedPoints().begin(), c.measure_.fixedPoints().end()));
        // Two fixed points and the cursor make three points, so two segments.
        line << c.measure_.current();
        painter.drawPolyline(line);
    }
}
