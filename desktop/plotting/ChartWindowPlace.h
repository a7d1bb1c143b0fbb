#pragma once
// Where gnuplot's own chart window goes. Left to the window manager, a chart
// opened beside a large main window may be placed with its bottom below the
// screen's edge; so each comes up at a place of its own, wholly on the screen.

#include <QPoint>
#include <QRect>

namespace chart_window_place {

// The chart window's size with gnuplot's tool and status bars and a window frame.
inline constexpr int kOuterWidth = 620;
inline constexpr int kOuterHeight = 520;

// The top left corner of the nth chart window of the session (from 0) on a screen
// whose free part is available: from the middle, each a step right and down,
// starting over before one would leave the screen.
QPoint chartWindowPosition(const QRect& available, int nth);

// The same on the screen the user works on; each call counts one window more.
QPoint nextChartWindowPosition();

}  // namespace chart_window_place
