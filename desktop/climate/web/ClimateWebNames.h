#pragma once
// Names of fetched climate files and the check of a point. Names are built from
// list texts (states, counties from the county database), so they are cleaned
// into plain file names that stay in the folder they are written to.

#include <string>
#include <string_view>

// Separators, control characters and ".." become '_'.
std::string cleanClimateFileName(std::string_view name);

// "%s_%s.cli" of the state and county texts ("Iowa_Story.cli"), cleaned.
std::string countyClimateFileName(std::string_view state, std::string_view county);

// "climate_lat_%s_long_%s.cli", each value "%.3f" with its '.' turned into '_'
// (40.5 and -93.25 give climate_lat_40_500_long_-93_250.cli).
std::string pointClimateFileName(double latitude, double longitude);

// Latitude -90 to 90 and longitude -180 to 180, bounds included.
bool isPointInRange(double latitude, double longitude);
