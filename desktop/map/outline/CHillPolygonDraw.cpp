// Painting of the outline and of its vertex-edit feedback.

#include <QBrush>

#include "desktop/map/outline/CHillPolygon.h"
#include "desktop/map/outline/PaintSupport.h"

namespace {

const QColor kDotColour(255, 0, 255);

// An ellipse in this rectangle reaches five pixels to each side of the corner: (100, 40) gives
// left 95, top 35, width and height 10.
QRect dotRect(QPoint p) { return {p.x() - 5, p.y() - 5, 10, 10}; }

}  // namespace

void CHillPolygon::draw(QPainter& painter, bool selected) {
    // A repaint makes the kept pixels stale: put back later, they would lay bits of the old
    // picture over the new one. They are dropped even when there is no outline to draw.
    pixelRuns_.clear();
    const QPolygon points = getPoints();
    if (points.isEmpty()) return;
    painter.save();
    if (fillLayer_ == kNoFillLayer) {
        outline_paint::clearRedInside(painter, points);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(outline_paint::colourFromRef(layerValue_));
        painter.drawPolygon(points);
    }
    const QPen& outline = selected ? pens_.selected : pens_.normal;
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    // The list ends with a copy of its first corner, so an open polyline closes the outline.
    painter.drawPolyline(points);
    if (selected) {
        // On a page the dots keep the outline pen.
        if (!outline_paint::isPrinting(painter)) painter.setPen(Qt::NoPen);
        painter.setBrush(kDotColour);
        for (const QPoint& p : points) painter.drawEllipse(dotRect(p));
    }
    painter.restore();
}

void CHillPolygon::drawVertexEdit(QPainter& painter) {
    if (editMode_ != kEditing) return;
    const QPoint selected = selectedVertex_.getPoint();
    QPoint prev, next;
    if (!findNeighbours(selected.x(), selected.y(), &prev, &next)) return;
    painter.save();
    painter.setBrush(kDotColour);
    painter.drawEllipse(dotRect(selected));
    // The inner save confines the inverting mode to the two edges and the middle dot; the
    // neighbours' dots are then painted plainly with the brush set before it.
    painter.save();
    if (outline_paint::beginInverting(painter)) {
        const QPoint edges[] = {prev, selected, next};
        painter.drawPolyline(edges, 3);
        painter.drawEllipse(dotRect(selected));
    }
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(dotRect(prev));
    painter.drawEllipse(dotRect(next));
    painter.restore();
    oldBounds_ = bounds_;
}

void CHillPolygon::drawVertexDragFeedback(QPainter& painter, int x, int y) {
    const QPoint at(x, y);
    QPoint prev, next;
    if (!findNeighbours(x, y, &prev, &next)) return;
    // The order matters: the old feedback goes first, then the pixels under the new one are read,
    // and only then is anything drawn. Otherwise feedback colours would be kept as if they were
    // map.
    pixelRuns_.restore(painter);
    pixelRuns_.saveRect(painter, at - QPoint(5, 5), at + QPoint(5, 5));
    const QPoint edges[] = {prev, at, next};
    pixelRuns_.savePolyline(painter, edges);
    const QColor colour = pens_.selected.color();
    drawPixelLine(painter, prev, at, colour);
    drawPixelLine(painter, at, next, colour);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDotColour);
    painter.drawEllipse(dotRect(at));
    painter.restore();
}
