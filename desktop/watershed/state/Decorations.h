#pragma once
// What the watershed map draws besides its elements, on numbers: the compass
// in the map's top-left corner (needle to the rim in the watershed's
// direction, "N" beyond its end), the grid lines, and the climate icon.

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace map_decorations {

inline constexpr QPoint kCompassCentre{40, 40};
inline constexpr int kCompassRadius = 30;

// The needle's end on the rim for a direction in degrees clockwise from up.
QPoint compassNeedleEnd(float degrees);
// The box of the "N" just outside the rim at the needle's end, on the side
// away from the centre (above for 0, right for 90, below for 180, left for 270).
QRect compassLabelBox(float degrees, QSize text);

// Grid positions (map pixels) of lines every `spacing` map pixels from 0 while
// below 3000, each truncated, that fall in [from, to]; none for a spacing of 0 or less.
std::vector<int> gridPositions(float spacing, int from, int to);

// The climate marker drawn above the map's middle.
const QPixmap& climateIcon();

}  // namespace map_decorations
