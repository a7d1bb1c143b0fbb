#pragma once
// Observed daily weather as the climate wizard's importer reads it: one record
// a day of precipitation, maximum and minimum temperature with its date, in the
// units of the layout the file came in. A missing value is held as -999; any
// value at or below -900 counts as missing.

#include <optional>
#include <string>
#include <vector>

namespace observed_weather {

inline constexpr float kMissing = -999.0f;
inline constexpr bool isMissing(float v) { return v <= -900.0f; }
inline constexpr int kMissingInt = -999;

// The importer's radio buttons, in the numbering the page keeps.
enum class Layout { Custom = 0, Gds = 1, UsStation = 2, Ghcn = 3 };

// Units of the custom layout, in the order of their combo boxes.
enum class PrecipUnit { Mm = 0, Inches = 1, Hundredths = 2, TenthsMm = 3 };
enum class TempUnit { C = 0, F = 1, TenthsC = 2 };

struct DailyRecord {
    float precip = kMissing;
    float tmax = kMissing;
    float tmin = kMissing;
    int month = kMissingInt;
    int day = kMissingInt;
    int year = kMissingInt;
};

// What a reader found beyond the records.
struct GdsHeader {
    float latitude = 0;   // hundredths of a degree as written
    float longitude = 0;  // hundredths of a degree, 0 to 360 west
    float elevationFeet = 0;
};

struct WeatherData {
    Layout layout = Layout::Custom;
    std::vector<DailyRecord> records;
    // Units the values are held in (temperatures in tenths are already degrees).
    PrecipUnit precipUnit = PrecipUnit::Inches;
    bool tmaxCelsius = false;
    bool tminCelsius = false;
    // GDS: the header's location, when its three values could be read.
    bool hasGdsHeader = false;
    GdsHeader gdsHeader;
    // GDS: the date of the last record whose precipitation was 1 m or more (set missing).
    std::optional<DailyRecord> tooLargePrecip;
    // Lines (from 1) whose record had no valid calendar date and was left out.
    std::vector<int> leftOutLines;

    int recordCount() const { return static_cast<int>(records.size()); }
    bool empty() const { return records.empty(); }
};

// Divisors of the held precipitation to inches and to hundredths of an inch.
float divisorToInches(PrecipUnit unit);
float divisorToHundredths(PrecipUnit unit);
// Millimetres per held unit.
float millimetresPer(PrecipUnit unit);

// Calendar.
bool isLeapYear(int year);
int daysInYear(int year);
// 0 for a month outside 1 to 12.
int daysInMonth(int month, int year);
bool isValidDate(int month, int day, int year);
// Day of the year from 1; month and day must be valid.
int dayOfYear(int month, int day, int year);
// Month and day of a day of the year (1 to 365 or 366).
void monthDayOfYear(int dayOfYearValue, int year, int& month, int& day);

inline float fahrenheit(float celsius) { return celsius * 9.0f / 5.0f + 32.0f; }
inline float celsius(float fahrenheitValue) { return (fahrenheitValue - 32.0f) / 1.8f; }

// Drops every record before the first one whose year differs from the first
// record's; nothing changes when all records share one year. True when any went.
bool startAtFirstFullYear(WeatherData& data);

// The year as the list shows it: 31 to 1899 plus 1900, others as stored.
int displayYear(int year);

}  // namespace observed_weather
