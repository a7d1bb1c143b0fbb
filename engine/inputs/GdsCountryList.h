#pragma once
// The climate generator's list of countries, "allcountries.txt": one country a
// line, read from its end: a number (at most three characters), a three-letter
// code, a two-letter code, and the name before them.

#include <filesystem>
#include <string>
#include <vector>

namespace gds_countries {

struct Country {
    std::string name;
    int number = 0;
};

inline constexpr std::size_t kListLimit = 255;

// The countries in file order (at most 255; further lines are not listed). Lines
// without all four parts are passed over; the first line is passed over when asked.
std::vector<Country> readCountries(const std::filesystem::path& path, bool skipFirstLine);
// One line; nothing when it lacks a part.
bool parseCountryLine(std::string_view line, Country& country);

}  // namespace gds_countries
