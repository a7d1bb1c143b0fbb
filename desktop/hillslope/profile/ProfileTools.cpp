/*
 * Makes the drawing tools afresh at each call, so callers can change their copy without affecting
 * others.
 */
#include "desktop/hillslope/profile/ProfileTools.h"

#include <QFontMetrics>
#include <QPainter>

namespace profile_tools {

namespace {

QFont arial(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels keeps the text in step with the picture's pixel offsets, whatever the
    // screen's resolution.
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

QPen axisPen() {
    QPen pen(QColor(kYellow), 3);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPen outlinePen() { return QPen(QColor(kBlue), 1); }

QBrush selectedBrush() { return QBrush(QColor(kWhite), Qt::BDiagPattern); }

QFont viewFont() { return arial(12); }

QFont hoverFont() { return arial(14); }

void drawTextTopLeft(QPainter& painter, QPoint at, const QString& text) {
    // Qt places text by its baseline, so the point is lowered by the ascent.
    painter.drawText(at + QPoint(0, painter.fontMetrics().ascent()), text);
}

}  // namespace profile_tools
