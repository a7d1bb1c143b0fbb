/*
 * Keeps the hover label, the feedback rectangle or outline and the rubber band as plain state, and
 * draws what is set when paint runs. The setters replace or drop an item and draw nothing
 * themselves, so a change shows at the next paint. setRect and setOutline store the pen colour of
 * the moment with the shape, so setPen has to come before them. Later items in paint cover earlier
 * ones, with the label on top.
 */
#include "desktop/watershed/editing/MouseFeedback.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

#include "desktop/map/drawing/MapTransform.h"

namespace {

QFont hoverFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    return font;
}

}  // namespace

QRect MouseFeedback::hoverBox(QPoint at, const QString& text) {
    // The text is measured with the font that paint uses, so the yellow box fits it: an advance of
    // 50 and a height of 16 give a box of 54 by 17.
    const QFontMetrics metrics(hoverFont());
    return {at, QSize(metrics.horizontalAdvance(text) + 4, metrics.height() + 1)};
}

void MouseFeedback::setHoverLabel(QPoint at, const QString& text) {
    hoverText_ = text;
    hoverRect_ = text.isEmpty() ? QRect() : hoverBox(at, text);
}

void MouseFeedback::setRect(std::optional<QRect> rect) {
    rect_ = rect;
    rectPen_ = pen_;
}

void MouseFeedback::setOutline(std::optional<QPolygon> points, int count) {
    outline_ = std::move(points);
    outlineCount_ = outline_ ? count : 0;
    outlinePen_ = pen_;
}

void MouseFeedback::toggleBand(const Band& band) {
    if (band_ && *band_ == band)
        band_.reset();
    else
        band_ = band;
}

void MouseFeedback::toggleChannelBand(QPoint start, QPoint end) { toggleBand({false, start, end}); }

void MouseFeedback::toggleImpoundmentBand(QPoint start, QPoint end) { toggleBand({true, start, end}); }

QPolygon MouseFeedback::impoundmentTriangle(QPoint start, QPoint end) {
    // From (0, 0) to (10, 0) the angle is 0 and the half length 5, so the corners are (0, 0), (10,
    // 5) and (10, -5). Equal ends give length 0 and put all three corners on the start point.
    const double dx = end.x() - start.x(), dy = end.y() - start.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    const double a = std::atan2(dy, dx);
    const double fx = start.x() + length * std::cos(a), fy = start.y() + length * std::sin(a);
    // Half the length to either side of the far point, across the direction.
    const double ox = -std::sin(a) * length / 2, oy = std::cos(a) * length / 2;
    const auto round = [](double v) { return MapTransform::roundHalfAway(v); };
    return QPolygon({start, QPoint(round(fx + ox), round(fy + oy)), QPoint(round(fx - ox), round(fy - oy))});
}

bool MouseFeedback::isEmpty() const { return hoverText_.isEmpty() && !rect_ && !outline_ && !band_; }

void MouseFeedback::clear() { *this = MouseFeedback(); }

void MouseFeedback::paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    if (rect_) {
        painter.setPen(QPen(rectPen_, 1));
        const QRect& r = *rect_;
        // The line runs through the corner pixels themselves; drawRect with this pen would reach
        // one pixel further right and down.
        painter.drawPolyline(QPolygon({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()}));
    }
    if (outline_) {
        painter.setPen(QPen(outlinePen_, 1));
        painter.drawPolyline(*outline_);
    }
    if (band_) {
        // When the paint engine has no raster operations, the band is drawn in plain black instead
        // of inverting the map.
        const QPaintEngine* engine = painter.paintEngine();
        if (engine && engine->hasFeature(QPaintEngine::RasterOpModes))
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(QPen(Qt::black, 1));
        if (band_->impoundment)
            painter.drawPolygon(impoundmentTriangle(band_->start, band_->end));
        else
            painter.drawLine(band_->start, band_->end);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!hoverText_.isEmpty()) {
        painter.setFont(hoverFont());
        painter.fillRect(hoverRect_, QColor(255, 255, 0));
        painter.setPen(Qt::black);
        painter.drawText(hoverRect_, Qt::AlignLeft | Qt::AlignTop, hoverText_);
    }
    painter.restore();
}
