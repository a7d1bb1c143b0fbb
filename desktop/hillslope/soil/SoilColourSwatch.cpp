/*
 * Paints one colour inside a frame and lets a left click within the contents replace it: the press
 * runs choose(), which on a result stores it through setColour and then emits colourChosen.
 */
#include "desktop/hillslope/soil/SoilColourSwatch.h"

#include <QMouseEvent>
#include <QPainter>

#include "desktop/common/ColourChooser.h"

SoilColourSwatch::SoilColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMinimumSize(40, 20);
    setCursor(Qt::PointingHandCursor);
}

void SoilColourSwatch::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

// A cancelled chooser leaves the colour alone and emits nothing. A plain setColour call repaints
// without the signal.
bool SoilColourSwatch::choose() {
    const std::optional<QColor> chosen = chooseColour(colour_, this);
    if (!chosen) return false;
    setColour(*chosen);
    emit colourChosen(colour_);
    return true;
}

void SoilColourSwatch::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(contentsRect(), colour_);
}

void SoilColourSwatch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && contentsRect().contains(event->position().toPoint())) choose();
}
