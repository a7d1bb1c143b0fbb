/*
 * Turns a station's monthly means into the text of a climate file. Each of the three day writers
 * puts out the header first, then takes the dry part of a day from the station's means, adds rain
 * where there is any, and prints one line per day. Only the continuous writer draws random
 * numbers, from a generator started with the seed and station name; the storm and observed writers
 * use the plain means.
 */
#include "ClimateWriter.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Format.h"

namespace pluvex {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
bool isLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
int daysIn(int month, int year) { return month == 2 && isLeap(year) ? 29 : kMonthDays[month - 1]; }
double celsius(double f) { return (f - 32.0) * 5.0 / 9.0; }

void monthlyLine(std::ostream& out, const Monthly& values, auto convert) {
    for (double v : values) out << trov::strprintf("%6.1f", convert(v));
    out << "\n";
}

struct DayWeather {
    double precipMm = 0, duration = 0, timeToPeak = 0, peakRatio = 0;
    double tmax = 0, tmin = 0, radiation = 0, windSpeed = 0, windDirection = 0, dewPoint = 0;
};

void dayLine(std::ostream& out, int day, int month, int year, const DayWeather& w) {
    out << trov::strprintf("%3d%3d%5d%6.1f%6.2f%5.2f%7.2f%6.1f%6.1f%5.0f.%5.1f%5.0f.%6.1f\n", day, month, year, w.precipMm,
                  w.duration, w.timeToPeak, w.peakRatio, w.tmax, w.tmin, w.radiation, w.windSpeed, w.windDirection,
                  w.dewPoint);
}

// The dry part of a day from the station's means for the month.
DayWeather dryDay(const StationFile& s, int m, Random* random) {
    // Without a generator both deviations are 0 and the day gets the bare monthly means. The same
    // n1 moves the maximum and the minimum, so a warm day also has a warm night, while n2 moves
    // radiation on its own.
    const double n1 = random ? random->normal() : 0, n2 = random ? random->normal() : 0;
    DayWeather w;
    w.tmax = celsius(s.row(TmaxAv)[m] + s.row(SdTmax)[m] * n1 * 0.8);
    // Large deviations could push the minimum above the maximum, so it is held at least half a
    // degree below. The dew point is in turn capped at this minimum, which is why the three are
    // computed in this order.
    w.tmin = std::min(w.tmax - 0.5, celsius(s.row(TminAv)[m] + s.row(SdTmin)[m] * n1 * 0.6));
    w.radiation = std::max(20.0, s.row(SolRad)[m] + s.row(SdSol)[m] * n2);
    w.dewPoint = std::min(w.tmin, celsius(s.row(DewPt)[m]));
    w.windSpeed = random ? 1.0 + 7.0 * random->uniform() : 4.0;
    w.windDirection = random ? std::floor(360.0 * random->uniform()) : 225.0;
    return w;
}

}  // namespace

Random::Random(int seed, const std::string& name) : state_(0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(seed)) {
    // Each byte of the name is mixed into the state, so stations sharing a seed get different
    // weather. The unsigned type keeps bytes above 127 from being sign-extended, which would
    // change the sequence between platforms.
    for (unsigned char c : name) state_ = (state_ ^ c) * 0x100000001B3ull;
}

double Random::uniform() {
    // The unsigned arithmetic is meant to wrap at 64 bits.
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // The top 53 bits fill a double's precision. The added half keeps the result above 0, so
    // callers can take its logarithm.
    return (static_cast<double>(state_ >> 11) + 0.5) / 9007199254740992.0;
}

double Random::normal() {
    // The Box-Muller transform, which uses up two uniform numbers for each normal one.
    return std::sqrt(-2.0 * std::log(uniform())) * std::cos(2.0 * kPi * uniform());
}

void writeHeader(std::ostream& out, const StationFile& s, const Header& h) {
    out << h.version << "0\n" << h.mode << " 0 0\n";
    out << " Station:  " << s.name << "   PLUVEX VERSION " << h.version;
    if (h.version.starts_with("5")) out << " -r: " << h.seed << " -I: " << h.interpolation;
    out << "\n Latitude Longitude Elevation (m) Obs. Years   Beginning year  Years simulated Command Line:\n";
    out << trov::strprintf("%9.2f%10.2f%12.0f%12d%12d%12d\n", s.latitude, s.longitude, s.elevationFeet * 0.3048,
                  h.observedYears ? h.observedYears : s.years, h.beginYear, h.years);
    out << " Observed monthly ave max temperature (C)\n";
    monthlyLine(out, s.row(TmaxAv), celsius);
    out << " Observed monthly ave min temperature (C)\n";
    monthlyLine(out, s.row(TminAv), celsius);
    out << " Observed monthly ave solar radiation (Langleys/day)\n";
    monthlyLine(out, s.row(SolRad), [](double v) { return v; });
    out << " Observed monthly ave precipitation (mm)\n";
    // Monthly rain is the mean of a wet day in mm, times the days, times a wet share taken as
    // twice P(W/D). In January 0.3 in and 0.25 give 0.3 * 25.4 * 31 * 0.5, about 118 mm.
    Monthly rain{};
    for (int m = 0; m < 12; ++m)
        rain[static_cast<std::size_t>(m)] = s.row(MeanP)[m] * 25.4 * kMonthDays[m] * s.row(PWD)[m] * 2.0;
    monthlyLine(out, rain, [](double v) { return v; });
    out << " da mo year  prcp  dur   tp     ip  tmax  tmin  rad  w-vl w-dir  tdew\n";
    out << "             (mm)  (h)               (C)   (C) (l/d) (m/s)(Deg)   (C)\n";
}

void writeContinuous(std::ostream& out, const StationFile& s, const Header& h) {
    writeHeader(out, s, h);
    Random random(h.seed, s.name);
    // The first day is judged as if it followed a dry one; after that the flag carries yesterday's
    // state across months and years.
    bool wet = false;
    for (int y = h.beginYear; y < h.beginYear + h.years; ++y) {
        for (int month = 1; month <= 12; ++month) {
            const auto m = static_cast<std::size_t>(month - 1);
            for (int day = 1; day <= daysIn(month, y); ++day) {
                // The dry values are drawn before the rain decision, and a wet day draws four more
                // numbers. Adding, dropping or moving a draw changes all the weather after it for
                // the same seed.
                DayWeather w = dryDay(s, month - 1, &random);
                wet = random.uniform() < (wet ? s.row(PWW)[m] : s.row(PWD)[m]);
                if (wet) {
                    // An exponential amount around the station's wet-day mean: a draw of 0.5 with
                    // a mean of 0.4 in gives 0.693 * 0.4 * 25.4, about 7 mm. The floor keeps a wet
                    // day from printing as 0.0.
                    w.precipMm = std::max(0.3, -std::log(random.uniform()) * s.row(MeanP)[m] * 25.4);
                    w.duration = 0.5 + 11.5 * random.uniform();
                    w.timeToPeak = 0.05 + 0.6 * random.uniform();
                    w.peakRatio = 1.2 + 6.0 * random.uniform();
                }
                dayLine(out, day, month, y, w);
            }
        }
    }
}

void writeStorm(std::ostream& out, const StationFile& s, const Header& h, const Storm& storm) {
    writeHeader(out, s, h);
    // The month indexes the station's rows, so one outside 1 to 12 is replaced by June.
    const int month = storm.month >= 1 && storm.month <= 12 ? storm.month : 6;
    DayWeather w = dryDay(s, month - 1, nullptr);
    w.precipMm = storm.amountInches * 25.4;
    w.duration = storm.durationHours;
    w.timeToPeak = storm.timeToPeak;
    // The file holds the peak as a ratio to the mean intensity: 2.4 in over 24 h is 0.1 in/h, so a
    // peak of 1 in/h gives 10. A zero duration or amount gives 0 instead of a division by zero.
    const double mean = storm.durationHours > 0 ? storm.amountInches / storm.durationHours : 0;
    w.peakRatio = mean > 0 ? storm.peakInchesPerHour / mean : 0;
    dayLine(out, storm.day, month, storm.year, w);
}

void writeObserved(std::ostream& out, const StationFile& s, const Header& h, const std::vector<ObservedDay>& days) {
    writeHeader(out, s, h);
    for (const ObservedDay& d : days) {
        const int month = d.month >= 1 && d.month <= 12 ? d.month : 1;
        DayWeather w = dryDay(s, month - 1, nullptr);
        // A missing amount of -999 fails this test too and leaves the day dry. Observed data has
        // no storm shape, so wet days share fixed values.
        if (d.precipHundredths > 0) {
            w.precipMm = d.precipHundredths / 100.0 * 25.4;
            w.duration = 4.0;
            w.timeToPeak = 0.3;
            w.peakRatio = 2.5;
        }
        // The threshold lies just above the missing mark of -999; a missing temperature keeps the
        // station's monthly mean.
        if (d.tmaxF > -998) w.tmax = celsius(d.tmaxF);
        if (d.tminF > -998) w.tmin = celsius(d.tminF);
        dayLine(out, d.day, month, d.year, w);
    }
}

}  // namespace pluvex
