/*
 * Moves and zooms a window of whole months in a calendar without leap years. Month moves and zooms
 * set the start or the length and then have the last day recomputed; year moves shift both ends by
 * 365 days, which keeps the length.
 */
#include "desktop/management/timeline/RotationTimelineWindow.h"

#include <cstddef>

void RotationTimelineWindow::nextMonth() {
    if (firstMonth + 1 < 12) {
        firstDay = dayNumber(firstYear, kDaysBeforeMonth[static_cast<std::size_t>(firstMonth) + 1]);
        ++firstMonth;
    } else {
        // December rolls over into January of the next year.
        firstMonth = 0;
        ++firstYear;
        firstDay = dayNumber(firstYear, 1);
    }
    updateLastDay();
}

void RotationTimelineWindow::previousMonth() {
    if (firstMonth == 0) {
        if (firstYear <= 1) return;
        --firstYear;
        firstMonth = 11;
        firstDay = dayNumber(firstYear, kDaysBeforeMonth[11]);
    } else {
        --firstMonth;
        firstDay = dayNumber(firstYear, kDaysBeforeMonth[static_cast<std::size_t>(firstMonth)]);
    }
    updateLastDay();
}

void RotationTimelineWindow::nextYear() {
    firstDay += kDaysPerYear;
    lastDay += kDaysPerYear;
    ++firstYear;
    ++lastYear;
}

void RotationTimelineWindow::previousYear() {
    if (firstDay < kDaysPerYear + 1) return;
    firstDay -= kDaysPerYear;
    lastDay -= kDaysPerYear;
    --firstYear;
    --lastYear;
}

void RotationTimelineWindow::zoomIn() {
    // Halving drops the fraction: 6, 3, 1. Doubling from 1 then gives 2, 4, 8 and so on, not 3 and
    // 6 again.
    if (monthsShown != 1) monthsShown /= 2;
    updateLastDay();
}

void RotationTimelineWindow::zoomOut() {
    if (monthsShown < 96) monthsShown *= 2;
    updateLastDay();
}

void RotationTimelineWindow::updateLastDay() {
    int days = 0;
    for (int i = 0; i < monthsShown; ++i) days += kMonthLength[static_cast<std::size_t>((firstMonth + i) % 12)];
    // This is the day after the last month: January to June is 181 days, so a start at 1 ends at
    // 182.
    lastDay = firstDay + days;
}
