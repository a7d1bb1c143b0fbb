#pragma once
// The month page of the operation date picker. Rotation years count from 1;
// every year divisible by 4 has a 29 February. The page is 6 rows of 7 days
// with the days of the neighbouring months in grey.

#include <array>

class MonthCalendar {
public:
    struct Cell {
        int day = 0;
        bool inMonth = false;
    };
    using Page = std::array<std::array<Cell, 7>, 6>;  // rows 1 to 6 of the grid

    static int monthLength(int month, int year);
    // The column (1 to 7) the rule gives the month's first day.
    static int firstColumn(int month, int year);
    static Page page(int month, int year);
    // The grid row (1 to 6) and column of a day of the month.
    static std::array<int, 2> cellOf(int month, int year, int day);
};
