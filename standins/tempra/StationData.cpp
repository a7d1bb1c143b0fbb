#include "StationData.h"

#include <cstdio>
#include <fstream>

namespace tempra {

namespace {

// Line ends count as blanks, so the twelve values need not share a line. On failure the values
// read so far stay in the array.
bool readMonthly(std::ifstream& in, Monthly& values) {
    for (double& v : values)
        if (!(in >> v)) return false;
    return true;
}

std::string afterColon(const std::string& line) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) return {};
    std::string name = line.substr(colon + 1);
    // For a name of blanks only the search gives npos, and the erase then empties the string.
    name.erase(0, name.find_first_not_of(" \t"));
    while (!name.empty() && (name.back() == '\r' || name.back() == ' ' || name.back() == '\t')) name.pop_back();
    return name;
}

}  // namespace

std::optional<StationData> readStationData(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "no station data file " + path;
        return std::nullopt;
    }
    StationData s;
    std::string line1, line2, line3;
    std::getline(in, line1);
    std::getline(in, line2);
    std::getline(in, line3);
    s.name = afterColon(line1);
    if (s.name.empty()) {
        error = "line 1 of " + path + " names no station";
        return std::nullopt;
    }
    char word[64] = {};
    // All seven fields must convert. The width 63 leaves room in word for the closing zero.
    if (std::sscanf(line3.c_str(), "%63s %lf %lf %lf %d %d %d", word, &s.latitude, &s.longitude, &s.elevation,
                    &s.observedYears, &s.number, &s.simulatedYears) != 7) {
        error = "line 3 of " + path + " is not a location line";
        return std::nullopt;
    }
    s.word = word;
    if (!readMonthly(in, s.maxTemperature) || !readMonthly(in, s.minTemperature) || !readMonthly(in, s.radiation) ||
        !readMonthly(in, s.precipitation)) {
        error = "the monthly rows of " + path + " are incomplete";
        return std::nullopt;
    }
    return s;
}

}  // namespace tempra
