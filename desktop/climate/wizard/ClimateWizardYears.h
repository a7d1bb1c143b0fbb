#pragma once
// The years of a climate file made from observed daily weather: the climate
// generator's daily input ("type6data.txt") tells how many years it covers, and
// line 5 of the generated file is made to say so.

#include <filesystem>
#include <optional>

namespace climate_wizard_years {

// Last year - first year + 1 from the third numbers of the first and last
// lines; lines / 365 (at least 1) when those do not give a sensible span.
// None when the file cannot be read.
std::optional<int> observedYears(const std::filesystem::path& dailyInput);
// Line 5 keeps its first five fields and ends with the years in "%16d";
// "tmpout2.cli" beside it keeps the file as it was. False when nothing changed.
bool patchYears(const std::filesystem::path& climateFile, int years);

}  // namespace climate_wizard_years
