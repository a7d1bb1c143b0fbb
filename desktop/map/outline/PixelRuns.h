#pragma once
// Screen pixels kept from under a drag's feedback, so the next feedback can
// put them back without repainting the map. Pixels are read from and written
// to the painter's image (the map's back buffer); on any other surface
// nothing is kept and the feedback goes with the next repaint.

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRgb>

#include <deque>
#include <span>
#include <vector>

class PixelRuns {
public:
    // The rectangle between two map points, rows and columns included.
    void saveRect(QPainter& painter, QPoint a, QPoint b);
    // Each segment of the polyline through the map points, as its own run.
    void savePolyline(QPainter& painter, std::span<const QPoint> points);
    // Writes every kept pixel back, then forgets them.
    void restore(QPainter& painter);
    void clear() { runs_.clear(); }
    bool empty() const { return runs_.empty(); }
    size_t runCount() const { return runs_.size(); }

private:
    struct Pixel {
        QPoint device;
        QRgb colour;
    };
    using Run = std::vector<Pixel>;
    void keep(QPainter& painter, const std::vector<QPoint>& devicePoints);

    std::deque<Run> runs_;  // the newest first
};

// The line between two map points set pixel by pixel in one colour.
void drawPixelLine(QPainter& painter, QPoint from, QPoint to, QColor colour);
