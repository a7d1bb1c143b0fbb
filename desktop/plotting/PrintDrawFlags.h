#pragma once
// Draw flags of printed texts. The numbers are the ones the print units have
// always passed around; only the alignments turn into Qt's flags.

#include <Qt>

namespace PrintDraw {
inline constexpr unsigned Left = 0;
inline constexpr unsigned Center = 1;
inline constexpr unsigned Right = 2;
inline constexpr unsigned VCenter = 4;
inline constexpr unsigned Bottom = 8;
// The rest of a wrapped cell, printed on the next page: it goes through the wrapping path again.
inline constexpr unsigned Continued = 8192;

// Qt's alignment for the flags (top and left unless they say otherwise).
inline int qtAlignment(unsigned flags) {
    int horizontal = Qt::AlignLeft;
    if (flags & Center) horizontal = Qt::AlignHCenter;
    else if (flags & Right) horizontal = Qt::AlignRight;
    int vertical = Qt::AlignTop;
    if (flags & VCenter) vertical = Qt::AlignVCenter;
    else if (flags & Bottom) vertical = Qt::AlignBottom;
    return horizontal | vertical;
}
}  // namespace PrintDraw
