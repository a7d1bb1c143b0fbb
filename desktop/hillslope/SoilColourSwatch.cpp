/*
 * Shows one colour inside a frame and lets a left click there pick another. The click runs
 * choose(), which stores the pick through setColour() and then emits colourChosen; setColour()
 * alone emits nothing. All swatches share one replaceable chooser function, used instead of the
 * colour dialog when set.
 */
#include "desktop/hillslope/SoilColourSwatch.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

namespace {

SoilColourSwatch::Chooser& chooser() {
    static SoilColourSwatch::Chooser c;
    return c;
}

}  // namespace

SoilColourSwatch::SoilColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMinimumSize(40, 20);
    setCursor(Qt::PointingHandCursor);
}

// Returns the chooser it replaces so the caller can put it back; an empty one brings back the
// dialog.
SoilColourSwatch::Chooser SoilColourSwatch::setChooser(Chooser c) {
    std::swap(chooser(), c);
    return c;
}

void SoilColourSwatch::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

bool SoilColourSwatch::choose() {
    std::optional<QColor> chosen;
    if (chooser()) {
        chosen = chooser()(colour_, this);
    } else {
        const QColor c = QColorDialog::getColor(colour_, this);
        // A cancelled dialog gives an invalid colour, which leaves the swatch as it was.
        if (c.isValid()) chosen = c;
    }
    if (!chosen || !chosen->isValid()) return false;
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
