#include "platform/qt/ImageStrips.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace trov::qt {

namespace {

bool isWhole(qreal value) { return std::abs(value - std::round(value)) < 1e-9; }

// Device pixels per logical pixel when logical pixel edges fall on device
// pixel edges (a whole-number scale, the same both ways, and a whole-number
// offset), else 0.
int wholeScale(const QTransform& t) {
    if (t.type() > QTransform::TxScale) return 0;
    const qreal scale = t.m11();
    if (scale < 1 || t.m22() != scale || !isWhole(scale) || !isWhole(t.dx()) || !isWhole(t.dy())) return 0;
    return static_cast<int>(scale);
}

// Logical rows of a strip on this painter, or 0 where strips would not meet exactly.
int stripStep(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    const int scale = engine && engine->type() == QPaintEngine::Raster ? wholeScale(painter.deviceTransform()) : 0;
    return scale == 0 ? 0 : std::max(1, kStripRows / scale);
}

}  // namespace

void drawImageOver(QPainter& painter, const QRegion& region, const QImage& image) {
    const int step = stripStep(painter);
    if (step == 0) return painter.drawImage(0, 0, image);
    for (const QRect& r : region)
        for (int top = r.top(); top <= r.bottom(); top += step) {
            const QRect strip(r.left(), top, r.width(), std::min(step, r.bottom() - top + 1));
            painter.drawImage(strip.topLeft(), image, strip);
        }
}

void drawInTiles(QPainter& painter, const QRect& rect, const std::function<void()>& draw) {
    const int step = stripStep(painter);
    if (step == 0 || (rect.height() <= step && rect.width() <= step)) return draw();
    for (int top = rect.top(); top <= rect.bottom(); top += step)
        for (int left = rect.left(); left <= rect.right(); left += step) {
            painter.save();
            painter.setClipRect(QRect(left, top, std::min(step, rect.right() - left + 1),
                                      std::min(step, rect.bottom() - top + 1)),
                                Qt::IntersectClip);
            draw();
            painter.restore();
        }
}

}  // namespace trov::qt
