#pragma once
// Painting in strips of rows. Qt's raster engine hands a blend over more than
// 95 rows to its thread pool. For a thin blend the pool's wakes cost far more
// than the blend: an image copied through a clip of several rectangles (a
// widget with child controls), a narrow gradient, a translucent line one pixel
// wide. A strip's blend stays on the painting thread. The strips meet without
// overlap. (A wide fill is worth the threads.)

#include <functional>

#include <Qt>

class QImage;
class QPainter;
class QRect;
class QRegion;

namespace trov::qt {

// Device rows a strip spans, below the engine's threshold for threads.
inline constexpr int kStripRows = 80;

// Copies the image's pixels to the same places over the region (a widget's
// area to repaint). A painter whose logical pixels are not whole device
// pixels gets the image in one piece.
void drawImageOver(QPainter& painter, const QRegion& region, const QImage& image);

// Runs the drawing once per tile of the rectangle, at most a strip's rows
// high and as many pixels wide (a translucent line across is a blend of one
// pixel per column), with the painter clipped to the tile (the clip it had
// kept as well), so each pixel is drawn once, as in one piece: for drawing
// that is the same wherever it is cut, with no clip of its own. A painter
// whose logical pixels are not whole device pixels, or a rectangle of one
// tile, gets the drawing once, unclipped.
void drawInTiles(QPainter& painter, const QRect& rect, const std::function<void()>& draw);

// Whether the painter lays its logical pixels on whole device pixels, unscaled,
// and blends plainly (over, fully opaque, without smoothing): where a fill of an
// opaque colour gives the same pixels however the area is cut.
bool blendsPlainlyOnWholePixels(const QPainter& painter);

// Drawing that changes along one axis only (`varies` Qt::Vertical: each pixel row
// is one colour, as under a gradient from top to bottom; Qt::Horizontal: each
// column): one line across the rectangle's middle is drawn on its own, repeated
// along the rectangle into an opaque image and copied over it. The same pixels as
// drawing it all, for a fraction of the blends. Nothing is drawn, and false returned, where the
// pixels might differ: a painter that does not shift by whole device pixels,
// smooths, blends otherwise or paints on fewer than 32 bits a pixel, or a line
// that is not opaque. `draw` paints on the painter it is given, in the same
// coordinates.
bool drawAlongOneAxis(QPainter& painter, const QRect& rect, Qt::Orientation varies,
                      const std::function<void(QPainter&)>& draw);

}  // namespace trov::qt
