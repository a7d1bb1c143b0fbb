#pragma once
// The hillslope's "clear the red inside" fill on screen, in bands of a few
// dozen device rows. Qt's raster engine hands a raster operation over more
// rows to its thread pool, and waking that pool costs far more than filling a
// map element; a band stays on this thread. Clearing red twice changes
// nothing, so the bands overlap by a row and leave no seam.

#include <QPolygon>

class QPainter;

namespace banded_fill {

// Rows a band spans on the device, below the engine's threshold for threads.
inline constexpr int kBandRows = 60;

// The same pixels as outline_paint::clearRedInside; pages and transforms
// that turn the map fill in one piece.
void clearRedInside(QPainter& painter, const QPolygon& polygon);

}  // namespace banded_fill
