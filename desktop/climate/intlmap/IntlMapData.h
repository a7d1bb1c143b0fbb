#pragma once
// The files of an international station map: the picture "<name>_map.jpg",
// its extents "<name>_map_ext.txt" (four "%d %d %f" lines of degrees,
// minutes and seconds: north, west, south, east) and its stations
// "<name>_map_stations.txt" (comma-separated: ignored, latitude, longitude,
// elevation in metres, name). The country is the name before "_map".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct IntlMapExtents {
    float north = 0, west = 0, south = 0, east = 0;
};

struct IntlMapStation {
    std::string name;
    float latitude = 0;
    float longitude = 0;
    int elevation = 0;
};

namespace intl_map {

inline constexpr std::size_t kMaxStations = 1000;
inline constexpr std::size_t kMaxMaps = 100;
inline constexpr const char* kMapMask = "*_map.jpg";

// "china_map.jpg" -> "china_map" (folders kept).
std::string namePart(std::string_view mapFile);
// "china_map.jpg" -> "china".
std::string countryOf(std::string_view mapFile);
std::string extentsFileName(std::string_view mapFile);
std::string stationsFileName(std::string_view mapFile);

// Degrees, minutes and seconds: the minutes and seconds add whatever the sign.
float angleOf(int degrees, int minutes, float seconds);
// Nothing when the file cannot be opened or its fourth line gives no three values.
std::optional<IntlMapExtents> readExtents(const std::string& path);
// A station of a line with exactly five fields (quotes dropped).
std::optional<IntlMapStation> readStationLine(std::string_view line);
// The stations of the file in order, at most kMaxStations; none when it is missing.
std::vector<IntlMapStation> readStations(const std::string& path);
// The map pictures of the folder (files only), sorted, at most kMaxMaps.
std::vector<std::string> mapFiles(const std::string& folder);

}  // namespace intl_map
