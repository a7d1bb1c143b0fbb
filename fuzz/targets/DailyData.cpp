// The observed daily data the weather importer leaves for the climate generator
// ("type6data.txt"), as the daily data page reads it: each line's date, values and cell marks.
#include "desktop/climate/importer/ClimateDailyData.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "type6data.txt", fuzz::World::Folders, [](const std::string& path) {
        const climate_daily::DailyData daily = climate_daily::readDailyData(path);
        for (const climate_daily::DailyLine& line : daily.lines) {
            climate_daily::dateText(line);
            climate_daily::precipText(line.precip);
            climate_daily::temperatureText(line.tmax);
            climate_daily::temperatureText(line.tmin);
            climate_daily::rowCells(line);
        }
    });
    return 0;
}
