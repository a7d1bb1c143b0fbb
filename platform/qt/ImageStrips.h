#pragma once
// An image copied onto a widget in strips of rows. Qt's raster engine copies
// an image through its blends where the clip holds more than one rectangle
// (a widget with child controls), and hands a blend over more than 95 rows to
// its thread pool, whose wakes cost far more than the copy; a strip's blend
// stays on the painting thread. The strips meet without overlap.

class QImage;
class QPainter;
class QRegion;

namespace trov::qt {

// Device rows a strip spans, below the engine's threshold for threads.
inline constexpr int kStripRows = 80;

// Copies the image's pixels to the same places over the region (a widget's
// area to repaint). A painter whose logical pixels are not whole device
// pixels gets the image in one piece.
void drawImageOver(QPainter& painter, const QRegion& region, const QImage& image);

}  // namespace trov::qt
