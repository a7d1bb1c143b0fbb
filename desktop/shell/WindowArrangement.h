#pragma once
// Where Window > Tile and Cascade put the frame's windows: each wholly inside the
// area's visible part. Windows that do not fit side by side at their least size
// overlap, spread evenly, rather than run past its edges where only the scroll
// bars would find them.

#include <QRect>
#include <QSize>

#include <vector>

class QMdiArea;

namespace window_arrangement {

// count windows tiled in rows (the last row's spread over the whole width), none
// smaller than least.
std::vector<QRect> tiledPlaces(QSize visible, int count, QSize least);
// count windows each step further right and down, the last one still ending inside;
// the step shrinks when windows of the least size would not fit otherwise.
std::vector<QRect> cascadedPlaces(QSize visible, int count, QSize least, int step);

// The area's shown windows that are not minimised: tiled in the order they were
// opened, cascaded with the active one in front.
void tile(QMdiArea& area);
void cascade(QMdiArea& area);

}  // namespace window_arrangement
