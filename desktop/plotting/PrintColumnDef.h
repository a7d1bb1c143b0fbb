#pragma once
// One column of a printed table: its heading, its share of the print area's
// width and where it lies, and the rest of a wrapped cell that goes on to the
// next page.

#include <QString>

#include "desktop/plotting/PrintGeometry.h"

struct tagPrintColumnDef {
    // Flag bits.
    static constexpr unsigned StopShort = 1;   // text stops 1.5 % of the width short of the right edge
    static constexpr unsigned AlwaysWrap = 2;  // cell text always goes through the wrapping path
    static constexpr unsigned TakeRest = 8;    // the width is what the columns before it leave over

    QString heading;
    QString pendingText;
    double widthFraction = 0.0;  // 0.12 for 12 % of the print area's width
    int width = 0;
    int x = 0;
    unsigned flags = 0;

    // The column's cell in a row at top, narrowed for StopShort.
    PrintRect cell(int top, int height) const {
        PrintRect r{x, top, x + width, top + height};
        if (flags & StopShort) r.right -= static_cast<int>(width * 0.015);
        return r;
    }
};
