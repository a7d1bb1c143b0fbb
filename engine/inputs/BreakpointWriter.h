#pragma once
// Writes the day table of the observed breakpoint import as a breakpoint
// climate file: fifteen header lines with the station and the monthly means,
// then each day line with its breakpoints.

#include <string>

#include "engine/inputs/BreakpointWriterRules.h"
#include "engine/inputs/ObservedBreakDay.h"
#include "engine/inputs/ObservedBreakSettings.h"

namespace breakpoint_writer {

struct StationInfo {
    std::string name, state;
    double latitude = 0;
    float longitude = 0;
    float elevation = 0;
};

struct WriterInput {
    std::string eventPath, dailyPath;  // full paths, for line 1
    StationInfo station;
    StormSettings storm;
    observed_break::TemperatureUnit temperatureUnit = observed_break::TemperatureUnit::F;
    bool withoutWind = false;
    bool dewPointFromDailyFile = false;  // a generated dew point is in degrees C already
};

// Years below 1900 are written with 1900 added.
int writtenYear(int year);

// The whole file; rows without a month 1 to 12 are no days of the file.
std::string breakpointFileText(const ObservedDayTable& days, const WriterInput& input);
// Writes the text safely; false when the file cannot be made.
[[nodiscard]] bool writeBreakpointFile(const std::string& path, const std::string& text);

}  // namespace breakpoint_writer
