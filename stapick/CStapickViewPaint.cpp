// The map's back buffer and what is drawn over it: the zoom rectangle and the
// hover box.
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <QCursor>

#include "platform/qt/WaitCursor.h"
#include "stapick/CStapickView.h"

// Builds the 10 by 16 station marker. Format_RGB32 has no transparency, so the background is
// filled with the palette's Base colour, the same one renderMap() fills the map with.
QImage CStapickView::stationSymbol() const {
    QImage symbol(10, 16, QImage::Format_RGB32);
    symbol.fill(palette().color(QPalette::Base));
    QPainter p(&symbol);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 128, 0));
    p.drawEllipse(QRect(1, 8, 8, 8));
    p.setPen(QPen(QColor(128, 0, 255), 1));
    p.drawPolyline(QPolygon({QPoint(0, 0), QPoint(6, 9), QPoint(10, -1)}));
    p.drawLine(QPoint(3, 3), QPoint(9, 3));
    return symbol;
}

// Redraws the whole map into buffer_. It also ends a drag in progress, so paintEvent() draws no
// zoom rectangle after a rebuild.
void CStapickView::renderMap() {
    dragging_ = false;
    buffer_ = QImage(viewport()->size(), QImage::Format_RGB32);
    buffer_.fill(palette().color(QPalette::Base));
    // Recorded here because zoomStep() and zoomToScale() start from this centre; undo_ gets the
    // same point at the end.
    vp_.recordCentre();
    {
        trov::qt::WaitCursor wait;
        QPainter p(&buffer_);
        // Same mapping as mapToClient(): y is flipped and the scroll subtracted. With scroll (100,
        // 50), map point (350, -225) lands at pixel (250, 175).
        p.setTransform(QTransform(1, 0, 0, -1, -vp_.scroll().x(), -vp_.scroll().y()));
        const QImage symbol = showStations_ ? stationSymbol() : QImage();
        // Counties get a pass of their own before the states, so that no state's counties cover a
        // neighbour's outline.
        if (showCounties_)
            for (const auto& s : doc_.stateList())
                if (s->isVisible(p)) s->drawCounties(p, false);
        for (const auto& s : doc_.stateList()) {
            if (!s->isVisible(p)) continue;
            if (showStates_) s->drawOutlines(p, false);
            if (showStations_) {
                p.setPen(QPen(Qt::black, 0));
                p.setBrush(Qt::NoBrush);
                s->drawStations(p, symbol);
            }
        }
        if (picked_) {
            p.setPen(QPen(Qt::black, 0));
            p.drawLine(picked_->x - 5, picked_->y, picked_->x + 5, picked_->y);
            p.drawLine(picked_->x, picked_->y - 5, picked_->x, picked_->y + 5);
        }
    }
    drawnSinceChange_ = true;
    bufferDirty_ = false;
    undo_.recordCentre(vp_.recordedCentre().x(), vp_.recordedCentre().y());
}

// Copies the buffer to the screen and draws the overlays on top, so a moving rectangle or hover
// box costs no map redraw. A size mismatch forces a rebuild even when nothing marked the buffer
// dirty.
void CStapickView::paintEvent(QPaintEvent*) {
    if (bufferDirty_ || buffer_.size() != viewport()->size()) renderMap();
    QPainter p(viewport());
    p.drawImage(0, 0, buffer_);
    if (dragging_ && dragRect_.width() > 0 && dragRect_.height() > 0) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(dragRect_);
    }
    if (!tipShown_) return;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    p.setFont(font);
    const QFontMetrics metrics(font);
    const QStringList lines = tipText_.split(QLatin1Char('\n')).mid(0, 5);
    int width = 0;
    for (const QString& l : lines) width = std::max(width, metrics.horizontalAdvance(l));
    const int lineHeight = metrics.height();
    // The box stands on tipAt_ and grows upwards: three lines of height 16 at y = 100 put its top
    // at 52.
    const QRect box(tipAt_.x(), tipAt_.y() - lineHeight * static_cast<int>(lines.size()), width + 4,
                    lineHeight * static_cast<int>(lines.size()));
    p.fillRect(box, QColor(255, 255, 0));
    p.setPen(Qt::black);
    for (qsizetype i = 0; i < lines.size(); ++i)
        p.drawText(QRect(box.left(), box.top() + static_cast<int>(i) * lineHeight, box.width(), lineHeight),
                   Qt::AlignLeft | Qt::AlignTop, lines[i]);
}
