#pragma once
// The daily file of the observed breakpoint import: one table row per line
// that yields a date part, values checked and converted as they are read.

#include <optional>
#include <string>
#include <string_view>

#include "engine/inputs/ObservedBreakDay.h"
#include "engine/inputs/ObservedBreakSettings.h"

namespace observed_break {

// Lines longer than this are cut.
inline constexpr std::size_t kDailyLineLimit = 2046;

struct DailyLineResult {
    bool hasDatePart = false;
    bool windClassRead = false;  // the wind unit is then m/s
};

// Fills the row's date, temperatures and the included values from one line.
DailyLineResult parseDailyLine(std::string_view line, const ObservedBreakSettings& settings, ObservedDay& row);

struct DailyLoad {
    ObservedDayTable days;
    bool windClassRead = false;
};
// Nothing when the file cannot be opened.
std::optional<DailyLoad> loadDailyFile(const std::string& path, const ObservedBreakSettings& settings);

}  // namespace observed_break
