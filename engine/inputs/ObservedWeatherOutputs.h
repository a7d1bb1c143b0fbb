#pragma once
// What the importer makes of observed daily weather: the climate generator's
// daily input "type6data.txt", monthly station statistics for a station
// parameter file with the record list "dailypar.txt", and GDS files. Only
// records with a valid calendar date reach these (the readers leave the others
// out), and no statistic is ever written as NaN or infinity.

#include <array>
#include <optional>
#include <string>

#include "engine/inputs/ObservedWeather.h"
#include "engine/inputs/StationPar.h"

namespace observed_weather {

using Monthly = std::array<float, 12>;

// Monthly means of "temp.par" in degrees Fahrenheit, -999 when unknown.
struct MonthlyMeans {
    Monthly tmax;
    Monthly tmin;
    MonthlyMeans() { tmax.fill(kMissing), tmin.fill(kMissing); }
};

// The month's value (month 1 to 12); missing for a record without a month.
inline float monthValue(const Monthly& values, int month) {
    return month >= 1 && month <= 12 ? values[static_cast<std::size_t>(month - 1)] : kMissing;
}

struct DailyInputOptions {
    bool assumeZeroPrecip = true;   // "Assume zero", else "Mark as Missing"
    bool fillTemperatures = true;   // "Use monthly average", else "Mark as Missing"
    bool ignoreMissing = false;     // "Ignore Missing Data": lines with missing values are left out
    MonthlyMeans means;
};

struct DailyInput {
    std::string text;
    bool hadGaps = false;  // days between records were filled
    // Why no input was made (already reported); empty when it was.
    std::string refusal;
};

// Years a record may carry (two-digit years among them), and the most years of
// days the generator's daily input may hold.
inline constexpr int kEarliestDailyYear = 0;
inline constexpr int kLatestDailyYear = 9999;
inline constexpr int kMostDailyInputYears = 1000;

// The daily input: month, day, year, precipitation in hundredths of an inch, Tmax
// and Tmin in degrees Fahrenheit ("%5d" each); a line with missing or filled
// values ends in "   *". Every day from January 1 of the first record's year to
// the end of the last record's year has a line. A record dated outside the years
// above, or days beyond the most years, make no text: the refusal is reported.
DailyInput dailyInputText(const WeatherData& data, const DailyInputOptions& options);

// The repair of a day whose Tmin lies above its Tmax (both present): a filled
// Tmax becomes Tmin plus the month's mean range, else a filled Tmin becomes Tmax
// minus it, else both become the month's means. True in the last case.
bool repairInversion(float& tmax, float& tmin, bool tmaxFilled, bool tminFilled, float meanTmax, float meanTmin);

// The monthly station statistics, rows of the station parameter file.
struct StationStatistics {
    Monthly meanP{}, sdevP{}, skewP{}, pww{}, pwd{};
    Monthly tmaxAv{}, tminAv{}, sdTmax{}, sdTmin{}, dewPt{};
};
StationStatistics computeStatistics(const WeatherData& data);

// Where the station lies; elevation in feet, none to keep the file's own.
struct StationLocation {
    float latitude = 0;
    float longitude = 0;
    std::optional<float> elevationFeet;
};

// Reads the parameter file, puts the statistics, location and years of the data
// into it and writes it back. False (reported as "Could not load file") when it
// cannot be read; false when it cannot be written.
[[nodiscard]] bool writeStationStatistics(const std::string& parPath, const WeatherData& data,
                                          const StationLocation& location);

// "dailypar.txt": each record as read, "%3d%3d%6d %6.2f %6.2f %6.2f".
std::string dailyParText(const WeatherData& data);

// The station description at the head of a GDS file.
struct GdsStation {
    std::string name;
    std::string countryName;
    int countryNumber = 0;
    int latitudeDegrees = 0, latitudeMinutes = 0;
    int longitudeDegrees = 0, longitudeMinutes = 0;
    int elevation = 0;
};
// The two-digit year of a GDS record.
int gdsYear(int year);
std::string gdsFileText(const WeatherData& data, const GdsStation& station);

}  // namespace observed_weather
