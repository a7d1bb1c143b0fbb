/*
 * Paints the timeline band from a layout computed afresh for every paint and every pointer move,
 * so drawing and hit testing use the same geometry. The window and data are held by reference: a
 * change the owner makes shows at the next paint, and the owner has to request that paint.
 */
#include "desktop/management/timeline/RotationTimelineArea.h"

#include <QMouseEvent>
#include <QPainter>

#include "desktop/management/timeline/RotationTimelineIcons.h"

namespace {
const QColor kBackground(192, 192, 192);
const QColor kCropCycle(0, 175, 0);
const QColor kContour(0, 0, 175);
}  // namespace

RotationTimelineArea::RotationTimelineArea(const RotationTimelineWindow& window, const RotationTimelineData& timelineData,
                                           QWidget* parent)
    : QWidget(parent), window_(window), data_(timelineData) {
    setFixedHeight(kHeight);
    setMinimumWidth(200);
    // Without tracking, Qt sends move events only while a mouse button is held.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

RotationTimelineLayout RotationTimelineArea::currentLayout() const { return {window_, rect(), data_}; }

void RotationTimelineArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    const RotationTimelineLayout layout = currentLayout();

    // Paint order decides what covers what: icons go over crop cycles, contouring bars over icons.
    p.setPen(Qt::black);
    const int textHeight = p.fontMetrics().height();
    for (const auto& label : layout.labels())
        p.drawText(QRect(label.at, QSize(width(), textHeight)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   label.text);
    for (const auto& tick : layout.ticks()) {
        p.setPen(tick.quarter ? QPen(Qt::black, 1) : QPen(Qt::red, 1));
        // drawLine includes both end points, so bottom - 1 keeps a 30 pixel tick on rows 0 to 29.
        p.drawLine(tick.x, tick.top, tick.x, tick.bottom - 1);
    }
    for (const auto& bar : layout.cropCycles()) p.fillRect(bar.rect, kCropCycle);
    for (const auto& icon : layout.icons()) drawRotationTimelineIcon(p, icon.kind, icon.rect);
    for (const auto& bar : layout.contours()) p.fillRect(bar.rect, kContour);
}

void RotationTimelineArea::mouseMoveEvent(QMouseEvent* event) {
    // Calling an empty std::function would throw. The layout is a temporary, valid only until the
    // handler returns.
    if (pointer_) pointer_(currentLayout(), event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}
