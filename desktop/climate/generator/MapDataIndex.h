#pragma once
// The station picker's map index "mapdata.idx" of the installation: one line a
// map, its country code the first two letters before a blank or a tab.

#include <string>
#include <string_view>

namespace map_index {

// True when a line of the index names the country code (letter case ignored);
// false for a missing index.
bool listsCountry(const std::string& indexPath, std::string_view code);

}  // namespace map_index
