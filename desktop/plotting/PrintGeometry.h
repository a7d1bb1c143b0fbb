#pragma once
// Rectangles of a printed page in device pixels, kept as four edges (right and
// bottom are exclusive) so that margins and cell edges add up as on paper.

#include <QRect>
#include <algorithm>

struct PrintRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // Swaps edges that are the wrong way round.
    PrintRect normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    QRect toQRect() const { return {left, top, width(), height()}; }
    bool operator==(const PrintRect&) const = default;
};
