/*
 * Turns the importer's day table into text rows for the list and into series for the charts,
 * changing neither the table nor the settings. For a chart, chartFor picks a value function,
 * perDay runs it over the days in table order, and oneSeries adds the labels and the day numbers.
 * Rain amounts are held in millimetres and converted only on the way out, while temperatures are
 * shown as stored and merely labelled with the chosen unit. A quantity that is not included shows
 * as a dash in the list and as a refusal text instead of a chart.
 */
#include "desktop/climate/breakpoint/ObservedBreakView.h"

#include <algorithm>

#include "platform/core/Format.h"

using namespace observed_break;

namespace observed_break_view {

namespace {

bool fahrenheit(const ObservedBreakSettings& s) { return s.temperatureUnit == TemperatureUnit::F; }

std::string included(bool flag, float value) {
    return flag ? trov::strprintf("%.2f", static_cast<double>(value)) : std::string("-");
}

// Amounts below 0 or from 9000 upwards are left out of sums and maxima; a NaN fails both
// comparisons and is left out too.
bool usable(float amount) { return amount >= 0 && amount < 9000; }

// mm in the unit the charts show: inches for the inch units, else mm.
float shownPrecip(float mm, const ObservedBreakSettings& s) { return precipShownInInches(s.precipUnit) ? mm / 25.4f : mm; }

// Days are numbered from 0 along the x axis: three days give 0, 1, 2.
std::vector<float> dayIndexes(std::size_t n) {
    std::vector<float> x(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = static_cast<float>(i);
    return x;
}

// Gives one value for each day, so the result always has the same length as the x values from
// dayIndexes.
template <class F>
std::vector<float> perDay(const ObservedDayTable& days, F value) {
    std::vector<float> out;
    out.reserve(days.size());
    for (const ObservedDay& d : days) out.push_back(value(d));
    return out;
}

// Fills the first series only; the temperature chart adds its second series afterwards.
ChartSpec oneSeries(std::string title, std::string yLabel, const ObservedDayTable& days, std::vector<float> y) {
    ChartSpec c;
    c.title = std::move(title);
    c.xLabel = "Days In Simulation";
    c.yLabel = std::move(yLabel);
    c.x = dayIndexes(days.size());
    c.y1 = std::move(y);
    return c;
}

}  // namespace

Row listTitles(const ObservedBreakSettings& s) {
    // Indexed by the precipitation unit, so the order must be that of the enumerators. The list
    // shows all five units, whereas the charts know only millimetres and inches.
    static constexpr std::array<const char*, 5> kPrecip{"Precip (mm)", "Precip (in)", "Precip (hundreths in)",
                                                        "Precip (tenths mm)", "Precip (tenths in)"};
    const std::string t = fahrenheit(s) ? "F" : "C";
    // The titles must keep the order of the cells in listRows. Wind velocity has a fixed unit
    // because the rows show it as stored, whatever wind unit is chosen.
    return {"Date M-D-Y", "Max Temp (" + t + ")", "Min Temp (" + t + ")",
            kPrecip[static_cast<std::size_t>(s.precipUnit)], "Solar Rad", "Dew (" + t + ")", "Wind Dir",
            "Wind Vel(m/s)"};
}

std::vector<Row> listRows(const ObservedDayTable& days, const ObservedBreakSettings& s) {
    std::vector<Row> rows;
    for (const ObservedDay& d : days) {
        // Only the shown text changes: 85 appears as 1985 and 2004 stays 2004, while the table
        // keeps its own year.
        const int year = d.year >= 31 && d.year <= 1899 ? d.year + 1900 : d.year;
        rows.push_back({trov::strprintf("%02d-%02d-%04d", d.month, d.day, year),
                        trov::strprintf("%.1f", static_cast<double>(d.tmax)),
                        trov::strprintf("%.1f", static_cast<double>(d.tmin)),
                        trov::strprintf("%.2f", static_cast<double>(d.precipTotal / precipToMm(s.precipUnit))),
                        included(s.includeSolar, d.solar), included(s.includeDewPoint, d.dewPoint),
                        included(s.includeWindDirection, d.windDirection),
                        included(s.includeWindVelocity, d.windVelocity)});
    }
    return rows;
}

// Neighbours are looked up in the input and not in the partly filled output, so a gap of several
// days gets one value throughout: 10, -999, -999, 20 becomes 10, 15, 15, 20.
std::vector<float> bridgedTemperatures(const std::vector<float>& v) {
    auto valid = [](float t) { return t > -100 && t < 200; };
    std::vector<float> out = v;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] >= -100) continue;
        std::optional<float> before, after;
        // The index is unsigned: the test comes before the decrement, so the search runs from i -
        // 1 down to 0 and is skipped for the first day.
        for (std::size_t k = i; k-- > 0;)
            if (valid(v[k])) {
                before = v[k];
                break;
            }
        for (std::size_t k = i + 1; k < v.size(); ++k)
            if (valid(v[k])) {
                after = v[k];
                break;
            }
        // With a valid value on one side only, that value is taken; with none at all, the day
        // becomes -999.
        out[i] = before && after ? (*before + *after) / 2 : before ? *before : after ? *after : -999.0f;
    }
    return out;
}

ChartChoice chartFor(Chart chart, const ObservedDayTable& days, const ObservedBreakSettings& s) {
    const bool inches = precipShownInInches(s.precipUnit);
    const std::string t = fahrenheit(s) ? "(F)" : "(C)";
    switch (chart) {
    case Chart::Precipitation:
        return {oneSeries("Precipitation", inches ? "Precipitation(in)" : "Precipitation(mm)", days,
                          perDay(days,
                                 [&](const ObservedDay& d) {
                                     // Adds up the day's usable records instead of taking
                                     // precipTotal, which the list shows.
                                     float sum = 0;
                                     for (const RainRecord& r : d.records)
                                         if (usable(r.amount)) sum += r.amount;
                                     return shownPrecip(sum, s);
                                 })),
                {}};
    case Chart::Temperatures: {
        ChartSpec c = oneSeries("Temperature", "Max Temperature" + t, days,
                                bridgedTemperatures(perDay(days, [](const ObservedDay& d) { return d.tmax; })));
        c.xLabel = "Days in Simulation";
        c.y2Label = "Min Temperature" + t;
        c.y2 = bridgedTemperatures(perDay(days, [](const ObservedDay& d) { return d.tmin; }));
        c.sharedRange = true;
        return {std::move(c), {}};
    }
    case Chart::Intensities: {
        const bool interval = s.intervalForm;
        auto intensity = [&](const ObservedDay& d) {
            float most = 0;
            for (const RainRecord& r : d.records) {
                if (!usable(r.amount)) continue;
                const float hours = static_cast<float>(r.end - r.start) / 60.0f;
                // A record with its own start and end is divided by its length: 6 mm in 30 minutes
                // gives 12 mm/hr, and a record without length counts as 0. Otherwise each amount
                // is taken as 15 minutes of rain: 3 mm also gives 12 mm/hr.
                const float rate = interval ? (hours > 0 ? r.amount / hours : 0.0f) : r.amount * 4;
                most = std::max(most, rate);
            }
            return shownPrecip(most, s);
        };
        return {oneSeries(interval ? "Maximum Intensity" : "Maximum Intensity (Based on 15 minute measurements)",
                          inches ? "Precipitation(in/hr)" : "Precipitation(mm/hr)", days, perDay(days, intensity)),
                {}};
    }
    case Chart::Solar:
        if (!s.includeSolar) return {std::nullopt, "No Solar Radiation data in input files"};
        return {oneSeries("Solar Radiation", "Solar Radiation(langleys)", days,
                          perDay(days, [](const ObservedDay& d) { return d.solar; })),
                {}};
    case Chart::DewPoint:
        if (!s.includeDewPoint) return {std::nullopt, "No Dew Point data in input files"};
        return {oneSeries("Dew Point", "Dew Point " + t, days, perDay(days, [](const ObservedDay& d) { return d.dewPoint; })),
                {}};
    case Chart::WindVelocity: {
        if (!s.includeWindVelocity) return {std::nullopt, "No Wind Velocity data in input files"};
        // Converts from metres per second, in the order of the wind unit's enumerators, which
        // kLabel shares: 10 m/s shows as about 22.37 miles/hr or 36 km/hr.
        static constexpr std::array<float, 3> kFactor{1.0f, 2.236932f, 3.6f};
        static constexpr std::array<const char*, 3> kLabel{"Wind Velocity(m/sec)", "Wind Velocity(miles/hr)",
                                                           "Wind Velocity(km/hr)"};
        const auto unit = static_cast<std::size_t>(s.windUnit);
        return {oneSeries("Wind Velocity", kLabel[unit], days,
                          perDay(days, [&](const ObservedDay& d) { return d.windVelocity * kFactor[unit]; })),
                {}};
    }
    }
    // Reached only by a value outside the enumeration; both the chart and the refusal are then
    // empty.
    return {};
}

}  // namespace observed_break_view
