/*
 * Reads the generator's daily file into lines of numbers and supplies the text and colour of each
 * grid cell. readDailyData() keeps a line even when it cannot be parsed, with its values marked
 * missing. The text functions and rowCells() then work from those numbers without going back to
 * the file, and share the limits below.
 */
#include "desktop/climate/importer/ClimateDailyData.h"

#include <cstdio>

#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace climate_daily {

namespace {

// The two limits leave a range between them: -150 is coloured invalid, yet it is not missing, so
// it still gets a text.
constexpr float kMissingAtOrBelow = -998.0f;
constexpr float kValidAbove = -100.0f;

bool isMissing(float v) { return v <= kMissingAtOrBelow; }

Cell validity(float v) { return v > kValidAbove ? Cell::Valid : Cell::Invalid; }

}  // namespace

DailyData readDailyData(const std::filesystem::path& path) {
    DailyData data;
    trov::LineReader in(path);
    if (!in.isOpen()) return data;
    for (std::string text; in.next(text);) {
        DailyLine line;
        if (std::sscanf(text.c_str(), "%d %d %d %f %f %f", &line.first, &line.second, &line.year, &line.precip,
                        &line.tmax, &line.tmin) != 6)
            line.precip = line.tmax = line.tmin = kMissing;
        line.estimated = text.find('*') != std::string::npos;
        if (isMissing(line.precip) || isMissing(line.tmax) || isMissing(line.tmin)) data.missing = true;
        data.lines.push_back(line);
    }
    return data;
}

std::string dateText(const DailyLine& line) {
    // 95 is shown as 1995, while 30 and below stay as written: 5 becomes "0005".
    const int year = line.year > 30 && line.year < 1900 ? line.year + 1900 : line.year;
    return trov::strprintf("%02d-%02d-%04d", line.first, line.second, year);
}

std::string precipText(float hundredthsInch) {
    if (isMissing(hundredthsInch)) return {};
    // A hundredth of an inch is 0.254 mm, so 100 gives "25.4".
    return trov::strprintf("%.1f", static_cast<double>(hundredthsInch) * 0.254);
}

std::string temperatureText(float fahrenheit) {
    if (isMissing(fahrenheit)) return {};
    return trov::strprintf("%.1f", (static_cast<double>(fahrenheit) - 32.0) * 0.5555556);
}

RowCells rowCells(const DailyLine& line) {
    if (line.estimated) return {Cell::Invalid, Cell::Invalid, Cell::Plain};
    return {validity(line.precip), validity(line.tmax), validity(line.tmin)};
}

}  // namespace climate_daily
