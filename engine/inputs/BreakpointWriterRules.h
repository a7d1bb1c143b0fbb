#pragma once
// How a day's rain records become breakpoints (time of day in hours,
// cumulative depth in mm): the interval form as recorded, the time-stamp form
// record by record or with one uniform rate per storm.

#include <climits>
#include <vector>

#include "engine/inputs/ObservedBreakDay.h"

namespace breakpoint_writer {

// A storm gap that never splits storms ("Infinite").
inline constexpr int kNoStormGap = INT_MAX;

struct StormSettings {
    int stormGap = 180;        // minutes between records that start a new storm
    bool oneRatePerStorm = false;
    int triggerTime = 30;      // minutes a single gauge trigger stands for
    int sampleInterval = 15;   // minutes of a larger record
    float singleTipAmount = 2.55f;  // mm: at most this is one trigger
};

struct Breakpoint {
    float hours = 0;
    float depth = 0;
};
using Breakpoints = std::vector<Breakpoint>;

inline constexpr std::size_t kWorkingLimit = 500;
// A day of the file holds at most this many.
inline constexpr std::size_t kDayLimit = 100;

// Minute m as hours: whole hours plus the minutes as a fraction.
float minuteToHours(int minute);
// Where the measuring interval of a record begins.
int intervalStart(const RainRecord& record, const StormSettings& s);

Breakpoints buildIntervalBreakpoints(const ObservedDay& day);
Breakpoints buildStampBreakpoints(const ObservedDay& day, const StormSettings& s);
Breakpoints buildStormBreakpoints(const ObservedDay& day, const StormSettings& s);

// The day's breakpoints by the rule its records call for, cut to what a day
// holds (over 150 from the time-stamp rules keeps 50, else over 100 keeps 100),
// each cut reported with the day's date.
Breakpoints dayBreakpoints(const ObservedDay& day, const StormSettings& s, int writtenYear);

}  // namespace breakpoint_writer
