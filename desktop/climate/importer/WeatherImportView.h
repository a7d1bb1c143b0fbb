#pragma once
// What the weather data importer shows of its records: the list's headings and
// row texts, the chart labels, and the daily values of the charts with missing
// values filled the way the page's choices say.

#include <array>
#include <string>
#include <vector>

#include "engine/inputs/ObservedWeatherOutputs.h"

namespace weather_import_view {

// "Max Temp (C)", "Min Temp (C)", "Precip (mm)" and the like, by layout and units.
std::array<std::string, 3> valueHeadings(const observed_weather::WeatherData& data);
// Date "%02d-%02d-%04d", Tmax and Tmin "%.1f", precipitation "%.2f".
std::array<std::string, 4> rowTexts(const observed_weather::DailyRecord& record);

std::string precipitationLabel(const observed_weather::WeatherData& data);
std::string temperatureUnit(bool celsius);

// The chart series: record index against value.
struct Series {
    std::vector<float> x, y;
};
// Missing precipitation as 0 when assumed zero, else -999.
Series precipitationSeries(const observed_weather::WeatherData& data, bool assumeZero);
// Missing temperatures from the month's means (converted for Celsius data) when
// filling, else -999; a Tmin above its Tmax repaired as in the daily input.
std::array<Series, 2> temperatureSeries(const observed_weather::WeatherData& data, bool fill,
                                        const observed_weather::MonthlyMeans& means);

}  // namespace weather_import_view
