#pragma once
// The event file of the observed breakpoint import: each readable line becomes
// a rain record of the table row with its date.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inputs/ObservedBreakDay.h"
#include "engine/inputs/ObservedBreakSettings.h"

namespace observed_break {

// Longer lines are cut.
inline constexpr std::size_t kEventLineLimit = 253;

struct EventDate {
    int month = 0, day = 0, year = 0;
};

// Nothing when a part is not a whole number or the year lies outside 0 to 9999.
std::optional<EventDate> readEventDate(std::string_view line, const ObservedBreakSettings& s);
// The amount in mm; nothing unless it lies above -100 and below 9000 in the file's unit.
std::optional<float> readEventAmount(std::string_view line, const ObservedBreakSettings& s);

// One day back; false (nothing changed) only for January 1 of the first year.
bool dayBefore(EventDate& date, int firstYear);

// Adds the record to every row of its date. A row holding kMaxRecords takes no
// more; true when that happened.
bool addRainRecord(ObservedDayTable& days, const EventDate& date, const RainRecord& record);

// Reads the event file into the table; false when it cannot be opened. The first
// row that refuses a record is reported once ("Too many breakpoint events").
// The numbers of the lines after the first (its header) that are not blank and
// give no event go into leftOut, when given, for the caller to tell.
bool loadEventFile(const std::string& path, const ObservedBreakSettings& s, ObservedDayTable& days,
                   std::vector<int>* leftOut = nullptr);

}  // namespace observed_break
