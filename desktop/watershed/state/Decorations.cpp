/*
 * Works out where the compass needle, its label and the grid lines go on the map, and paints the
 * climate marker. The label box starts from the needle's end, so both follow one direction, and
 * the grid positions come back as plain numbers for the caller to draw.
 */
#include "desktop/watershed/state/Decorations.h"

#include <QPainter>

#include <cmath>
#include <numbers>

#include "desktop/map/drawing/MapTransform.h"

namespace map_decorations {

// Screen y grows downwards, hence the minus on the cosine: 0 degrees gives (40, 10) and 90 gives
// (70, 40).
QPoint compassNeedleEnd(float degrees) {
    const double t = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    return kCompassCentre + QPoint(MapTransform::roundHalfAway(kCompassRadius * std::sin(t)),
                                   MapTransform::roundHalfAway(-kCompassRadius * std::cos(t)));
}

QRect compassLabelBox(float degrees, QSize text) {
    const QPoint end = compassNeedleEnd(degrees);
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added 360 to become 270.
    double d = std::fmod(static_cast<double>(degrees), 360.0);
    if (d < 0) d += 360.0;
    // Straight up, right, down and left put the box square to the end; between them, corner to it.
    const auto near = [d](double a) { return std::abs(d - a) < 0.5 || std::abs(d - a - 360.0) < 0.5; };
    const int w = text.width(), h = text.height();
    int left = end.x() - w / 2, top = end.y() - h / 2;
    if (near(0)) top = end.y() - h;
    else if (near(90)) left = end.x();
    else if (near(180)) top = end.y();
    else if (near(270)) left = end.x() - w;
    else {
        // At 45 degrees the end is (61, 19), so the box starts at x 61 and its bottom edge is at y
        // 19.
        left = d < 180 ? end.x() : end.x() - w;
        top = d < 90 || d > 270 ? end.y() - h : end.y();
    }
    return {left, top, w, h};
}

std::vector<int> gridPositions(float spacing, int from, int to) {
    std::vector<int> at;
    // Written as a negation so that NaN is refused too; a spacing of 0 would divide by zero below.
    if (!(spacing > 0)) return at;
    const double s = spacing;
    // Start at the first line that can fall in the range.
    for (auto k = static_cast<long>(std::max(0.0, std::floor(from / s) - 1));; ++k) {
        const double v = static_cast<double>(k) * s;
        if (v >= MapTransform::kMapExtent) break;
        const int x = static_cast<int>(v);
        if (x > to) break;
        // With spacing 2.5 and the range 5 to 10, k starts at 1: position 2 is skipped, then 5, 7
        // and 10 are kept.
        if (x >= from) at.push_back(x);
    }
    return at;
}

const QPixmap& climateIcon() {
    // Painted once on the first call and then shared; a QPixmap needs the GUI application to exist
    // by then.
    static const QPixmap icon = [] {
        QPixmap p(32, 32);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(200, 140, 0), 1));
        g.setBrush(QColor(255, 200, 0));
        g.drawEllipse(QRectF(3, 3, 14, 14));
        g.setPen(QPen(QColor(90, 90, 110), 1));
        g.setBrush(QColor(235, 235, 245));
        g.drawEllipse(QRectF(8, 12, 14, 12));
        g.drawEllipse(QRectF(15, 9, 14, 15));
        g.drawRoundedRect(QRectF(6, 18, 24, 8), 4, 4);
        g.setPen(QPen(QColor(30, 90, 220), 2));
        for (int x : {11, 18, 25}) g.drawLine(x, 27, x - 2, 31);
        return p;
    }();
    return icon;
}

}  // namespace map_decorations
