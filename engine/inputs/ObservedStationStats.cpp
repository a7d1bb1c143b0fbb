// Monthly station statistics from observed daily records, and the files they go to.

#include <cmath>

#include "engine/inputs/ObservedWeatherOutputs.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace observed_weather {

namespace {

// Compared with the value as held, before any unit conversion, so the same number applies to
// inches, millimetres and the other units.
constexpr float kWetThreshold = 0.001f;

// Turns NaN and infinity into 0, so that neither reaches the parameter file.
float finiteOrZero(double v) { return std::isfinite(v) ? static_cast<float>(v) : 0.0f; }

// The month must be 1 to 12; a month of 0 would wrap to a huge index far past the twelve-element
// arrays.
std::size_t monthIndex(const DailyRecord& r) { return static_cast<std::size_t>(r.month - 1); }

// Deviation about the mean: divisor n - 1, or the plain sum for at most one value.
double deviation(double sumOfSquares, int n) { return std::sqrt(n > 1 ? sumOfSquares / (n - 1) : sumOfSquares); }

// Sum and count must be complete before squares is filled, because the squared deviations are
// taken from mean().
struct TempMonth {
    double sum = 0, squares = 0;
    int count = 0;
    double mean() const { return count > 0 ? sum / count : 0.0; }
};

// Row indexes of the station parameter file.
enum ParRow { MeanP = 0, SdevP, SkewP, Pww, Pwd, TmaxAv, TminAv, SdTmax, SdTmin, DewPt = 12 };

}  // namespace

// Pools the days of all years by calendar month in three passes over the records: sums and counts,
// then squared deviations, then cubed ones. Each pass needs the finished result of the one before,
// so they cannot be merged.
StationStatistics computeStatistics(const WeatherData& data) {
    const double d = divisorToInches(data.precipUnit);
    std::array<int, 12> wet{}, dry{}, wetAfterWet{}, wetAfterDry{};
    std::array<double, 12> wetSum{}, squares{}, cubes{};
    std::array<TempMonth, 12> tmax{}, tmin{};
    bool previousWet = false;
    for (const DailyRecord& r : data.records) {
        const std::size_t m = monthIndex(r);
        if (!isMissing(r.tmax)) tmax[m].sum += r.tmax, ++tmax[m].count;
        if (!isMissing(r.tmin)) tmin[m].sum += r.tmin, ++tmin[m].count;
        if (isMissing(r.precip)) {
            previousWet = false;  // a missing day breaks the run
            continue;
        }
        if (r.precip > kWetThreshold) {
            ++wet[m];
            wetSum[m] += r.precip;
            // The pair is counted in the month of the later day: a wet 31 January followed by a
            // wet 1 February adds to February. A wet first record, or one after a missing day,
            // counts as wet after dry.
            ++(previousWet ? wetAfterWet[m] : wetAfterDry[m]);
            previousWet = true;
        } else {
            ++dry[m];
            previousWet = false;
        }
    }
    StationStatistics s;
    std::array<double, 12> mean{};
    // The mean is over wet days only and is converted to inches here: wet days of 25.4 and 50.8 mm
    // give 76.2 / 2 / 25.4 = 1.5.
    for (std::size_t m = 0; m < 12; ++m) mean[m] = wet[m] > 0 ? wetSum[m] / wet[m] / d : 0.0;
    for (const DailyRecord& r : data.records) {
        const std::size_t m = monthIndex(r);
        if (!isMissing(r.precip) && r.precip > kWetThreshold) squares[m] += std::pow(r.precip / d - mean[m], 2);
        if (!isMissing(r.tmax)) tmax[m].squares += std::pow(r.tmax - tmax[m].mean(), 2);
        if (!isMissing(r.tmin)) tmin[m].squares += std::pow(r.tmin - tmin[m].mean(), 2);
    }
    std::array<double, 12> sd{};
    for (std::size_t m = 0; m < 12; ++m) sd[m] = deviation(squares[m], wet[m]);
    for (const DailyRecord& r : data.records) {
        const std::size_t m = monthIndex(r);
        // The test on sd avoids a division by zero in a month with no wet days, or whose wet days
        // all had the same amount.
        if (!isMissing(r.precip) && r.precip > 0 && sd[m] > 0) cubes[m] += std::pow((r.precip / d - mean[m]) / sd[m], 3);
    }
    auto toF = [](double v, bool celsiusValue) { return celsiusValue ? v * 9.0 / 5.0 + 32.0 : v; };
    const double spread = 9.0 / 5.0;
    for (std::size_t m = 0; m < 12; ++m) {
        const int n = wet[m];
        s.meanP[m] = finiteOrZero(mean[m]);
        s.sdevP[m] = finiteOrZero(sd[m]);
        // The coefficient has no value for fewer than three wet days.
        s.skewP[m] = n > 2 ? finiteOrZero(cubes[m] * n / ((n - 1.0) * (n - 2.0))) : 0.0f;
        // With 10 wet days, 6 of them after a wet day, and 20 dry days, pww is 6 / 10 = 0.6 and
        // pwd is 4 / 20 = 0.2.
        s.pww[m] = n > 0 ? finiteOrZero(static_cast<double>(wetAfterWet[m]) / n) : 0.0f;
        s.pwd[m] = dry[m] > 0 ? finiteOrZero(static_cast<double>(wetAfterDry[m]) / dry[m]) : 0.0f;
        const double maxF = toF(tmax[m].mean(), data.tmaxCelsius);
        const double minF = toF(tmin[m].mean(), data.tminCelsius);
        s.tmaxAv[m] = tmax[m].count > 0 ? finiteOrZero(maxF) : 0.0f;
        s.tminAv[m] = tmin[m].count > 0 ? finiteOrZero(minF) : 0.0f;
        // A deviation takes only the 9/5 scale, since the offset of 32 cancels out in differences:
        // 5 C becomes 9 F.
        s.sdTmax[m] = finiteOrZero(deviation(tmax[m].squares, tmax[m].count) * (data.tmaxCelsius ? spread : 1.0));
        s.sdTmin[m] = finiteOrZero(deviation(tmin[m].squares, tmin[m].count) * (data.tminCelsius ? spread : 1.0));
        // Lies a fifth of the way up from the mean minimum to the mean maximum: 40 and 60 F give
        // 44. Both means must exist, otherwise the month gets 0.
        s.dewPt[m] = tmax[m].count > 0 && tmin[m].count > 0 ? finiteOrZero(minF + 0.2 * (maxF - minF)) : 0.0f;
    }
    return s;
}

// Loads the existing file first and replaces only some of its rows; when the load fails, the user
// is told and nothing is written.
bool writeStationStatistics(const std::string& parPath, const WeatherData& data, const StationLocation& location) {
    stationPar par(parPath);
    if (!par.read()) {
        trov::showErrorBox(parPath, "Could not load file");
        return false;
    }
    const StationStatistics s = computeStatistics(data);
    // The row numbers come from ParRow, which jumps from 8 to 12, so rows 9 to 11 are not set
    // here.
    const std::pair<int, const Monthly*> rows[] = {{MeanP, &s.meanP}, {SdevP, &s.sdevP},   {SkewP, &s.skewP},
                                                   {Pww, &s.pww},     {Pwd, &s.pwd},       {TmaxAv, &s.tmaxAv},
                                                   {TminAv, &s.tminAv}, {SdTmax, &s.sdTmax}, {SdTmin, &s.sdTmin},
                                                   {DewPt, &s.dewPt}};
    for (const auto& [row, values] : rows) par.setRow(row, *values);
    // The station's place and the years of the data.
    par.setLatitude(location.latitude);
    par.setLongitude(location.longitude);
    // Counts both end years, so 1990 to 1999 gives 10. This relies on the records being in date
    // order; without records the file's own number of years stays.
    par.setYears(static_cast<float>(data.empty() ? par.getYears()
                                                 : data.records.back().year - data.records.front().year + 1));
    // Without an elevation in the location, none is set.
    if (location.elevationFeet) par.setElevation(*location.elevationFeet);
    return par.write();
}

// Values go out in the units they are held in, without conversion, and a missing one as -999.00.
std::string dailyParText(const WeatherData& data) {
    std::string out;
    for (const DailyRecord& r : data.records)
        out += trov::strprintf("%3d%3d%6d %6.2f %6.2f %6.2f\n", r.month, r.day, r.year, static_cast<double>(r.precip),
                               static_cast<double>(r.tmax), static_cast<double>(r.tmin));
    return out;
}

}  // namespace observed_weather
