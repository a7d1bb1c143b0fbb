/*
 * Turns single lines of the map and station files into checked structs, without opening a file or
 * keeping state between calls. The sscanf parsers work on a length-limited std::string copy,
 * because a string_view need not end in a null. Index and outline lines report failure as an empty
 * optional, a county header through its whole flag, and a station line through an enum.
 */
#include "stapick/MapDataFormats.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace stapick {

namespace {

std::string bounded(std::string_view line, size_t limit) { return std::string(line.substr(0, limit)); }

}  // namespace

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// "NY,36,120,4500" gives NY, 36, 120 and 4500. A code longer than two characters fails, because
// the scan expects a comma right after the second one.
std::optional<IndexEntry> parseIndexLine(std::string_view line) {
    const std::string text = bounded(line, 299);
    char code[3] = {}, key[3] = {};
    long outline = 0, county = 0;
    if (std::sscanf(text.c_str(), "%2[^,\r\n],%2[^,\r\n],%ld,%ld", code, key, &outline, &county) != 4) return std::nullopt;
    if (outline < 0 || county < 0) return std::nullopt;
    return IndexEntry{code, key, outline, county};
}

std::optional<OutlineHeader> parseOutlineHeader(std::string_view line) {
    const std::string text = bounded(line, 299);
    char code[3] = {}, other[3] = {};
    long count = 0;
    // For an empty second code, %2s swallows the closing quote and the comma and the scan stops at
    // two fields, hence the second pattern below.
    if (std::sscanf(text.c_str(), "\"%2s\",\"%2s\",%ld", code, other, &count) != 3) {
        // A header's second code may be shorter than two characters ("\"XX\",\"\",n").
        if (std::sscanf(text.c_str(), "\"%2[^\"]\",\"\",%ld", code, &count) != 2) return std::nullopt;
    }
    return OutlineHeader{code, std::labs(count)};
}

// A comma inside the name ends it: "36001","Albany, NY",57 gives the name Albany and the count 57.
CountyHeader splitCountyHeader(std::string_view line) {
    CountyHeader h;
    std::string digits;
    int field = 0;
    bool quoted = false;
    bool closed[2] = {false, false};
    for (const char c : line) {
        if (c == '\n') break;
        // Handling the count first also keeps field at 0 or 1 below, where it indexes closed.
        if (field >= 2) {
            // The nine-digit limit keeps the value within a 32-bit long for atol.
            if (std::isdigit(static_cast<unsigned char>(c)) && digits.size() < kCountDigitsLimit) digits += c;
            continue;
        }
        if (c == '"') {
            if (quoted) closed[field] = true;
            quoted = !quoted;
        } else if (c == ',') {
            ++field;
        } else if (quoted && !closed[field]) {
            std::string& target = field == 0 ? h.key : h.name;
            if (target.size() < (field == 0 ? kCountyKeyLimit : kCountyNameLimit)) target += c;
        }
    }
    h.pointCount = digits.empty() ? 0 : std::atol(digits.c_str());
    h.whole = line.starts_with('"') && closed[0] && field >= 2 && !digits.empty();
    return h;
}

bool isOnEarth(float longitude, float latitude) {
    return longitude >= -180.0f && longitude <= 180.0f && latitude >= -90.0f && latitude <= 90.0f;
}

// Writes out on Ok and leaves it untouched otherwise.
StationParse parseStationLine(std::string_view line, StationLine& out) {
    const std::string text(line.substr(0, 298));
    StationLine s;
    int used = 0;
    // The blank before %n skips the space after the number, so used is where the text begins. %n
    // does not count towards the 3.
    if (std::sscanf(text.c_str(), "%f %f %d %n", &s.latitude, &s.longitude, &s.number, &used) != 3 || used <= 0)
        return StationParse::NotAStation;
    if (!isOnEarth(s.longitude, s.latitude)) return StationParse::NotAStation;
    std::string_view rest = std::string_view(text).substr(static_cast<size_t>(used));
    rest = rest.substr(0, rest.find_first_of("'\r\n"));
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
    if (rest.empty()) return StationParse::NotAStation;
    if (rest.size() > kStationTextLimit) return StationParse::TextTooLong;
    s.text = std::string(rest);
    out = std::move(s);
    return StationParse::Ok;
}

}  // namespace stapick
