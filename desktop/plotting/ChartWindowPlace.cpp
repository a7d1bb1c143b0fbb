/*
 * Spreads successive chart windows diagonally from the middle of a screen, using a count kept for
 * the whole run of the program.
 */
#include "desktop/plotting/ChartWindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace chart_window_place {

namespace {

constexpr int kStep = 30;

}  // namespace

QPoint chartWindowPosition(const QRect& available, int nth) {
    const int roomX = available.width() - kOuterWidth;
    const int roomY = available.height() - kOuterHeight;
    if (roomX < 0 || roomY < 0) return available.topLeft();
    const QPoint middle = available.topLeft() + QPoint(roomX / 2, roomY / 2);
    // Steps from the middle that still end on the screen.
    const int steps = std::min(roomX - roomX / 2, roomY - roomY / 2) / kStep + 1;
    // On a free area of 1920 by 1040 the room is 1300 by 520, the middle (650,260) and steps 260 /
    // 30 + 1 = 9. Window 8 is shifted by 240, and window 9 starts at the middle again. A negative
    // nth counts as 0.
    const int k = std::max(nth, 0) % steps;
    return middle + QPoint(k * kStep, k * kStep);
}

QPoint nextChartWindowPosition() {
    static int opened = 0;
    const QWindow* focused = QGuiApplication::focusWindow();
    const QScreen* screen = focused && focused->screen() ? focused->screen() : QGuiApplication::primaryScreen();
    // Without a screen, an area of exactly the window's size leaves no room to shift, so the
    // position is (0,0).
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, kOuterWidth, kOuterHeight);
    return chartWindowPosition(available, opened++);
}

}  // namespace chart_window_place
