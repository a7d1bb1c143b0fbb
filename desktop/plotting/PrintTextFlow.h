#pragma once
// Lays a text out in lines across a rectangle and draws as many lines as fit
// its height: the wrapping path of table cells.

#include <QString>

#include "desktop/plotting/PrintGeometry.h"

class QFont;
class QPainter;

struct PrintTextFit {
    qsizetype fitted = 0;  // characters drawn; the rest goes on elsewhere
    int height = 0;        // from the rectangle's top to the end of the last line drawn
};

// alignment is Qt's; with atLeastOneLine the first line is drawn even when it
// is taller than the rectangle (nothing else could ever take it).
PrintTextFit flowText(QPainter& painter, const QFont& font, const QString& text, const PrintRect& area,
                      int alignment, bool atLeastOneLine);
