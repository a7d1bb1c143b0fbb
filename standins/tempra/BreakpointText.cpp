/*
 * Builds the whole text of a breakpoint climate file in memory from one station's data and leaves
 * the writing to the caller. After the header it walks through the days of the simulated years,
 * varying the monthly means with draws from a single Sequence. Storms draw from that same
 * sequence, so a draw added, dropped or moved changes all the weather after it.
 */
#include "BreakpointText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Format.h"

namespace tempra {

namespace {

constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool isLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
int daysIn(int month, int year) { return month == 2 && isLeap(year) ? 29 : kMonthDays[month - 1]; }

// A small deterministic sequence per station, so the same station always gives the same file.
class Sequence {
public:
    explicit Sequence(int seed) : state_(0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(seed)) {}
    double next() {
        // The unsigned product wraps at 64 bits, which the sequence relies on. The top 53 bits, as
        // many as a double holds, are scaled down by 2^53, and the added half keeps 0 from coming
        // out.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return (static_cast<double>(state_ >> 11) + 0.5) / 9007199254740992.0;
    }

private:
    std::uint64_t state_;
};

void monthlyRow(std::string& out, const std::string& label, const Monthly& values) {
    out += " " + label + "\n";
    for (double v : values) out += trov::strprintf("%6.1f", v);
    out += "\n";
}

// A storm of a few breakpoints, its depth following the month's mean precipitation.
void stormLines(std::string& out, int& count, const Monthly& precipitation, int m, Sequence& seq) {
    // At least three breakpoints, so count - 1 below cannot be zero. A draw of 0.5 gives 6.
    count = 3 + static_cast<int>(seq.next() * 6);
    // A monthly mean of 60 mm gives a storm of 5 to 15 mm; a month with almost no rain still gives
    // 1 mm.
    const double total = std::max(1.0, precipitation[static_cast<std::size_t>(m)] / 6.0 * (0.5 + seq.next()));
    double time = 6.0 + std::floor(seq.next() * 12.0) + 0.4;
    double depth = 0;
    for (int k = 0; k < count; ++k) {
        out += trov::strprintf("%8.2f %7.1f\n", time, depth);
        time += 0.13 + seq.next() * 0.5;
        // The first line has depth 0 and the last the full total: 12 mm over 5 breakpoints prints
        // 0, 3, 6, 9, 12.
        depth += total / (count - 1);
    }
}

}  // namespace

std::string breakpointClimateText(const StationData& s) {
    std::string out = "5.30\n1 1 0\n";
    out += " Station: " + s.name + "\n";
    out += " Latitude Longitude Elevation (m) Obs. Years   Beginning year  Years simulated Command Line:\n";
    // The beginning year carries the station number, by which the desktop finds the station again.
    out += trov::strprintf("%9.2f %9.2f %11.0f %11d %11d %11d\n", s.latitude, s.longitude, s.elevation,
                           s.observedYears, s.number, s.simulatedYears);
    monthlyRow(out, "Observed monthly ave max temperature (C)", s.maxTemperature);
    monthlyRow(out, "Observed monthly ave min temperature (C)", s.minTemperature);
    monthlyRow(out, "Observed monthly ave solar radiation (Langleys/day)", s.radiation);
    monthlyRow(out, "Observed monthly ave precipitation (mm)", s.precipitation);
    out += " day mon year nbrkpt tmax  tmin   rad  w-vl  w-dir  tdew\n";
    out += "                     (C)   (C)  (l/d) (m/s) (Deg)   (C)\n";

    Sequence seq(s.number);
    for (int year = 1; year <= s.simulatedYears; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= daysIn(month, year); ++day) {
                const auto m = static_cast<std::size_t>(month - 1);
                const double tmax = s.maxTemperature[m] + (seq.next() - 0.5) * 6;
                // Keeps the minimum at least one degree below the maximum, whatever the two draws
                // give.
                const double tmin = std::min(tmax - 1, s.minTemperature[m] + (seq.next() - 0.5) * 4);
                const double rad = std::max(20.0, s.radiation[m] * (0.7 + seq.next() * 0.6));
                const double wind = 1 + seq.next() * 7;
                const double direction = std::floor(seq.next() * 360);
                std::string storm;
                int count = 0;
                // The day line states the breakpoint count ahead of the breakpoints, so the storm
                // is built aside first. A dry day keeps count 0 and adds no lines.
                if (seq.next() < 0.12) stormLines(storm, count, s.precipitation, month - 1, seq);
                out += trov::strprintf("%3d %3d %4d %3d %6.1f %5.1f %5.0f. %5.1f %5.0f. %5.1f\n", day, month, year,
                                       count, tmax, tmin, rad, wind, direction, tmin - 1);
                out += storm;
            }
    return out;
}

}  // namespace tempra
