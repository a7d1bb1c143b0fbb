/*
 * Turns a day's clock times and cumulative depths into per-interval and per-minute figures. The
 * constructor derives minutes_ from the times once, and the interval methods pair entry k with k +
 * 1, so fewer than two breakpoints give no intervals.
 */
#include "engine/inputs/BreakpointClimateDay.h"

#include <algorithm>
#include <cmath>

namespace {

// Whole minutes of a time in minutes, kept within a range an int can hold
// (times come from a file and may be anything).
int wholeMinute(float minutes) {
    constexpr float kFar = 1.0e7f;
    // Written as negated comparisons so that NaN is caught here too; casting NaN or an
    // out-of-range float to int is undefined.
    if (!(minutes > -kFar)) return -static_cast<int>(kFar);
    if (!(minutes < kFar)) return static_cast<int>(kFar);
    return static_cast<int>(minutes);
}

}  // namespace

breakpointDay::breakpointDay(std::vector<float> times, std::vector<float> depths)
    : times_(std::move(times)), depths_(std::move(depths)) {
    minutes_.reserve(times_.size());
    for (float t : times_) minutes_.push_back(t * 60);
}

float breakpointDay::intervalRate(std::size_t k) const {
    const float hours = (minutes_[k + 1] - minutes_[k]) / 60;
    const float rate = (depths_[k + 1] - depths_[k]) / hours;
    // Two equal times divide by zero, and the infinity or NaN becomes 0. Normally, 2 mm in 30
    // minutes gives 4 mm/h.
    return std::isfinite(rate) ? rate : 0.0f;
}

void breakpointDay::minuteRates(MinuteValues& rates) const {
    rates.fill(0.0f);
    for (std::size_t k = 0; k + 1 < minutes_.size(); ++k) {
        const float rate = intervalRate(k);
        const int from = std::max(0, wholeMinute(minutes_[k]));
        // Clamped to the array: a breakpoint at 24.00 is minute 1440, one past the last slot.
        const int to = std::min(kMinutesPerDay - 1, wholeMinute(minutes_[k + 1]));
        for (int m = from; m <= to; ++m) rates[static_cast<std::size_t>(m)] = rate;
    }
}

std::vector<breakpointDay::ClockTimes> breakpointDay::intervalClockTimes() const {
    std::vector<ClockTimes> out;
    for (std::size_t k = 0; k + 1 < minutes_.size(); ++k) {
        const int a = wholeMinute(minutes_[k]);
        const int b = wholeMinute(minutes_[k + 1]);
        // 2.75 hours is minute 165, split into 2 and 45.
        out.push_back({a / 60, a % 60, b / 60, b % 60});
    }
    return out;
}

std::vector<float> breakpointDay::intervalAmounts() const {
    std::vector<float> out;
    for (std::size_t k = 0; k + 1 < depths_.size(); ++k) out.push_back(depths_[k + 1] - depths_[k]);
    return out;
}

std::vector<float> breakpointDay::intervalRates() const {
    std::vector<float> out;
    for (std::size_t k = 0; k + 1 < minutes_.size(); ++k) out.push_back(intervalRate(k));
    return out;
}
