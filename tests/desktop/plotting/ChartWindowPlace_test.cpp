// Where gnuplot's chart windows come up: each wholly on the screen it opens on,
// the first in the middle, the next ones a step aside, whatever the screen.

#include <gtest/gtest.h>

#include "desktop/plotting/ChartWindowPlace.h"

namespace {

using chart_window_place::chartWindowPosition;
using chart_window_place::kOuterHeight;
using chart_window_place::kOuterWidth;

TEST(ChartWindowPlace, EveryChartWindowLiesWhollyOnTheScreen) {
    const QRect screens[] = {{0, 0, 1280, 1024}, {0, 0, 800, 600}, {1280, 0, 1920, 1050}, {0, 0, 630, 530}};
    for (const QRect& screen : screens) {
        SCOPED_TRACE(screen.width());
        const QPoint first = chartWindowPosition(screen, 0);
        EXPECT_LE(std::abs((first.x() - screen.left()) * 2 + kOuterWidth - screen.width()), 1);
        for (int nth = 0; nth < 60; ++nth) {
            const QPoint at = chartWindowPosition(screen, nth);
            EXPECT_TRUE(screen.contains(QRect(at, QSize(kOuterWidth, kOuterHeight)))) << nth;
        }
    }
    // On a roomy screen the next one steps aside; a screen too small for one gets it at its corner.
    EXPECT_NE(chartWindowPosition(screens[0], 1), chartWindowPosition(screens[0], 0));
    EXPECT_EQ(chartWindowPosition({0, 0, 500, 400}, 3), QPoint(0, 0));
}

}  // namespace
