// Drawing of a hillslope: the rectangle with its layer fill, flow arrows,
// label and handles; the outline; the point marker.

#include <QPainter>
#include <algorithm>
#include <vector>

#include "desktop/map/drawing/BandedFill.h"
#include "desktop/map/drawing/HillslopeArrows.h"
#include "desktop/map/drawing/HillslopeBands.h"
#include "desktop/map/drawing/HillslopeLabels.h"
#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/drawing/MapPens.h"
#include "desktop/map/outline/PaintSupport.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsHillslope.h"

namespace {

constexpr int kFlowArrowSize = 5;
constexpr int kMarkerHalf = 5;

// A missing project or profile counts as length 0. The section and soil loss fills stop on that
// before they divide by it.
float profileLength(const project* p) { return p && p->profile() ? p->profile()->getLength() : 0.0f; }

// The rectangle (l, t) - (r, b) as GDI draws it: right and bottom edges outside.
QRect gdiRect(int l, int t, int r, int b) { return {l, t, r - l - 1, b - t - 1}; }

// Without a configuration the shading keeps the limits it was built with. The extremes are asked
// of the element's owner, not worked out from this slope's own values.
SoilLossShading shadingOf(const WsHillslope& h) {
    SoilLossShading s;
    if (gConfiguration) {
        s.limitRed = gConfiguration->getLimitRed();
        s.valueRed = gConfiguration->getValueRed();
        s.limitGreen = gConfiguration->getLimitGreen();
        s.valueGreen = gConfiguration->getValueGreen();
    }
    h.owner().soilLossExtremes(s.maxLoss, s.minLoss);
    return s;
}

}  // namespace

void HillslopeObject::draw(MapSurface& dc, int layerMode, int labelKind) {
    // Restores the painter when draw ends, so the pens and brushes set by the helpers do not reach
    // the next object.
    PainterStateGuard guard(dc.painter());
    if (QPainter* p = dc.painter()) p->setPen(mapPen(selected ? 0 : 2));
    switch (viewMode) {
        case kPolygon: drawOutline(dc, labelKind); break;
        case kPoint: drawPoint(dc); break;
        default: drawRectangle(dc, layerMode, labelKind); break;
    }
}

void HillslopeObject::drawOutline(MapSurface& dc, int labelKind) {
    if (QPainter* p = dc.painter()) {
        outline.setOutlinePens({mapPen(2), mapPen(0)});
        outline.draw(*p, selected);
    }
    const QPoint centre = outline.getCentroid();
    // The centroid of a hollow outline, such as an L or a U shape, can fall outside it. The label
    // then goes to the triangle centroid instead.
    drawLabel(dc, labelKind,
              outline.containsPoint(centre.x(), centre.y()) ? centre : outline.getTriangleCentroid());
}

void HillslopeObject::drawPoint(MapSurface& dc) {
    const QPoint m = midPoint(rect.headLeft, rect.headRight);
    const int h = kMarkerHalf;
    if (QPainter* p = dc.painter()) {
        p->setBrush(fillLayer != kNoLayer ? outline_paint::colourFromRef(layerValue) : QColor(255, 153, 0));
        // Around a centre of (50, 50) this is gdiRect(45, 45, 55, 55), a QRect at (45, 45) of size
        // 9 by 9, whose one-pixel border covers 45 to 54.
        p->drawRect(gdiRect(m.x() - h, m.y() - h, m.x() + h, m.y() + h));
    }
    devLeftControl = dc.toDevice(rect.leftControl);
    devRightControl = dc.toDevice(rect.rightControl);
    // The corners passed are those of the small square, so only the marker answers to the region,
    // while head and tail are still the ends of the slope. This runs without a painter too.
    setHitRegion(dc.toDevice(head), dc.toDevice(tail), dc.toDevice(m + QPoint(-h, -h)),
                 dc.toDevice(m + QPoint(h, -h)), dc.toDevice(m + QPoint(-h, h)), dc.toDevice(m + QPoint(h, h)));
}

void HillslopeObject::drawRectangle(MapSurface& dc, int layerMode, int labelKind) {
    const QPolygon ring = rect.ring();
    if (QPainter* p = dc.painter()) {
        if (layerMode == kPlain) {
            if (fillLayer == kNoLayer) {
                banded_fill::clearRedInside(*p, ring);
            } else {
                p->setBrush(outline_paint::colourFromRef(layerValue));
                p->drawPolygon(ring);
            }
        } else if (layerMode == kManagementSections || layerMode == kSoilSections) {
            fillSections(dc, layerMode);
        } else if (layerMode == kSoilLossProfile) {
            fillSoilLoss(dc);
        }
        if (showDirection) {
            // The arrows stand along the head side; marksInside picks the side of that line which
            // lies within the rectangle. Their number depends on the profile length, which is 0
            // without a project or profile.
            drawMarksAlongSegment(dc, rect.headLeft, rect.headRight, rect.marksInside(), kFlowArrowSize,
                                  flowArrowCount(profileLength(hillslope->getProject())), false);
        }
        // The border is stroked last and without a brush, so no fill covers it and it fills
        // nothing itself.
        p->setBrush(Qt::NoBrush);
        p->drawPolyline(ring);
    }
    devLeftControl = dc.toDevice(rect.leftControl);
    devRightControl = dc.toDevice(rect.rightControl);
    // This also sets devHead and devTail, from which drawHandles takes its rectangles, so it has
    // to come before that call.
    setHitRegion(dc.toDevice(head), dc.toDevice(tail), dc.toDevice(rect.headLeft), dc.toDevice(rect.headRight),
                 dc.toDevice(rect.tailLeft), dc.toDevice(rect.tailRight));
    drawLabel(dc, labelKind, rect.centre());
    drawHandles(dc);
}

void HillslopeObject::fillSections(MapSurface& dc, int layerMode) {
    const project* p = hillslope->getProject();
    const float total = profileLength(p);
    if (!p || total <= 0) return;
    const BreakList& sections = layerMode == kManagementSections ? p->managementBreaks() : p->soilBreaks();
    // The first section is the top of the slope: it lies at the tail.
    std::vector<float> ends;
    float run = 0;
    for (const auto& s : sections) {
        // Lengths add up to fractions of the profile: sections of 30 and 70 on a total of 100 end
        // at 0.3 and 1.0. If they add up to less than the total, the part next to the head stays
        // unfilled.
        run += s->length();
        ends.push_back(run / total);
    }
    const std::vector<QPolygon> bands = rect.bands(ends);
    // Dereferenced without a test: drawRectangle calls this only when there is a painter.
    QPainter& painter = *dc.painter();
    for (size_t i = 0; i < bands.size(); ++i) {
        // There is one end per section, so bands and sections share an index. The section colour
        // is read as a QRgb, unlike layerValue, which goes through colourFromRef.
        painter.setBrush(QColor::fromRgb(static_cast<QRgb>(sections[i]->color())));
        painter.drawPolygon(bands[i]);
    }
}

void HillslopeObject::fillSoilLoss(MapSurface& dc) {
    project* p = hillslope->getProject();
    const float total = profileLength(p);
    if (!p || total <= 0) return;
    std::vector<float> distance, loss;
    int maxRow = -1, minRow = -1;
    // With nothing read from the plot file the bands are left out, and drawRectangle still draws
    // the border.
    if (p->readPlotFile(&distance, nullptr, &loss, maxRow, minRow) == 0) return;
    const SoilLossShading shading = shadingOf(*hillslope);
    const std::array<float, kSoilLossBands> values = soilLossBandValues(distance, loss, total);
    const float band = total / kSoilLossBands;
    std::vector<float> ends;
    // All bands have equal width: with twenty of them on a profile of 100 each covers 5, and the
    // ends run 0.05, 0.10 and so on to 1.
    for (int i = 0; i < kSoilLossBands; ++i) ends.push_back(static_cast<float>(i + 1) * band / total);
    const std::vector<QPolygon> bands = rect.bands(ends);
    QPainter& painter = *dc.painter();
    const QPen outlinePen = painter.pen();
    // Pen off, or each band would get a border of its own. It must be put back below, since
    // drawRectangle strokes the border with it afterwards.
    painter.setPen(Qt::NoPen);
    for (size_t i = 0; i < bands.size(); ++i) {
        painter.setBrush(soilLossColour(values[i], shading));
        painter.drawPolygon(bands[i]);
    }
    painter.setPen(outlinePen);
}

void HillslopeObject::drawMarksAlongSegment(MapSurface& dc, QPoint from, QPoint to, bool side, int size, int count,
                                            bool skip) {
    QPainter* p = dc.painter();
    if (skip || !p) return;
    const std::vector<FlowArrow> arrows = flowArrows(from, to, side, size, count);
    if (arrows.empty()) return;
    // In one call: each line on its own costs the engine a stroker of its own.
    std::vector<QLine> lines;
    lines.reserve(3 * arrows.size());
    for (const FlowArrow& a : arrows) lines.insert(lines.end(), {a.shaft, a.barb1, a.barb2});
    // The caller's pen is put back after the red lines, because drawRectangle goes on to draw the
    // border with it.
    const QPen previous = p->pen();
    p->setPen(QPen(QColor(255, 0, 0), mapHillBorderWidth()));
    p->drawLines(lines.data(), static_cast<int>(lines.size()));
    p->setPen(previous);
}

void HillslopeObject::drawLabel(MapSurface& dc, int labelKind, QPoint at) const {
    const std::string text = hillslope_label::text(*hillslope, labelKind, fillLayer, metricUnits);
    if (!text.empty()) drawOwnLabel(dc, text, at.x(), at.y());
}

void HillslopeObject::drawHandles(MapSurface& dc) {
    // An unselected hillslope returns here and leaves its handle rectangles as they were.
    if (!selected) return;
    if (outlet) drawHandle(dc, head.x(), head.y());
    drawHandle(dc, tail.x(), tail.y());
    // Only a top hillslope (or one on no channel) sets its width by hand; a
    // side one takes it from its channel, yet its side rectangles still answer.
    if (hillslope->sideOnChannel() == 0) {
        drawHandle(dc, rect.leftControl.x(), rect.leftControl.y());
        drawHandle(dc, rect.rightControl.x(), rect.rightControl.y());
    }
    // The handles are drawn at map points, but their rectangles are set from the device points of
    // this same draw.
    setHeadHandleRect(devHead.x(), devHead.y());
    setTailHandleRect(devTail.x(), devTail.y());
    setLeftHandleRect(devLeftControl.x(), devLeftControl.y());
    setRightHandleRect(devRightControl.x(), devRightControl.y());
}
