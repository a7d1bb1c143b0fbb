/*
 * Keeps the device pixels under drag feedback and writes them back later. Map points go through
 * the painter's transform first, so reading, restoring and line drawing all work in the same
 * device coordinates. A drag step has to restore, then save, then draw, since whatever the image
 * holds at the moment of saving is what comes back.
 */
#include "desktop/map/outline/PixelRuns.h"

#include <QImage>
#include <QTransform>

#include <cstdlib>

#include "desktop/map/outline/OutlineGeometry.h"

namespace {

QPoint toDevice(const QPainter& painter, QPoint map) { return painter.combinedTransform().map(map); }

// Writes device pixels whatever the painter's mapping.
class DevicePixels {
public:
    explicit DevicePixels(QPainter& painter) : painter_(painter) {
        painter_.save();
        // The points are device pixels already; with either mapping left on they would be
        // transformed a second time. Source mode replaces a pixel, alpha included, instead of
        // blending with it.
        painter_.setViewTransformEnabled(false);
        painter_.resetTransform();
        painter_.setCompositionMode(QPainter::CompositionMode_Source);
    }
    ~DevicePixels() { painter_.restore(); }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;
    void set(QPoint p, QColor colour) {
        painter_.setPen(colour);
        painter_.drawPoint(p);
    }

private:
    QPainter& painter_;
};

}  // namespace

void PixelRuns::keep(QPainter& painter, const std::vector<QPoint>& devicePoints) {
    const auto* image = dynamic_cast<const QImage*>(painter.device());
    if (!image) return;
    Run run;
    run.reserve(devicePoints.size());
    for (const QPoint& p : devicePoints)
        if (image->valid(p)) run.push_back({p, image->pixel(p)});
    // With the newest run in front, restore writes the oldest last, so where runs overlap the
    // earliest colour wins.
    runs_.push_front(std::move(run));
}

void PixelRuns::saveRect(QPainter& painter, QPoint a, QPoint b) {
    const QPoint from = toDevice(painter, a), to = toDevice(painter, b);
    // The painter's mapping may flip an axis, so the walk takes its direction from the mapped
    // corners. Both ends count: corners 10 device pixels apart each way give 11 by 11 points.
    const int sx = to.x() < from.x() ? -1 : 1, sy = to.y() < from.y() ? -1 : 1;
    const int w = std::abs(to.x() - from.x()), h = std::abs(to.y() - from.y());
    std::vector<QPoint> points;
    points.reserve(static_cast<size_t>((w + 1) * (h + 1)));
    for (int row = 0; row <= h; ++row)
        for (int column = 0; column <= w; ++column) points.emplace_back(from.x() + sx * column, from.y() + sy * row);
    keep(painter, points);
}

void PixelRuns::savePolyline(QPainter& painter, std::span<const QPoint> points) {
    for (size_t i = 1; i < points.size(); ++i) {
        const QPoint from = toDevice(painter, points[i - 1]), to = toDevice(painter, points[i]);
        keep(painter, outline_geometry::rasteriseLine(from.x(), from.y(), to.x(), to.y()));
    }
}

void PixelRuns::restore(QPainter& painter) {
    if (!runs_.empty()) {
        DevicePixels pixels(painter);
        for (const Run& run : runs_)
            for (const Pixel& p : run) pixels.set(p.device, QColor::fromRgba(p.colour));
    }
    runs_.clear();
}

// Uses the mapping and rasteriser of savePolyline, so a segment drawn in the same direction covers
// exactly the pixels kept for it.
void drawPixelLine(QPainter& painter, QPoint from, QPoint to, QColor colour) {
    const QPoint a = toDevice(painter, from), b = toDevice(painter, to);
    DevicePixels pixels(painter);
    for (const QPoint& p : outline_geometry::rasteriseLine(a.x(), a.y(), b.x(), b.y())) pixels.set(p, colour);
}
