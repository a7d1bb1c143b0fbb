// The climate generator's daily input from observed records.

#include "engine/inputs/ObservedWeatherOutputs.h"
#include "platform/core/Format.h"

namespace observed_weather {

namespace {

class DailyInputWriter {
public:
    DailyInputWriter(const WeatherData& data, const DailyInputOptions& options)
        : data_(data), options_(options), missingPrecip_(options.assumeZeroPrecip ? 0 : kMissingInt) {}

    DailyInput write() {
        const auto& records = data_.records;
        if (records.empty()) return std::move(out_);
        const DailyRecord& first = records.front();
        for (int d = 1; d < dayOfYear(first.month, first.day, first.year); ++d) missingDay(d, first.year);
        int year = first.year;
        int counter = dayOfYear(first.month, first.day, first.year);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const DailyRecord& r = records[i];
            if (i > 0 && r.year != year) {
                // The rest of the earlier year, and any whole years between, get missing lines.
                fillGap(counter, daysInYear(year), year);
                for (int y = year + 1; y < r.year; ++y) fillGap(1, daysInYear(y), y);
                year = r.year;
                counter = 1;
            }
            const int day = dayOfYear(r.month, r.day, r.year);
            if (day > counter) {
                fillGap(counter, day - 1, year);
            } else if (day < counter) {
                fillGap(counter, daysInYear(year), year);
                fillGap(1, day - 1, year);
                out_.hadGaps = true;
            }
            recordLine(r);
            counter = day + 1;
        }
        fillGap(counter, daysInYear(year), year);
        return std::move(out_);
    }

private:
    float meanTmax(int month) const { return options_.means.tmax[static_cast<std::size_t>(month - 1)]; }
    float meanTmin(int month) const { return options_.means.tmin[static_cast<std::size_t>(month - 1)]; }

    void line(int month, int day, int year, int precip, int tmax, int tmin, bool marked) {
        if (marked && options_.ignoreMissing) return;
        out_.text += trov::strprintf("%5d%5d%5d%5d%5d%5d%s\n", month, day, year, precip, tmax, tmin,
                                     marked ? "   *" : "");
    }

    void missingDay(int dayOfYearValue, int year) {
        int month = 1, day = 1;
        monthDayOfYear(dayOfYearValue, year, month, day);
        const bool fill = options_.fillTemperatures;
        line(month, day, year, missingPrecip_, fill ? static_cast<int>(meanTmax(month)) : kMissingInt,
             fill ? static_cast<int>(meanTmin(month)) : kMissingInt, true);
    }

    // Days from..to (inclusive) of the year as missing lines.
    void fillGap(int from, int to, int year) {
        for (int d = from; d <= to; ++d) {
            missingDay(d, year);
            out_.hadGaps = true;
        }
    }

    void recordLine(const DailyRecord& r) {
        bool marked = false;
        int precip = missingPrecip_;
        if (isMissing(r.precip)) marked = true;
        else precip = static_cast<int>(r.precip / divisorToHundredths(data_.precipUnit));
        auto temperature = [&](float value, bool celsiusValue, float mean, bool& filled) {
            if (!isMissing(value)) return celsiusValue ? fahrenheit(value) : value;
            marked = true;
            filled = options_.fillTemperatures && !isMissing(mean);
            return filled ? mean : kMissing;
        };
        bool tmaxFilled = false, tminFilled = false;
        float tmax = temperature(r.tmax, data_.tmaxCelsius, meanTmax(r.month), tmaxFilled);
        float tmin = temperature(r.tmin, data_.tminCelsius, meanTmin(r.month), tminFilled);
        if (repairInversion(tmax, tmin, tmaxFilled, tminFilled, meanTmax(r.month), meanTmin(r.month))) marked = true;
        line(r.month, r.day, r.year, precip, static_cast<int>(tmax), static_cast<int>(tmin), marked);
    }

    const WeatherData& data_;
    const DailyInputOptions& options_;
    const int missingPrecip_;
    DailyInput out_;
};

}  // namespace

bool repairInversion(float& tmax, float& tmin, bool tmaxFilled, bool tminFilled, float meanTmax, float meanTmin) {
    // A value marked missing is no temperature to compare.
    if (isMissing(tmax) || isMissing(tmin) || tmin <= tmax) return false;
    if (tmaxFilled) {
        tmax = meanTmax - meanTmin + tmin;
        return false;
    }
    if (tminFilled) {
        tmin = tmax - (meanTmax - meanTmin);
        return false;
    }
    tmax = meanTmax;
    tmin = meanTmin;
    return true;
}

DailyInput dailyInputText(const WeatherData& data, const DailyInputOptions& options) {
    return DailyInputWriter(data, options).write();
}

}  // namespace observed_weather
