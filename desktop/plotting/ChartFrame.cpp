/*
 * Draws the box frame first and lets the stored routine paint over it; storing a routine schedules
 * a repaint, and an empty one leaves just the frame.
 */
#include "desktop/plotting/ChartFrame.h"

#include <QPainter>

ChartFrame::ChartFrame(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setMinimumSize(200, 150);
}

void ChartFrame::setChartPainter(ChartPainter painter) {
    painter_ = std::move(painter);
    update();
}

void ChartFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!painter_) return;
    QPainter painter(this);
    painter_(this, painter);
}
