#pragma once
// What the breakpoint graphs show of a checked breakpoint climate file: the
// chart titles and series in mm or inches, the day's interval list and the
// day a spin step goes to.

#include <array>
#include <string>
#include <vector>

class breakpointClimate;

namespace break_graphs {

inline constexpr float kInchesPerMm = 0.03937f;

struct Series {
    std::vector<float> x, y;
};

std::string dailyTitle(const breakpointClimate& climate, bool english);
std::string dailyYLabel(bool english);
// x = day number from 1, y = the day totals.
Series dailySeries(const breakpointClimate& climate, bool english);

// After Refresh an English total shows two decimals, after a spin step one.
std::string rateTitle(const breakpointClimate& climate, int dayIndex, bool english, bool afterSpin);
std::string rateYLabel(bool english);
// x = minute 1 to 1440, y = the rate of that minute.
Series rateSeries(const breakpointClimate& climate, int dayIndex, bool english);

using IntervalRow = std::array<std::string, 4>;
std::vector<IntervalRow> intervalRows(const breakpointClimate& climate, int dayIndex, bool english);
IntervalRow listTitles(bool english);

// The day a spin notification goes to: the step is the notification's delta
// reversed, then the nearest day with breakpoints in its direction.
int spinTarget(const breakpointClimate& climate, int dayIndex, int delta);
// The first day with breakpoints, the first day when there is none.
int firstDayWithData(const breakpointClimate& climate);

}  // namespace break_graphs
