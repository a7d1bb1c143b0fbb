/*
 * Computes rectangles for tiled and cascaded windows and applies them to the subwindows of an MDI
 * area. The place functions are pure arithmetic on sizes; tile and cascade gather the windows,
 * take the largest minimum size among them and hand both lists to place, which relies on one
 * rectangle per window in the same order.
 */
#include "desktop/shell/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace window_arrangement {

namespace {

struct Span {
    int at;
    int length;
};

// Cell index of cells along an extent; a cell shorter than least grows and the
// cells then share the extent evenly, overlapping.
Span cellOf(int extent, int cells, int least, int index) {
    const int cell = extent / cells;
    if (cell >= least) {
        // The last cell takes the rounding remainder: an extent of 1000 in 3 cells gives lengths
        // 333, 333 and 334.
        const int at = index * cell;
        return {at, index == cells - 1 ? extent - at : cell};
    }
    // One cell would divide by zero below, and a least size beyond the extent leaves no room to
    // spread, so the cells start at 0.
    if (cells == 1 || least >= extent) return {0, least};
    // With extent 1000, 3 cells and least 400 the cells start at 0, 300 and 600, and the last one
    // ends exactly at 1000.
    return {index * (extent - least) / (cells - 1), least};
}

QSize leastOf(const QList<QMdiSubWindow*>& windows) {
    QSize least(0, 0);
    for (const QMdiSubWindow* w : windows) least = least.expandedTo(w->minimumSize());
    return least;
}

QList<QMdiSubWindow*> arranged(const QMdiArea& area, QMdiArea::WindowOrder order) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : area.subWindowList(order))
        if (!w->isHidden() && !w->isMinimized()) windows << w;
    return windows;
}

void place(QMdiArea& area, const QList<QMdiSubWindow*>& windows, const std::vector<QRect>& places) {
    QMdiSubWindow* active = area.activeSubWindow();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        // A maximized window is restored first, so that the rectangle is given to a normal window.
        if (windows[i]->isMaximized()) windows[i]->showNormal();
        windows[i]->setGeometry(places[static_cast<std::size_t>(i)]);
        // Raising in list order leaves the last window on top; the active one is activated again
        // after the loop.
        windows[i]->raise();
    }
    if (active && windows.contains(active)) area.setActiveSubWindow(active);
}

}  // namespace

std::vector<QRect> tiledPlaces(QSize visible, int count, QSize least) {
    std::vector<QRect> places;
    if (count <= 0) return places;
    // Five windows give 3 columns and 2 rows, and the last row holds the remaining 2.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const Span x = cellOf(visible.width(), inRow, least.width(), i % columns);
        const Span y = cellOf(visible.height(), rows, least.height(), row);
        places.emplace_back(x.at, y.at, x.length, y.length);
    }
    return places;
}

std::vector<QRect> cascadedPlaces(QSize visible, int count, QSize least, int step) {
    std::vector<QRect> places;
    if (count <= 0) return places;
    const int steps = count - 1;
    const QSize size = (visible - QSize(steps * step, steps * step)).expandedTo(least);
    // With 4 windows, an extent of 800 and a least length of 770, the step shrinks from 30 to (800
    // - 770) / 3 = 10. Windows longer than the extent get step 0. The step passed in must not be
    // negative, as clamp needs ordered bounds.
    const auto stepAlong = [&](int extent, int length) {
        return steps == 0 ? 0 : std::clamp((extent - length) / steps, 0, step);
    };
    const int dx = stepAlong(visible.width(), size.width());
    const int dy = stepAlong(visible.height(), size.height());
    for (int i = 0; i < count; ++i) places.emplace_back(QPoint(i * dx, i * dy), size);
    return places;
}

void tile(QMdiArea& area) {
    const QList<QMdiSubWindow*> windows = arranged(area, QMdiArea::CreationOrder);
    place(area, windows, tiledPlaces(area.viewport()->size(), static_cast<int>(windows.size()), leastOf(windows)));
}

void cascade(QMdiArea& area) {
    const QList<QMdiSubWindow*> windows = arranged(area, QMdiArea::ActivationHistoryOrder);
    if (windows.isEmpty()) return;
    const int step = windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front());
    place(area, windows,
          cascadedPlaces(area.viewport()->size(), static_cast<int>(windows.size()), leastOf(windows), step));
}

}  // namespace window_arrangement
