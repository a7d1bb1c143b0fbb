/*
 * Paints the picture over the whole widget and turns Qt mouse events into signals.
 */
#include "desktop/climate/intlmap/IntlMapFrame.h"

#include <QMouseEvent>
#include <QPainter>

#include "desktop/common/CDib.h"

// The picture is held by reference and must outlive the frame.
IntlMapFrame::IntlMapFrame(CDib& picture, QWidget* parent) : QFrame(parent), picture_(picture) {
    setFrameShape(QFrame::Box);
    setStyleSheet(QStringLiteral("IntlMapFrame { border: 1px solid black; }"));
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
}

void IntlMapFrame::paintEvent(QPaintEvent* event) {
    {
        // The inner scope ends this painter before QFrame starts its own on the same widget.
        QPainter painter(this);
        picture_.drawScaled(painter, size());
    }
    QFrame::paintEvent(event);
}

void IntlMapFrame::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved(event->position());
    QFrame::mouseMoveEvent(event);
}

void IntlMapFrame::mousePressEvent(QMouseEvent* event) {
    // Taken here: a press that reached the dialog would count as one outside the map.
    if (event->button() == Qt::LeftButton) emit clicked(event->position());
    event->accept();
}

// Qt sends this in place of the second press, so it counts as a click too.
void IntlMapFrame::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked(event->position());
    event->accept();
}

void IntlMapFrame::leaveEvent(QEvent* event) {
    emit pointerLeft();
    QFrame::leaveEvent(event);
}
