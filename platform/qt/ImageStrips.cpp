#include "platform/qt/ImageStrips.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// Whether a painter gives the pixels of a line filled across as it gives the whole:
// the raster engine on 32 bits a pixel, shifted by whole pixels, blending plainly.
bool paintsExactlyAcross(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !blendsPlainlyOnWholePixels(painter)) return false;
    const QPaintDevice* device = engine->paintDevice();
    return !device || device->devType() != QInternal::Image || static_cast<const QImage*>(device)->depth() == 32;
}

}  // namespace

bool blendsPlainlyOnWholePixels(const QPainter& painter) {
    if (painter.testRenderHint(QPainter::Antialiasing) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0)
        return false;
    const QTransform t = painter.deviceTransform();
    return t.type() <= QTransform::TxTranslate && isWhole(t.dx()) && isWhole(t.dy());
}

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

bool drawAlongOneAxis(QPainter& painter, const QRect& rect, Qt::Orientation varies,
                      const std::function<void(QPainter&)>& draw) {
    if (rect.isEmpty() || !paintsExactlyAcross(painter)) return false;
    const bool rows = varies == Qt::Vertical;
    // A gradient's colours depend on where its pixels lie on the device, not only on
    // the rectangle: the line keeps the device's places along the axis, from 0. Across,
    // it lies in the middle, clear of where lines drawn edge to edge end.
    const QTransform toDevice = painter.deviceTransform();
    const int shift = static_cast<int>(std::lround(rows ? toDevice.dy() : toDevice.dx()));
    const int first = shift + (rows ? rect.top() : rect.left());
    if (first < 0) return false;
    const int count = rows ? rect.height() : rect.width();
    QImage line(rows ? QSize(1, first + count) : QSize(first + count, 1), QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    {
        QPainter on(&line);
        on.setTransform(rows ? QTransform::fromTranslate(-rect.center().x(), shift)
                             : QTransform::fromTranslate(shift, -rect.center().y()));
        on.setBrushOrigin(painter.brushOrigin());
        on.setPen(painter.pen());
        on.setBrush(painter.brush());
        on.setFont(painter.font());
        draw(on);
    }
    const auto* pixels = reinterpret_cast<const QRgb*>(line.constBits());
    // One pixel a scan line down a column, all in one scan line across.
    const auto at = [&](int i) {
        return rows ? *reinterpret_cast<const QRgb*>(line.constScanLine(first + i)) : pixels[first + i];
    };
    for (int i = 0; i < count; ++i)
        if (qAlpha(at(i)) != 255) return false;
    // Laid out whole and copied in strips: a fill per run costs more than its pixels.
    QImage whole(rect.size(), QImage::Format_RGB32);
    const int width = rect.width();
    for (int y = 0; y < rect.height(); ++y) {
        auto* scan = reinterpret_cast<QRgb*>(whole.scanLine(y));
        if (!rows) {
            std::memcpy(scan, pixels + first, sizeof(QRgb) * static_cast<std::size_t>(width));
            continue;
        }
        // A row of one colour, doubled copy by copy.
        scan[0] = at(y);
        for (int done = 1; done < width; done *= 2)
            std::memcpy(scan + done, scan, sizeof(QRgb) * static_cast<std::size_t>(std::min(done, width - done)));
    }
    // An opaque image is copied row by row where the clip is one rectangle, and blended
    // pixel by pixel through any other: the area to repaint often has more pieces
    // elsewhere, and the clip keeps only what lies on the rectangle.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    const int step = std::max(1, stripStep(painter));
    for (int top = 0; top < rect.height(); top += step)
        painter.drawImage(QPoint(rect.left(), rect.top() + top), whole,
                          QRect(0, top, rect.width(), std::min(step, rect.height() - top)));
    painter.restore();
    return true;
}

}  // namespace trov::qt
