/*
 * Works out month lengths and the 42 cells of a calendar page by counting days from the start of
 * rotation year 1. page places the days from the column firstColumn gives, and cellOf searches a
 * finished page for a day. The functions keep no state, and a month outside 1 to 12 is taken as
 * the nearest valid one.
 */
#include "desktop/management/rotation/MonthCalendar.h"

namespace {
constexpr std::array<int, 12> kBefore{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr std::array<int, 12> kLeapBefore{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
constexpr std::array<int, 12> kLength{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
bool leap(int year) { return year % 4 == 0; }
std::size_t monthIndex(int month) { return static_cast<std::size_t>(month < 1 ? 0 : month > 12 ? 11 : month - 1); }
}  // namespace

int MonthCalendar::monthLength(int month, int year) {
    const int length = kLength[monthIndex(month)];
    return length == 28 && leap(year) ? 29 : length;
}

int MonthCalendar::firstColumn(int month, int year) {
    long n = 1;
    // For January of year 2, n is 1 + 365 = 366, the remainder by 7 is 2 and the column is 3.
    for (int k = 1; k < year; ++k) n += leap(k) ? 366 : 365;
    n += leap(year) ? kLeapBefore[monthIndex(month)] : kBefore[monthIndex(month)];
    return static_cast<int>(n % 7) + 1;
}

MonthCalendar::Page MonthCalendar::page(int month, int year) {
    Page p{};
    const int first = firstColumn(month, year);
    int row = 0, column = first;
    auto advance = [&] {
        if (++column > 6) {
            column = 0;
            ++row;
        }
    };
    // Column 7 lies past the row, so day 1 moves to the second row and the top row shows only the
    // month before.
    if (column > 6) {
        column = 0;
        row = 1;
    }
    const int length = monthLength(month, year);
    for (int d = 1; d <= length && row < 6; ++d, advance()) p[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = {d, true};
    for (int d = 1; row < 6; ++d, advance()) p[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = {d, false};
    const int previous = month == 1 ? 31 : monthLength(month - 1, year);
    for (int c = first - 1, d = previous; c >= 0; --c, --d) p[0][static_cast<std::size_t>(c)] = {d, false};
    return p;
}

std::array<int, 2> MonthCalendar::cellOf(int month, int year, int day) {
    const Page p = page(month, year);
    // Grey cells repeat day numbers, hence the inMonth test. A day the month lacks gives row 0,
    // the heading row of the grid.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            if (p[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].inMonth &&
                p[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].day == day)
                return {r + 1, c};
    return {0, 0};
}
