#pragma once
// The text parts of the picker's data files: index lines, outline and county
// record headers, station lines. Each parser gives nothing for a line that does
// not hold its fields.

#include <optional>
#include <string>
#include <string_view>

namespace stapick {

// State codes compared as the index and the toolbar compare them.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// "XX,KK,<outline offset>,<county offset>" of "mapdata.idx".
struct IndexEntry {
    std::string stateCode;
    std::string countyKey;
    long outlineOffset = 0;
    long countyOffset = 0;
};
std::optional<IndexEntry> parseIndexLine(std::string_view line);

// "\"XX\",\"YY\",<count>" of "states.bin"; the count's sign is dropped.
struct OutlineHeader {
    std::string stateCode;
    long pointCount = 0;
};
std::optional<OutlineHeader> parseOutlineHeader(std::string_view line);

// "\"KK\",\"<name>\",<count>" of "counties_n.bin", split character by
// character: quotes open and close a field's text, commas move to the next
// field (inside quotes too), the count keeps its decimal digits only.
// Whole: a quoted key, three fields and a count with at least one digit.
struct CountyHeader {
    std::string key;
    std::string name;
    long pointCount = 0;
    bool whole = false;
};
constexpr size_t kCountyKeyLimit = 9, kCountyNameLimit = 49, kCountDigitsLimit = 9;
CountyHeader splitCountyHeader(std::string_view line);

// Degrees a map point or a station may lie at: longitude -180 to 180, latitude
// -90 to 90 (not a number is neither). Others would leave the map units' range.
bool isOnEarth(float longitude, float latitude);

// "<latitude> <longitude> <number> <text>" of the station list; the text runs
// to the line end or the first apostrophe, trailing blanks removed. A station
// off the earth is not a station.
struct StationLine {
    float latitude = 0;
    float longitude = 0;
    int number = 0;
    std::string text;
};
constexpr size_t kStationTextLimit = 100;
enum class StationParse { Ok, NotAStation, TextTooLong };
StationParse parseStationLine(std::string_view line, StationLine& out);

}  // namespace stapick
