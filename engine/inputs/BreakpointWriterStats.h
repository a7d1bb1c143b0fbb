#pragma once
// Monthly means of the day table for the header of a breakpoint climate file.

#include <array>

#include "engine/inputs/ObservedBreakDay.h"

namespace breakpoint_writer {

using Monthly = std::array<float, 12>;

struct MonthlyMeans {
    Monthly tmax{}, tmin{}, solar{}, rainfall{};  // degrees C, langleys, mm per month run
    std::array<int, 12> runs{};                   // sequences of consecutive rows of the month
    std::array<int, 12> validDays{};
};

inline constexpr int kMaxYears = 100;

// Rows of a 101st and later year and rows without a month 1 to 12 are left out;
// a month without valid days or runs has the mean 0.
MonthlyMeans monthlyMeans(const ObservedDayTable& days, bool fahrenheit);

float fahrenheitToCelsius(float f);

}  // namespace breakpoint_writer
