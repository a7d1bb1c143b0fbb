#pragma once
// Readers of observed daily weather in the four layouts the importer knows: a
// delimited text with columns chosen by the user (or named by a header line),
// GDS files, the US-station layout of one year of one element a line, and
// GHCN-Daily files of one month of one element a line. Every reader sizes its
// records from what it read; records without a valid calendar date are left
// out and their lines listed. A file that cannot be opened gives no records.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/inputs/ObservedWeather.h"

namespace observed_weather {

// The choices of the custom layout's controls.
struct CustomLayout {
    bool spacesOrTabs = true;
    bool semicolon = false;
    bool bar = false;
    bool slash = false;
    bool comma = false;
    PrecipUnit precipUnit = PrecipUnit::Inches;
    TempUnit tmaxUnit = TempUnit::F;
    TempUnit tminUnit = TempUnit::F;
    // Columns from 1: the default layout is month, day, year, precipitation, Tmax, Tmin.
    int precipColumn = 4;
    int tmaxColumn = 5;
    int tminColumn = 6;
    int yearColumn = 3;
    int monthColumn = 1;
    int dayColumn = 2;
    int missingValue = 9999;
    static constexpr int kColumnChoices = 25;
};

// Takes delimiters and columns from a header line naming "PRCP", "TMAX", "TMIN",
// "YEAR", "MONTH", "DAY" or "DATE" (one column of eight-digit dates); the
// missing data value becomes 99999.
void readHeaderLine(std::string_view line, CustomLayout& layout);

WeatherData readCustom(const std::filesystem::path& path, const CustomLayout& layout);
WeatherData readGds(const std::filesystem::path& path);
WeatherData readUsStation(const std::filesystem::path& path);
WeatherData readGhcn(const std::filesystem::path& path);

// The layout a file's name and first lines call for: ".dly" GHCN, ".gds" GDS, a
// first line naming all of PRCP, TMAX and TMIN a custom file with a header, three
// lines each naming one of them the US-station layout; else none.
enum class Detected { Ghcn, Gds, CustomWithHeader, UsStation, None };
struct Detection {
    Detected kind = Detected::None;
    std::string firstLine;
};
Detection detectLayout(const std::filesystem::path& path);

}  // namespace observed_weather
