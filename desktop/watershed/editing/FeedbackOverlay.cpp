/*
 * Paints the drag outlines and the measured line on a widget laid over the map. It holds no
 * drawing state: each paint asks the controller what is active and draws from the current offsets
 * and points, so whoever changes those must also update the overlay. When nothing is active it
 * returns before opening a painter.
 */
#include "desktop/watershed/editing/FeedbackOverlay.h"

#include <QPainter>
#include <QPolygon>

#include "desktop/map/objects/MapObject.h"
#include "desktop/map/drawing/MapSurface.h"
#include "desktop/watershed/editing/WatershedEditController.h"

FeedbackOverlay::FeedbackOverlay(WatershedEditController& controller, QWidget* mapWidget)
    : QWidget(mapWidget), controller_(controller) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(mapWidget->size());
}

void FeedbackOverlay::paintEvent(QPaintEvent*) {
    const WatershedEditController& c = controller_;
    // Waiting for the second scale point counts as measuring, so that line is drawn by the same
    // code.
    const bool measuring = c.measureActive() || c.scaleSecondPending();
    if (!c.moveActive() && !c.handleDragActive() && !measuring) return;
    QPainter painter(this);
    MapSurface surface(&painter, c.transform());
    if (c.moveActive() && c.moveObject())
        c.moveObject()->drawMoveOutline(surface, c.moveOffset().x(), c.moveOffset().y());
    if (c.handleDragActive() && c.handleObject())
        c.handleObject()->drawHandleDrag(surface, c.handleOffset().x(), c.handleOffset().y());
    if (measuring) {
        // The rubber-line pen: red, one pixel, inverting what lies under it.
        ScopedRasterOp invert(surface, MapRasterOp::Not);
        painter.setPen(QPen(QColor(255, 0, 0), 1));
        // The fixed segments stay; only the one to the cursor follows it.
        const map_measure::Measure& measure = c.measure();
        QPolygon line(QList<QPoint>(measure.fixedPoints().begin(), measure.fixedPoints().end()));
        // The cursor's point is appended to a copy, leaving the measure itself alone: fixed points
        // A and B with the cursor at C draw A-B-C.
        line << measure.current();
        painter.drawPolyline(line);
    }
}
