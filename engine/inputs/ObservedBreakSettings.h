#pragma once
// What the importer's controls tell the readers of the daily and the event
// file: columns (from 1), include flags, units, delimiters and the missing
// value code.

#include <array>
#include <string>

namespace observed_break {

enum class TemperatureUnit { C = 0, F = 1, TenthC = 2 };
enum class PrecipUnit { Mm = 0, Inches = 1, HundredthInch = 2, TenthMm = 3, TenthInch = 4 };
enum class WindUnit { MetersPerSecond = 0, MilesPerHour = 1, KmPerHour = 2 };

inline constexpr std::array<const char*, 3> kTemperatureUnitNames{"C", "F", "0.1 C"};
inline constexpr std::array<const char*, 5> kPrecipUnitNames{"mm", "inches", "hundreths inch", "0.1 mm",
                                                             "tenths inch"};
inline constexpr std::array<const char*, 3> kWindUnitNames{"meters/sec", "miles/hr", "km/hr"};

float temperatureDivisor(TemperatureUnit unit);
float precipToMm(PrecipUnit unit);
float windToMetersPerSecond(WindUnit unit);
// Inches and the two inch fractions are shown in inches, the others in mm.
bool precipShownInInches(PrecipUnit unit);

// The delimiter boxes of one file.
struct Delimiters {
    bool spacesOrTabs = false;
    bool bar = false;
    bool comma = false;
    bool slash = false;
    bool semicolon = false;
    // The characters that end a column; the line end always does.
    std::string characters() const;
};

struct DailyColumns {
    int tmax = 5, tmin = 5, year = 3, month = 1, day = 2;
    int solar = 6, windVelocity = 7, windDirection = 8, dewPoint = 9;
};

struct EventColumns {
    int amount = 5, time = 4, end = 6, year = 1, month = 2, day = 3;
};

struct ObservedBreakSettings {
    static constexpr int kInitialMissingCode = 9999;
    static constexpr int kHeaderMissingCode = 99999;

    DailyColumns daily;
    EventColumns event;
    bool includeSolar = false;
    bool includeDewPoint = false;
    bool includeWindVelocity = false;
    bool includeWindDirection = false;
    bool intervalForm = false;  // the event file has an end column
    Delimiters dailyDelimiters{true, false, false, false, false};
    Delimiters eventDelimiters{true, false, false, false, false};
    int missingValueCode = kInitialMissingCode;
    TemperatureUnit temperatureUnit = TemperatureUnit::F;
    PrecipUnit precipUnit = PrecipUnit::HundredthInch;
    WindUnit windUnit = WindUnit::MetersPerSecond;

    bool hasWindData() const { return includeWindVelocity && includeWindDirection; }
};

}  // namespace observed_break
