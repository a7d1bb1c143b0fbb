/*
 * Turns weather records into what the importer page displays: headings, row texts, axis labels and
 * chart series. Units come from the layout or the data's own flags, and values are shown in those
 * units without conversion. The series functions put one point in for each record, so gaps are
 * filled or marked but never dropped.
 */
#include "desktop/climate/importer/WeatherImportView.h"

#include "platform/core/Format.h"

namespace weather_import_view {

namespace ow = observed_weather;

namespace {

const char* precipitationUnitText(const ow::WeatherData& data) {
    // The layout decides first, since three of them have a fixed unit; only a custom layout goes
    // on to the unit stored with the data.
    switch (data.layout) {
        case ow::Layout::UsStation: return "hundreths in";
        case ow::Layout::Gds:
        case ow::Layout::Ghcn: return "mm";
        case ow::Layout::Custom: break;
    }
    switch (data.precipUnit) {
        case ow::PrecipUnit::Mm: return "mm";
        case ow::PrecipUnit::Inches: return "in";
        case ow::PrecipUnit::Hundredths: return "hundreths in";
        case ow::PrecipUnit::TenthsMm: return "tenths mm";
    }
    return "mm";
}

}  // namespace

std::string temperatureUnit(bool celsius) { return celsius ? "C" : "F"; }

std::array<std::string, 3> valueHeadings(const ow::WeatherData& data) {
    return {"Max Temp (" + temperatureUnit(data.tmaxCelsius) + ")", "Min Temp (" + temperatureUnit(data.tminCelsius) + ")",
            std::string("Precip (") + precipitationUnitText(data) + ")"};
}

std::array<std::string, 4> rowTexts(const ow::DailyRecord& r) {
    return {trov::strprintf("%02d-%02d-%04d", r.month, r.day, ow::displayYear(r.year)),
            trov::strprintf("%.1f", static_cast<double>(r.tmax)), trov::strprintf("%.1f", static_cast<double>(r.tmin)),
            trov::strprintf("%.2f", static_cast<double>(r.precip))};
}

std::string precipitationLabel(const ow::WeatherData& data) {
    return std::string("Precipitation(") + precipitationUnitText(data) + ")";
}

Series precipitationSeries(const ow::WeatherData& data, bool assumeZero) {
    Series s;
    for (std::size_t i = 0; i < data.records.size(); ++i) {
        const float p = data.records[i].precip;
        s.x.push_back(static_cast<float>(i));
        s.y.push_back(ow::isMissing(p) ? (assumeZero ? 0.0f : ow::kMissing) : p);
    }
    return s;
}

std::array<Series, 2> temperatureSeries(const ow::WeatherData& data, bool fill, const ow::MonthlyMeans& means) {
    std::array<Series, 2> out;
    for (std::size_t i = 0; i < data.records.size(); ++i) {
        const ow::DailyRecord& r = data.records[i];
        // The means are in Fahrenheit: 50 becomes 10 for Celsius data. A missing mean must pass
        // unconverted, or -999 would turn into about -573 and could be taken for a temperature.
        auto inDataUnits = [](float meanF, bool celsius) {
            return ow::isMissing(meanF) || !celsius ? meanF : ow::celsius(meanF);
        };
        const float meanTmax = inDataUnits(ow::monthValue(means.tmax, r.month), data.tmaxCelsius);
        const float meanTmin = inDataUnits(ow::monthValue(means.tmin, r.month), data.tminCelsius);
        // A measured value is returned as it is and leaves its flag false. The flag becomes true
        // only when a mean really took the place of a missing value.
        auto value = [&](float v, float mean, bool& filled) {
            if (!ow::isMissing(v)) return v;
            filled = fill && !ow::isMissing(mean);
            return filled ? mean : ow::kMissing;
        };
        bool maxFilled = false, minFilled = false;
        float tmax = value(r.tmax, meanTmax, maxFilled);
        float tmin = value(r.tmin, meanTmin, minFilled);
        // The repair needs both values of the day after filling, and the flags tell it which of
        // them are means and not measurements. It may change either one, so the values are stored
        // only afterwards.
        ow::repairInversion(tmax, tmin, maxFilled, minFilled, meanTmax, meanTmin);
        for (auto& s : out) s.x.push_back(static_cast<float>(i));
        out[0].y.push_back(tmax);
        out[1].y.push_back(tmin);
    }
    return out;
}

}  // namespace weather_import_view
