#pragma once
// The pens, brushes and fonts the hillslope profile is drawn with, and the
// top-left text placement the drawing uses for every label.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QString>

#include "desktop/hillslope/fields/DisplayLength.h"

class QPainter;

namespace profile_tools {

inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kTeal = qRgb(0, 128, 128);
inline constexpr QRgb kGrey = qRgb(128, 128, 128);
inline constexpr QRgb kBrown = qRgb(160, 64, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
// The back face of the 3-D picture and its closing side at the foot.
inline constexpr QRgb kLightGrey = qRgb(192, 192, 192);
inline constexpr QRgb kDarkGrey = qRgb(64, 64, 64);

// Pen 1: axes and break ticks.
QPen axisPen();
// Pen 2: outlines of the bands and of the 3-D face, and the leaders to section names.
QPen outlinePen();
// A selected section or slope: white backward diagonal hatch over what lies below.
QBrush selectedBrush();
// The view's font (Arial, 12 pixels) and the hover label's (Arial, 14 pixels).
QFont viewFont();
QFont hoverFont();

using hillslope_fields::displayLength;

// Draws the text with the top left corner of its cell at the point.
void drawTextTopLeft(QPainter& painter, QPoint at, const QString& text);

}  // namespace profile_tools
