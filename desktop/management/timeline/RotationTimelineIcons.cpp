/*
 * Draws each operation picture in a fixed 16 by 16 coordinate system, which the entry function
 * moves and scales onto the target rectangle. The entry function paints a cream frame first, then
 * the helper for the kind draws on top of it. The helpers share one painter and inherit the pen
 * and brush left by the step before, so each sets what it depends on; the caller's painter state
 * is put back at the end.
 */
#include "desktop/management/timeline/RotationTimelineIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kSoil(139, 90, 43);
const QColor kLeaf(0, 140, 0);
const QColor kStraw(205, 170, 90);
const QColor kGrain(218, 165, 32);
const QColor kSteel(90, 90, 100);

void soil(QPainter& p) { p.fillRect(QRectF(1, 12, 14, 3), kSoil); }

void straw(QPainter& p) {
    p.setPen(QPen(kStraw.darker(120), 1.5));
    p.drawLine(QPointF(2, 13), QPointF(8, 11));
    p.drawLine(QPointF(5, 14), QPointF(13, 12));
    p.drawLine(QPointF(7, 11.5), QPointF(14, 13.5));
}

void drawTillage(QPainter& p) {
    soil(p);
    p.setPen(QPen(kSteel, 2));
    p.drawLine(QPointF(4, 2), QPointF(9, 11));
    // With no pen the share is filled without an outline; the steel pen would otherwise thicken
    // it.
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    p.drawPolygon(QPolygonF({QPointF(7, 10), QPointF(14, 13), QPointF(7, 14)}));
}

void drawPlanting(QPainter& p) {
    soil(p);
    p.setPen(QPen(kLeaf, 1.5));
    p.drawLine(QPointF(8, 12), QPointF(8, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(kLeaf);
    p.drawEllipse(QRectF(2.5, 5, 5.5, 3));
    p.drawEllipse(QRectF(8, 3, 5.5, 3));
}

void drawHarvest(QPainter& p) {
    p.setPen(QPen(kGrain.darker(130), 1.2));
    p.drawLine(QPointF(8, 15), QPointF(8, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(kGrain);
    // Four pairs of grains start at y = 2.5, 4.9, 7.3 and 9.7; the last ends at 11.9, which leaves
    // the stalk bare down to 15.
    for (int i = 0; i < 4; ++i) {
        const double y = 2.5 + i * 2.4;
        p.drawEllipse(QRectF(4.5, y, 3.5, 2.2));
        p.drawEllipse(QRectF(8, y, 3.5, 2.2));
    }
}

void drawCutting(QPainter& p) {
    p.setPen(QPen(kLeaf, 1.2));
    // Five stubs, at x = 2, 5, 8, 11 and 14.
    for (int x = 2; x <= 14; x += 3) p.drawLine(QPointF(x, 15), QPointF(x, 12));
    p.setPen(QPen(kSteel, 1.5));
    p.drawLine(QPointF(3, 2), QPointF(11, 9));
    p.drawLine(QPointF(13, 2), QPointF(5, 9));
    // The frame's cream brush is still set here and would fill the two handle rings.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 8.5, 3.5, 3));
    p.drawEllipse(QRectF(11, 8.5, 3.5, 3));
}

// Both residue icons share the straw and the horizontal stroke, a minus sign in red; for an
// addition the stroke is green and a vertical one crosses it at (8, 5.5) to make a plus.
void drawResidue(QPainter& p, bool added) {
    straw(p);
    p.setPen(QPen(added ? QColor(0, 120, 0) : QColor(190, 0, 0), 2));
    p.drawLine(QPointF(4, 5.5), QPointF(12, 5.5));
    if (added) p.drawLine(QPointF(8, 1.5), QPointF(8, 9.5));
}

void drawGrazing(QPainter& p) {
    p.setPen(QPen(kLeaf, 1.5));
    p.drawLine(QPointF(4, 15), QPointF(2, 8));
    p.drawLine(QPointF(6, 15), QPointF(6, 7));
    p.drawLine(QPointF(8, 15), QPointF(10, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(kSoil.darker(130));
    p.drawEllipse(QRectF(10, 2, 2.5, 3.5));
    p.drawEllipse(QRectF(13, 2, 2.5, 3.5));
}

}  // namespace

void drawRotationTimelineIcon(QPainter& painter, RotationTimelineIcon kind, const QRect& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    // Dividing by 16.0 keeps fractions: a 24 pixel rectangle scales by 1.5, where integer division
    // would give 1. Pen widths scale along with the shapes.
    painter.scale(rect.width() / 16.0, rect.height() / 16.0);
    painter.setPen(QPen(QColor(100, 100, 100), 1));
    painter.setBrush(QColor(255, 255, 240));
    // The one unit pen is centred on the path, so an inset of 0.5 makes the frame fill exactly 0
    // to 16.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
    // There is no default branch: a kind added to the enum shows an empty frame until it gets a
    // case here.
    switch (kind) {
    case RotationTimelineIcon::Tillage: drawTillage(painter); break;
    case RotationTimelineIcon::Planting: drawPlanting(painter); break;
    case RotationTimelineIcon::Harvest: drawHarvest(painter); break;
    case RotationTimelineIcon::Cutting: drawCutting(painter); break;
    case RotationTimelineIcon::ResidueAddition: drawResidue(painter, true); break;
    case RotationTimelineIcon::ResidueRemoval: drawResidue(painter, false); break;
    case RotationTimelineIcon::Grazing: drawGrazing(painter); break;
    }
    painter.restore();
}
