/*
 * Averages the daily table by calendar month in one pass of summing and one of dividing.
 * Temperatures and solar values are divided by the valid days of a month, but rainfall by the
 * number of times the month occurs, which makes it a monthly total. Consecutive rows must be in
 * date order for years and runs to count properly.
 */
#include "engine/inputs/BreakpointWriterStats.h"

namespace breakpoint_writer {

float fahrenheitToCelsius(float f) { return (f - 32.0f) / 1.8f; }

MonthlyMeans monthlyMeans(const ObservedDayTable& days, bool fahrenheit) {
    MonthlyMeans out;
    Monthly precip{}, tmax{}, tmin{}, solar{};
    int yearIndex = 0;
    int previousMonth = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const ObservedDay& row = days[i];
        if (i > 0 && row.year != days[i - 1].year) ++yearIndex;
        if (yearIndex >= kMaxYears) break;
        if (!row.hasValidMonth()) continue;
        const auto m = static_cast<std::size_t>(row.month - 1);
        // Counted before the validity test, so a month's run counts even when its rows hold no
        // valid day.
        if (row.month != previousMonth) ++out.runs[m];
        previousMonth = row.month;
        if (!row.isValid()) continue;
        precip[m] += row.precipTotal;
        tmax[m] += row.tmax;
        tmin[m] += row.tmin;
        solar[m] += row.solar;
        ++out.validDays[m];
    }
    for (std::size_t m = 0; m < 12; ++m) {
        // January totals of 20 and 40 mm in two runs give 30.
        if (out.runs[m] > 0) out.rainfall[m] = precip[m] / static_cast<float>(out.runs[m]);
        if (out.validDays[m] == 0) continue;
        const auto n = static_cast<float>(out.validDays[m]);
        out.tmax[m] = tmax[m] / n;
        out.tmin[m] = tmin[m] / n;
        out.solar[m] = solar[m] / n;
        if (fahrenheit) {
            out.tmax[m] = fahrenheitToCelsius(out.tmax[m]);
            out.tmin[m] = fahrenheitToCelsius(out.tmin[m]);
        }
    }
    return out;
}

}  // namespace breakpoint_writer
