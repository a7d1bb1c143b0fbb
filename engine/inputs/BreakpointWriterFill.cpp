/*
 * Prepares the input for an external climate generator run and copies the daily values it produces
 * into the day table. The answers span the years of the table's first and last rows, so the table
 * is expected in date order. Reading walks the generated lines and the table rows in step, and
 * writes only quantities the settings mark as not included.
 */
#include "engine/inputs/BreakpointWriterFill.h"

#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace breakpoint_writer {

namespace {
constexpr int kHeaderLines = 15;
constexpr long long kMostYears = 10000;
}

std::string generatorAnswers(const ObservedDayTable& days) {
    const int first = days.empty() ? 1 : days.front().year;
    const int last = days.empty() ? 1 : days.back().year;
    // The years come from the daily file as written: a table whose last year is not
    // within the calendar's years after its first asks for one year.
    const long long span = static_cast<long long>(last) - first + 1;
    // Widened arithmetic keeps the difference of two arbitrary ints from overflowing; 1990 to 1992
    // gives 3 years.
    const int years = span >= 1 && span <= kMostYears ? static_cast<int>(span) : 1;
    return trov::strprintf("\ntemp.par\nn\n5\n%d\n%d\ntmpout.cli\nn\n", first, years);
}

bool readGeneratedFill(const std::string& generatedPath, const observed_break::ObservedBreakSettings& s,
                       ObservedDayTable& days) {
    trov::LineReader in(generatedPath);
    if (!in.isOpen()) return false;
    std::string line;
    for (int i = 0; i < kHeaderLines; ++i)
        if (!in.next(line)) return true;
    std::size_t row = 0;
    while (row < days.size() && in.next(line)) {
        int day = 0, month = 0, year = 0;
        float v[10] = {};
        if (scanFormat(line, "%d %d %d %f %f %f %f %f %f %f %f %f %f",
                       {&day, &month, &year, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]}) < 13)
            continue;
        ObservedDay& r = days[row];
        // The row waits while generated days go by: if the table jumps from 1 March to 3 March,
        // the line for 2 March is skipped here.
        if (day != r.day || month != r.month) continue;
        if (!s.includeDewPoint) r.dewPoint = v[9];
        if (!s.includeSolar) r.solar = v[6];
        if (!s.includeWindVelocity) r.windVelocity = v[7];
        if (!s.includeWindDirection) r.windDirection = v[8];
        ++row;
    }
    return true;
}

}  // namespace breakpoint_writer
