/*
 * Derives the names of a map's two companion files from the picture's file name and reads both.
 * The readers share no state and can be called in any order. They differ in strictness:
 * readExtents gives up when its last line is bad, while readStations leaves out a bad line and
 * goes on with the next.
 */
#include "desktop/climate/intlmap/IntlMapData.h"

#include <algorithm>
#include <filesystem>

#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"

namespace fs = std::filesystem;

namespace intl_map {

namespace {

constexpr std::size_t kLineLimit = 1023;
constexpr int kExtentLines = 4;

std::string withoutQuotes(std::string_view field) {
    std::string out;
    for (const char c : field)
        if (c != '"') out += c;
    return out;
}

std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string namePart(std::string_view mapFile) {
    const fs::path path{std::string(mapFile)};
    return (path.parent_path() / path.stem()).string();
}

// Cuts four characters, the length of "_map", without looking at them; a stem of four or fewer
// gives an empty name.
std::string countryOf(std::string_view mapFile) {
    const std::string stem = fs::path(std::string(mapFile)).stem().string();
    return stem.size() > 4 ? stem.substr(0, stem.size() - 4) : std::string();
}

std::string extentsFileName(std::string_view mapFile) { return namePart(mapFile) + "_ext.txt"; }
std::string stationsFileName(std::string_view mapFile) { return namePart(mapFile) + "_stations.txt"; }

// For 30 15 36 this gives 30 + (15 * 60 + 36) / 3600 = 30.26.
float angleOf(int degrees, int minutes, float seconds) {
    return static_cast<float>(degrees) + (static_cast<float>(minutes) * 60.0f + seconds) / 3600.0f;
}

std::optional<IntlMapExtents> readExtents(const std::string& path) {
    trov::LineReader in(path);
    if (!in.isOpen()) return std::nullopt;
    IntlMapExtents e;
    // The order of these pointers is the order of the lines in the file.
    float* values[kExtentLines] = {&e.north, &e.west, &e.south, &e.east};
    std::string line;
    for (int i = 0; i < kExtentLines; ++i) {
        int degrees = 0, minutes = 0;
        float seconds = 0;
        const bool read = in.next(line);
        const int got = read ? scanFormat(line, "%d %d %f", {&degrees, &minutes, &seconds}) : 0;
        // Only the last line must give three values. As lines are read in order, a file with fewer
        // than four fails here too.
        if (i == kExtentLines - 1 && got != 3) return std::nullopt;
        *values[i] = angleOf(degrees, minutes, seconds);
    }
    return e;
}

std::optional<IntlMapStation> readStationLine(std::string_view line) {
    line = line.substr(0, std::min(line.size(), kLineLimit));
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::vector<std::string> fields;
    // An empty field between commas is kept, but a trailing comma adds none: "a,b,c,d," has four
    // fields and is refused. Quotes do not shield a comma.
    for (std::size_t at = 0; at < line.size();) {
        const auto comma = std::min(line.find(',', at), line.size());
        fields.push_back(withoutQuotes(line.substr(at, comma - at)));
        at = comma + 1;
    }
    if (fields.size() != 5) return std::nullopt;
    IntlMapStation s;
    // A number that cannot be read becomes 0 and the station is kept.
    s.latitude = scanFloat(fields[1]).value_or(0.0f);
    s.longitude = scanFloat(fields[2]).value_or(0.0f);
    s.elevation = scanInt(fields[3]).value_or(0);
    s.name = trimmed(fields[4]);
    return s;
}

std::vector<IntlMapStation> readStations(const std::string& path) {
    std::vector<IntlMapStation> stations;
    trov::LineReader in(path);
    std::string line;
    // The cap is tested first, so a full list reads no further line.
    while (stations.size() < kMaxStations && in.next(line))
        if (auto s = readStationLine(line)) stations.push_back(std::move(*s));
    return stations;
}

std::vector<std::string> mapFiles(const std::string& folder) {
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        if (names.size() >= kMaxMaps) break;
        const std::string name = item.path().filename().string();
        if (item.is_regular_file(ec) && trov::matchesMask(name, kMapMask)) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace intl_map
