#pragma once
// Painting helpers the map's outlines share: colours stored as 0x00BBGGRR
// values, the red tint of an outline without a layer colour, the inverting
// mode of drag feedback, and whether a painter draws on a printed page.

#include <QColor>
#include <QPainter>
#include <QPolygon>

namespace outline_paint {

// A colour stored the old way: red in the low byte, blue in the third.
inline QColor colourFromRef(int ref) { return {ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF}; }
inline int refFromRgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

// Printers and PDF pages: no raster operations, the printer's label fonts.
bool isPrinting(const QPainter& painter);

// Clears the red component of every pixel inside the polygon, leaving green
// and blue: the tint of an outline shown without a layer colour.
void clearRedInside(QPainter& painter, const QPolygon& polygon);

// Draws what follows inverted (drawing it twice leaves the picture as it
// was); false, and the mode unchanged, on a surface without raster operations.
bool beginInverting(QPainter& painter);

}  // namespace outline_paint
