#pragma once
// Lists of climate files offer only climates: a folder when a climate lies in
// it or below (the climate folders also hold the generators' programs, their
// help and their station files), never the generator's scratch "tmpout.cli"
// nor its copy "tmpout2.cli".
// Lists of other kinds show every folder.

#include <filesystem>
#include <string_view>

namespace climate_listing {

// True for the climate files' mask ("*.cli", any letter case).
bool isClimateMask(std::string_view mask);
// The generator's scratch climates, by a file's name part and extension ("tmpout" or "tmpout2", ".cli").
bool isScratchClimate(std::string_view namePart, std::string_view extension);
// True when a climate other than the scratch one lies in the folder or below it;
// hidden entries are left out as the lists leave them out.
bool holdsClimate(const std::filesystem::path& folder);

}  // namespace climate_listing
