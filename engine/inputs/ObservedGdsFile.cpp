// GDS files written from observed records.

#include "engine/inputs/ObservedWeatherOutputs.h"
#include "platform/core/Format.h"

namespace observed_weather {

namespace {

// The width has to agree with the %46s in the header format: resize pads a short name and also
// cuts a long one, which printf's width alone would not do, and an uncut name would push the
// coordinates to the right.
constexpr std::size_t kNameField = 46;

// Tenths of the value, or -999 outside the range the layout holds.
int tenthsWithin(float value, float low, float highExclusive, bool highInclusive) {
    // The upper limit itself passes only when highInclusive is set: 50.0 degrees is written as
    // 500, while a precipitation of 3040.0 becomes -999.
    const bool above = highInclusive ? value > highExclusive : value >= highExclusive;
    if (value < low || above) return kMissingInt;
    // The cast cuts toward zero and does not round, so 12.37 gives 123.
    return static_cast<int>(value * 10.0f);
}

}  // namespace

// 1995 gives 95 and 2003 gives 3, which the record format pads to 03.
int gdsYear(int year) {
    if (year >= 2000) return year - 2000;
    if (year >= 1900) return year - 1900;
    return year;
}

std::string gdsFileText(const WeatherData& data, const GdsStation& station) {
    std::string field = " " + station.name + " " + station.countryName;
    field.resize(kNameField, ' ');
    std::string out = trov::strprintf("%02d%03d%46s%03d%02d  %03d%02d%6d\n", 99, station.countryNumber, field.c_str(),
                                      station.latitudeDegrees, station.latitudeMinutes, station.longitudeDegrees,
                                      station.longitudeMinutes, station.elevation);
    const float mm = millimetresPer(data.precipUnit);
    // Missing values pass through unconverted; 50 F becomes 18 / 9 * 5 = 10 C and is written as
    // 100.
    auto degreesC = [](float v, bool celsiusValue) { return celsiusValue || isMissing(v) ? v : (v - 32.0f) / 9.0f * 5.0f; };
    for (const DailyRecord& r : data.records) {
        const float precip = isMissing(r.precip) ? kMissing : r.precip * mm;
        out += trov::strprintf("%02d%02d%02d%5d  %5d  %5d\n", gdsYear(r.year), r.month, r.day,
                               tenthsWithin(degreesC(r.tmax, data.tmaxCelsius), -40.0f, 50.0f, true),
                               tenthsWithin(degreesC(r.tmin, data.tminCelsius), -40.0f, 50.0f, true),
                               tenthsWithin(precip, 0.0f, 3040.0f, false));
    }
    return out;
}

}  // namespace observed_weather
