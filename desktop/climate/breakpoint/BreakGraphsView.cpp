/*
 * Turns the data of a breakpoint climate file into the titles, series and table rows that the
 * graphs dialog draws. The functions keep no state: the caller passes the climate, a day index
 * from 0 and the unit on each call. Values come from the climate in millimetres and are converted
 * only here, on their way out.
 */
#include "desktop/climate/breakpoint/BreakGraphsView.h"

#include <algorithm>

#include "engine/inputs/BreakpointClimate.h"
#include "platform/core/Format.h"

namespace break_graphs {

namespace {
// Serves amounts and hourly rates alike, as only the length unit changes: 25.4 mm becomes about
// 1.0 in.
float shown(float mm, bool english) { return english ? mm * kInchesPerMm : mm; }
}  // namespace

std::string dailyTitle(const breakpointClimate& climate, bool english) {
    return trov::strprintf(english ? "Daily Preciptation (in) [total %.1f]" : "Daily Preciptation (mm) [total %.1f]",
                           static_cast<double>(shown(climate.sumDayTotals(), english)));
}

std::string dailyYLabel(bool english) { return english ? "Precipitation (in)" : "Precipitation (mm)"; }

Series dailySeries(const breakpointClimate& climate, bool english) {
    Series s;
    for (int i = 0; i < climate.getDayCount(); ++i) {
        // The axis counts days from 1, so index 0 is drawn at 1.
        s.x.push_back(static_cast<float>(i + 1));
        s.y.push_back(shown(climate.getDayTotal(i), english));
    }
    return s;
}

std::string rateTitle(const breakpointClimate& climate, int dayIndex, bool english, bool afterSpin) {
    int month = 0, day = 0, year = 0;
    climate.getDayDate(dayIndex, month, day, year);
    const auto total = static_cast<double>(shown(climate.getDayTotal(dayIndex), english));
    if (!english) return trov::strprintf("Precipitation Rate (mm/hr) for %d/%d/%d [%.1f mm total]", month, day, year, total);
    return afterSpin ? trov::strprintf("Precipitation Rate (in/hr) for %d/%d/%d [%.1f in total]", month, day, year, total)
                     : trov::strprintf("Precipitation Rate (in/hr) for %d/%d/%d [%.2f in total]", month, day, year, total);
}

std::string rateYLabel(bool english) { return english ? "Rate(in/hr)" : "Rate(mm/hr)"; }

Series rateSeries(const breakpointClimate& climate, int dayIndex, bool english) {
    breakpointClimate::MinuteValues minutes{};
    climate.getMinuteIntensities(minutes, dayIndex);
    Series s;
    for (std::size_t m = 0; m < minutes.size(); ++m) {
        s.x.push_back(static_cast<float>(m + 1));
        // Only rates above zero are converted; zero and negative values pass through unchanged in
        // both units.
        s.y.push_back(english && minutes[m] > 0 ? minutes[m] * kInchesPerMm : minutes[m]);
    }
    return s;
}

std::vector<IntervalRow> intervalRows(const breakpointClimate& climate, int dayIndex, bool english) {
    std::vector<IntervalRow> rows;
    for (const auto& i : climate.getDayBreakpoints(dayIndex))
        rows.push_back({trov::strprintf("%02d:%02d", i.startHour, i.startMinute),
                        trov::strprintf("%02d:%02d", i.endHour, i.endMinute),
                        trov::strprintf("%.2f", static_cast<double>(shown(i.amount, english))),
                        trov::strprintf("%.1f", static_cast<double>(shown(i.rate, english)))});
    return rows;
}

IntervalRow listTitles(bool english) { return {"Start", "End", english ? "in" : "mm", english ? "in/hr" : "mm/hr"}; }

// With delta -1 at index 5 the step is 1 and the search runs forward from 6. With delta 1 it runs
// backward from 4. At index 0 a backward step is not taken, which keeps the index from going
// negative, and the search starts at 0 itself. A delta of 0 searches backward from the current
// day.
int spinTarget(const breakpointClimate& climate, int dayIndex, int delta) {
    const int step = -delta;
    if (!(step < 0 && dayIndex == 0)) dayIndex += step;
    return climate.findDayWithData(dayIndex, step < 1 ? -1 : 1);
}

int firstDayWithData(const breakpointClimate& climate) {
    const int found = climate.findDayWithData(0, 1);
    // A negative result of the search means no day was found and becomes index 0.
    return std::max(found, 0);
}

}  // namespace break_graphs
