#pragma once
// One day of a breakpoint climate file: clock times (hours after midnight) and
// cumulative depths (mm), as read.

#include <array>
#include <vector>

class breakpointDay {
public:
    static constexpr int kMinutesPerDay = 1440;
    using MinuteValues = std::array<float, kMinutesPerDay>;

    struct ClockTimes {
        int startHour, startMinute, endHour, endMinute;
    };

    breakpointDay(std::vector<float> times, std::vector<float> depths);

    int count() const { return static_cast<int>(times_.size()); }
    float time(int k) const { return times_[static_cast<std::size_t>(k)]; }
    float depth(int k) const { return depths_[static_cast<std::size_t>(k)]; }
    // The last cumulative depth of the day.
    float total() const { return depths_.empty() ? 0.0f : depths_.back(); }
    float firstMinute() const { return minutes_.empty() ? 0.0f : minutes_.front(); }
    float lastMinute() const { return minutes_.empty() ? 0.0f : minutes_.back(); }

    // The rate (mm/h) of the interval covering each minute; 0 elsewhere. A later
    // interval takes the minute it shares with the one before.
    void minuteRates(MinuteValues& rates) const;
    // Per interval (breakpoints less one): start and end as whole hours and minutes.
    std::vector<ClockTimes> intervalClockTimes() const;
    // Per interval: the depth added.
    std::vector<float> intervalAmounts() const;
    // Per interval: the depth added per hour; 0 for an interval without length.
    std::vector<float> intervalRates() const;

private:
    float intervalRate(std::size_t k) const;

    std::vector<float> times_;
    std::vector<float> depths_;
    std::vector<float> minutes_;
};
