#pragma once
// The day table of the observed breakpoint import: one row per dated line of
// the daily file, with the rain records of that date attached. Missing values
// are -999; anything at or below -900 counts as missing.

#include <vector>

inline constexpr float kObservedMissing = -999.0f;
inline bool isObservedMissing(float value) { return value <= -900.0f; }

// One rain record of the event file: minutes after midnight (1440 is the end of
// the day); the end minute is -1 in the time-stamp form.
struct RainRecord {
    int start = 0;
    int end = -1;
    float amount = 0;  // mm
};

struct ObservedDay {
    static constexpr int kMaxRecords = 99;

    int month = -999, day = -999, year = -999;  // as read; years keep their form (98 stays 98)
    float tmin = kObservedMissing, tmax = kObservedMissing;  // in the temperature unit ("F" stays F)
    float dewPoint = 0;                                       // same unit as the temperatures
    float solar = 0;                                          // langleys per day
    float windVelocity = 0;                                   // m/s
    float windDirection = 0;                                  // degrees
    float precipTotal = 0;                                    // mm, the sum of the records
    std::vector<RainRecord> records;                          // at most kMaxRecords, in file order

    int recordCount() const { return static_cast<int>(records.size()); }
    bool hasValidMonth() const { return month >= 1 && month <= 12; }
    // Counted in the monthly statistics.
    bool isValid() const { return precipTotal > -900 && tmin > -900 && tmax > -900; }
};

using ObservedDayTable = std::vector<ObservedDay>;
