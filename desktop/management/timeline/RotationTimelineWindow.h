#pragma once
// The window of whole months the rotation timeline shows, and how the move and
// zoom buttons change it. Day numbers count 365-day years: year y, day of
// year d is (y - 1) * 365 + d.

#include <array>

struct RotationTimelineWindow {
    static constexpr int kDaysPerYear = 365;
    // Days at the end of each month (none before January) and month lengths.
    static constexpr std::array<int, 12> kDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    static constexpr std::array<int, 12> kMonthLength{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    int monthsShown = 6;
    int firstMonth = 0;  // 0 = January
    int firstYear = 1;
    int firstDay = 1;
    int lastYear = 1;
    int lastDay = 182;

    // ">" and "<": a month on or back (nothing before January of year 1).
    void nextMonth();
    void previousMonth();
    // ">>" and "<<": a year on or back (back only from day 366 on).
    void nextYear();
    void previousYear();
    // "Zoom In" halves the months shown (down to 1), "Zoom Out" doubles them while below 96.
    void zoomIn();
    void zoomOut();

    static int dayNumber(int year, int dayOfYear) { return (year - 1) * kDaysPerYear + dayOfYear; }

private:
    // lastDay from firstDay and the months shown from firstMonth on.
    void updateLastDay();
};
