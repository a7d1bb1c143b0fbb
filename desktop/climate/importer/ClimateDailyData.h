#pragma once
// The observed daily data that the weather data importer left for the climate
// generator ("type6data.txt": two date fields, year, precipitation in
// hundredths of an inch, maximum and minimum temperature in degrees F), read
// for the daily data page with the texts and colours of its grid.

#include <filesystem>
#include <string>
#include <vector>

namespace climate_daily {

inline constexpr float kMissing = -999.0f;

struct DailyLine {
    int first = 0, second = 0, year = 0;  // the two date fields and the year as written
    float precip = kMissing, tmax = kMissing, tmin = kMissing;
    bool estimated = false;  // the line holds "*"
};

struct DailyData {
    std::vector<DailyLine> lines;
    bool missing = false;  // some value is -998 or less
};

// Nothing read when the file cannot be opened.
DailyData readDailyData(const std::filesystem::path& path);

// "%02d-%02d-%04d", a year from 31 to 1899 shown plus 1900.
std::string dateText(const DailyLine& line);
// Millimetres and degrees C, "%.1f"; empty for a missing value.
std::string precipText(float hundredthsInch);
std::string temperatureText(float fahrenheit);

enum class Cell { Plain, Valid, Invalid };  // the grid's default, yellow, red
struct RowCells {
    Cell precip = Cell::Plain, tmax = Cell::Plain, tmin = Cell::Plain;
};
RowCells rowCells(const DailyLine& line);

}  // namespace climate_daily
