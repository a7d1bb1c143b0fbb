/*
 * Draws a circular field with a centre cross and one ring per span, from values read out of the
 * pivot in metres. recompute turns centre and radius into map-pixel corners, and draw uses the
 * corners point2 and point3 for the outer circle and the hit region. After a change in the pivot
 * or the scale, recompute must therefore run before draw, or the circle lags behind the cross and
 * rings, which are worked out afresh.
 */
#include "desktop/map/objects/PivotObject.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "desktop/map/drawing/MapPens.h"
#include "engine/projects/watershed/CenterPivot.h"

PivotObject::PivotObject(CenterPivot* centerPivot, float scale) : MapObject(scale), pivot(centerPivot) {
    // The pivot pointer is already set here, and the call runs this class's own recompute.
    recompute(0);
}

PivotObject::~PivotObject() = default;

int PivotObject::truncated(float metres) const { return MapTransform::truncateToInt(worldToPixelF(metres)); }

void PivotObject::recompute(int) {
    if (!pivot) return;
    float x = 0, y = 0;
    pivot->centre(x, y);
    const float r = pivot->radius();
    centre = QPoint(truncated(x), truncated(y));
    // At 2 metres per pixel, x = 10 and r = 3.2 put the left side at 3.4, cut to 3, and the right
    // side at 6.6, rounded to 7.
    point2 = QPoint(truncated(x - r), truncated(y - r));
    point1 = QPoint(worldToPixel(x + r), worldToPixel(y - r));
    point3 = QPoint(worldToPixel(x + r), worldToPixel(y + r));
    point4 = QPoint(truncated(x - r), truncated(y + r));
}

float PivotObject::getLength() const { return pivot ? pivot->radius() * 2 : 0; }
float PivotObject::getWidth() const { return getLength(); }

void PivotObject::draw(MapSurface& dc, int, int) {
    if (!pivot) return;
    float x = 0, y = 0;
    pivot->centre(x, y);
    const float r = pivot->radius();
    if (QPainter* p = dc.painter()) {
        PainterStateGuard guard(p);
        p->setBrush(Qt::NoBrush);
        p->setPen(mapPen(selected ? 3 : 6));
        // A QRect includes both corner points, so one pixel comes off: sides at 3 and 7 give a
        // width of 4.
        p->drawEllipse(QRect(point2, point3).adjusted(0, 0, -1, -1));
        p->setPen(mapPen(1));
        const float arm = r / 20;
        p->drawLine(QPoint(worldToPixel(x - arm), worldToPixel(y)), QPoint(worldToPixel(x + arm), worldToPixel(y)));
        p->drawLine(QPoint(worldToPixel(x), worldToPixel(y - arm)), QPoint(worldToPixel(x), worldToPixel(y + arm)));
        p->setPen(mapHairlinePen());
        std::array<float, CenterPivot::kMaxSpans> spans{};
        const int count = std::min(pivot->spanLengths(spans), CenterPivot::kMaxSpans);
        float before = 0;
        for (int i = 0; i < count; ++i) {
            // Span lengths add up outward: 50, 40 and 30 give rings at 50, 90 and 120 metres.
            const float reach = spans.at(static_cast<size_t>(i)) + before;
            p->drawEllipse(QRect(QPoint(truncated(x - reach), truncated(y - reach)),
                                 QPoint(truncated(x + reach), truncated(y + reach)))
                               .adjusted(0, 0, -1, -1));
            before = reach;
        }
    }
    // Set even without a painter, so hit tests work after such a draw as well.
    setRegionEllipse(QRect(dc.toDevice(point2), dc.toDevice(point3)).adjusted(0, 0, -1, -1));
    shown = true;
}
