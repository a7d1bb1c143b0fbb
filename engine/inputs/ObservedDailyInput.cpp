// The climate generator's daily input from observed records.

#include <algorithm>
#include <optional>

#include "engine/config/session/ConfigurationText.h"
#include "engine/inputs/ObservedWeatherOutputs.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace observed_weather {

namespace {

// Makes the text for one set of records. The object serves a single write() call, since that moves
// the result out, and it holds references, so data and options must outlive it.
class DailyInputWriter {
public:
    DailyInputWriter(const WeatherData& data, const DailyInputOptions& options)
        : data_(data), options_(options), missingPrecip_(options.assumeZeroPrecip ? 0 : kMissingInt) {}

    // Checks the record years, then their span, then builds the text. Values that do not fit and
    // the count of years made are only known afterwards, so these two refusals come after
    // writeDays.
    DailyInput write() {
        const auto& records = data_.records;
        // No records give an empty text without a refusal.
        if (records.empty()) return std::move(out_);
        for (const DailyRecord& r : records)
            if (r.year < kEarliestDailyYear || r.year > kLatestDailyYear)
                return refuse(trov::strprintf("The daily data hold a record dated %d/%d/%d: the climate generator "
                                              "takes years from %d to %d only.",
                                              r.month, r.day, r.year, kEarliestDailyYear, kLatestDailyYear));
        // Years far apart are refused before their lines are made.
        const auto [earliest, latest] = std::minmax_element(
            records.begin(), records.end(), [](const DailyRecord& a, const DailyRecord& b) { return a.year < b.year; });
        // The difference of the years is one less than the years covered, so a difference equal to
        // the limit is already one year too many.
        if (latest->year - earliest->year >= kMostDailyInputYears) return refuseSpan();
        writeDays();
        if (badValue_)
            return refuse(trov::strprintf("The daily data or the station's monthly means hold the value %g, beyond "
                                          "what the climate generator's input can hold.",
                                          static_cast<double>(*badValue_)));
        // Needed besides the span check above, because records that jump back to an earlier year
        // make more years than the span shows.
        if (tooManyYears()) return refuseSpan();
        return std::move(out_);
    }

private:
    DailyInput refuse(std::string why) {
        trov::showErrorBox("Daily Climate Data", why);
        // A fresh result is returned, so none of the lines made so far reach the caller along with
        // the refusal.
        DailyInput refused;
        refused.refusal = std::move(why);
        return refused;
    }

    DailyInput refuseSpan() {
        return refuse(trov::strprintf("The daily data with the days between their records span more than %d "
                                      "years: the climate generator takes at most %d years of daily data.",
                                      kMostDailyInputYears, kMostDailyInputYears));
    }

    // Years of lines made, a year again after a jump back counted again.
    bool tooManyYears() const { return years_ > kMostDailyInputYears; }

    // The whole part of a value read from a file or the station's means; the
    // first one beyond an int is kept for the refusal.
    int whole(float value) {
        const std::optional<int> t = config_text::truncateToInt(value);
        if (!t && !badValue_) badValue_ = value;
        // The 0 only lets the current line be finished; write() discards the whole text once
        // badValue_ is set.
        return t.value_or(0);
    }

    // counter is the day of the year that the next line should have. With a first record on
    // January 3 and the next on January 5, days 1 and 2 are made as missing, day 3 is written, day
    // 4 is filled, day 5 is written, and the rest of the year is filled at the end.
    void writeDays() {
        const auto& records = data_.records;
        const DailyRecord& first = records.front();
        // Calls missingDay directly, so days before the first record do not set hadGaps as those
        // from fillGap do.
        for (int d = 1; d < dayOfYear(first.month, first.day, first.year); ++d) missingDay(d, first.year);
        int year = first.year;
        int counter = dayOfYear(first.month, first.day, first.year);
        for (std::size_t i = 0; i < records.size() && !tooManyYears(); ++i) {
            const DailyRecord& r = records[i];
            if (i > 0 && r.year != year) {
                // The rest of the earlier year, and any whole years between, get missing lines.
                fillGap(counter, daysInYear(year), year);
                // Does nothing when the year jumps back; the lines then simply go on with the
                // earlier year.
                for (int y = year + 1; y < r.year; ++y) fillGap(1, daysInYear(y), y);
                year = r.year;
                // The days of the new year before this record are then filled by the comparison
                // below.
                counter = 1;
            }
            const int day = dayOfYear(r.month, r.day, r.year);
            if (day > counter) {
                fillGap(counter, day - 1, year);
            } else if (day < counter) {
                fillGap(counter, daysInYear(year), year);
                fillGap(1, day - 1, year);
                // Set by hand because both fills can be empty, as when January 1 follows December
                // 31 of the same year number.
                out_.hadGaps = true;
            }
            recordLine(r);
            counter = day + 1;
        }
        fillGap(counter, daysInYear(year), year);
    }

    float meanTmax(int month) const { return monthValue(options_.means.tmax, month); }
    float meanTmin(int month) const { return monthValue(options_.means.tmin, month); }

    void line(int month, int day, int year, int precip, int tmax, int tmin, bool marked) {
        // A year counts whenever it differs from that of the line before, so 1990, 1991, 1990
        // counts as three. This comes before the return below, so years whose lines are left out
        // still count towards the limit.
        if (years_ == 0 || year != lineYear_) {
            ++years_;
            lineYear_ = year;
        }
        if (marked && options_.ignoreMissing) return;
        out_.text += trov::strprintf("%5d%5d%5d%5d%5d%5d%s\n", month, day, year, precip, tmax, tmin,
                                     marked ? "   *" : "");
    }

    void missingDay(int dayOfYearValue, int year) {
        int month = 1, day = 1;
        monthDayOfYear(dayOfYearValue, year, month, day);
        const bool fill = options_.fillTemperatures;
        line(month, day, year, missingPrecip_, fill ? whole(meanTmax(month)) : kMissingInt,
             fill ? whole(meanTmin(month)) : kMissingInt, true);
    }

    // Days from..to (inclusive) of the year as missing lines.
    void fillGap(int from, int to, int year) {
        // An empty range, with from above to, makes no line and leaves hadGaps alone; callers rely
        // on this when no day is missing.
        for (int d = from; d <= to && !tooManyYears(); ++d) {
            missingDay(d, year);
            out_.hadGaps = true;
        }
    }

    void recordLine(const DailyRecord& r) {
        bool marked = false;
        int precip = missingPrecip_;
        if (isMissing(r.precip)) marked = true;
        else precip = whole(r.precip / divisorToHundredths(data_.precipUnit));
        // Recorded Celsius values are converted, while the monthly mean is used as it stands. A
        // missing value marks the line even when the mean fills it; filled tells repairInversion
        // which value may be shifted.
        auto temperature = [&](float value, bool celsiusValue, float mean, bool& filled) {
            if (!isMissing(value)) return celsiusValue ? fahrenheit(value) : value;
            marked = true;
            filled = options_.fillTemperatures && !isMissing(mean);
            return filled ? mean : kMissing;
        };
        bool tmaxFilled = false, tminFilled = false;
        float tmax = temperature(r.tmax, data_.tmaxCelsius, meanTmax(r.month), tmaxFilled);
        float tmin = temperature(r.tmin, data_.tminCelsius, meanTmin(r.month), tminFilled);
        // Runs on the unrounded values, before whole() truncates them. The mark is set only when
        // two recorded values were replaced, since a filled one has set it already.
        if (repairInversion(tmax, tmin, tmaxFilled, tminFilled, meanTmax(r.month), meanTmin(r.month))) marked = true;
        line(r.month, r.day, r.year, precip, whole(tmax), whole(tmin), marked);
    }

    const WeatherData& data_;
    const DailyInputOptions& options_;
    const int missingPrecip_;
    DailyInput out_;
    int years_ = 0;  // of the lines made, left out or not
    int lineYear_ = 0;
    std::optional<float> badValue_;
};

}  // namespace

// Settles a minimum above the maximum, changing a filled value rather than a recorded one and
// keeping the spread of the means. With means of 80 and 60, a recorded minimum of 85 moves a
// filled maximum from 80 to 105, and a recorded maximum of 50 moves a filled minimum from 60 to
// 30.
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
    // Both values were recorded and neither can be preferred, so both give way to the means, and
    // true tells the caller to mark the line.
    tmax = meanTmax;
    tmin = meanTmin;
    return true;
}

DailyInput dailyInputText(const WeatherData& data, const DailyInputOptions& options) {
    return DailyInputWriter(data, options).write();
}

}  // namespace observed_weather
