#pragma once
// Completing the daily values a daily file lacks from a PLUVEX run over the
// table's years: the generator's answers and the reading of its output.

#include <string>

#include "engine/inputs/ObservedBreakDay.h"
#include "engine/inputs/ObservedBreakSettings.h"

namespace breakpoint_writer {

// The answers of version 4.3 for a continuous climate of the table's years into "tmpout.cli".
std::string generatorAnswers(const ObservedDayTable& days);

// Fills, row by row, the quantities not included from the generated file's day
// lines whose day and month equal the row's; false when the file is missing.
bool readGeneratedFill(const std::string& generatedPath, const observed_break::ObservedBreakSettings& s,
                       ObservedDayTable& days);

}  // namespace breakpoint_writer
