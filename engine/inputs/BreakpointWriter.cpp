/*
 * Builds the text of a breakpoint climate file in memory and writes it in one call.
 * breakpointFileText computes the monthly means first, because both the header and the day lines
 * need them, then appends one block for each row with a valid month. A block is a day line that
 * states its number of breakpoints, followed by exactly that many lines.
 */
#include "engine/inputs/BreakpointWriter.h"

#include "engine/config/session/ConfigurationText.h"
#include "engine/inputs/BreakpointWriterStats.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace breakpoint_writer {

namespace {

std::string monthlyLine(const Monthly& values) {
    std::string line;
    for (float v : values) line += trov::strprintf("%6.1f", static_cast<double>(v));
    return line + "\n";
}

std::string header(const ObservedDayTable& days, const WriterInput& in, const MonthlyMeans& means) {
    const int januaryRuns = means.runs[0];
    // An empty table begins at 1900; otherwise the first row decides, whether or not its month is
    // valid.
    const int beginYear = days.empty() ? 1900 : writtenYear(days.front().year);
    std::string out;
    out += trov::strprintf("4.30\t%s\t%s\n", in.eventPath.c_str(), in.dailyPath.c_str());
    // The third number is 1 when wind is left out; dayText then writes both wind columns as 0, so
    // the two must agree.
    out += trov::strprintf("   1   1   %d\n", in.withoutWind ? 1 : 0);
    out += trov::strprintf("Station:%s %s        TROVDESK:2004\n", in.station.name.c_str(), in.station.state.c_str());
    out += "Latitude Longitude Elevation (m) Obs. Years    Beginning year  Years simulated\n";
    // The January count fills both the observed and the simulated years. An elevation that yields
    // no int is written as 0.
    out += trov::strprintf("%7.2lf    %7.2f       %d        %d        %d        %d\n", in.station.latitude,
                           static_cast<double>(in.station.longitude),
                           config_text::truncateToInt(in.station.elevation).value_or(0), januaryRuns, beginYear, januaryRuns);
    out += "Observed monthly ave max temperature (C)\n" + monthlyLine(means.tmax);
    out += "Observed monthly ave min temperature (C)\n" + monthlyLine(means.tmin);
    out += "Observed monthly ave solar radiation (Langleys)\n" + monthlyLine(means.solar);
    out += "Observed monthly ave rainfall (mm)\n" + monthlyLine(means.rainfall);
    out += "   day mon year nbrkpt tmax  tmin    rad   w-vel  w-dir   dew\n";
    out += "                (mm)    (C)   (C) (ly/day) m/sec    deg    (C)\n";
    return out;
}

float dayTemperature(float value, float monthMean, bool fahrenheit) {
    // Values below -900 count as missing. The mean is returned unconverted because monthlyMeans
    // already received the same Fahrenheit flag.
    if (value < -900) return monthMean;
    return fahrenheit ? fahrenheitToCelsius(value) : value;
}

std::string dayText(const ObservedDay& row, const WriterInput& in, const MonthlyMeans& means) {
    const bool fahrenheit = in.temperatureUnit == observed_break::TemperatureUnit::F;
    // Needs a month from 1 to 12, or the index leaves the arrays; breakpointFileText filters the
    // rows before calling.
    const auto m = static_cast<std::size_t>(row.month - 1);
    const int year = writtenYear(row.year);
    const Breakpoints points = dayBreakpoints(row, in.storm, year);
    // Converted only if it came from the daily file in Fahrenheit and is present; converting a
    // missing marker would turn it into an ordinary-looking number.
    const float dew = fahrenheit && in.dewPointFromDailyFile && !isObservedMissing(row.dewPoint) ? fahrenheitToCelsius(row.dewPoint) : row.dewPoint;
    // The fourth column must equal the number of lines appended below, since a reader uses it to
    // find the next day line.
    std::string out = trov::strprintf(
        "%5d%4d%6d%4d %7.2f %6.2f %5.1f %7.2f %6.1f %5.1f\n", row.day, row.month, year, static_cast<int>(points.size()),
        static_cast<double>(dayTemperature(row.tmax, means.tmax[m], fahrenheit)),
        static_cast<double>(dayTemperature(row.tmin, means.tmin[m], fahrenheit)), static_cast<double>(row.solar),
        static_cast<double>(in.withoutWind ? 0.0f : row.windVelocity),
        static_cast<double>(in.withoutWind ? 0.0f : row.windDirection), static_cast<double>(dew));
    // Hours are rounded to 0.01, which is 36 seconds, so points closer than that can be written
    // with the same time.
    for (const Breakpoint& p : points)
        out += trov::strprintf("%04.2f   %.3f\n", static_cast<double>(p.hours), static_cast<double>(p.depth));
    return out;
}

}  // namespace

// 98 becomes 1998 and 104 becomes 2004, while 2004 stays.
int writtenYear(int year) { return year < 1900 ? year + 1900 : year; }

std::string breakpointFileText(const ObservedDayTable& days, const WriterInput& in) {
    const MonthlyMeans means = monthlyMeans(days, in.temperatureUnit == observed_break::TemperatureUnit::F);
    std::string out = header(days, in, means);
    for (const ObservedDay& row : days)
        if (row.hasValidMonth()) out += dayText(row, in, means);
    return out;
}

bool writeBreakpointFile(const std::string& path, const std::string& text) { return trov::writeFileSafely(path, text); }

}  // namespace breakpoint_writer
