/*
 * Turns flat daily series into the text of plot files. DayReader finds a day of a simulated year
 * in the flat series, and RotationSums uses it to gather the simulated years that fall on the same
 * rotation year, from which the daily means come. Other writers keep the simulated years apart or
 * work on half-month sums. Nothing is kept between calls: a writer builds its whole text in memory
 * and hands it to writeOutputFile once. The day numbering here must agree with the layout of the
 * series, or values land on the wrong dates.
 */
#include "runner/DailySeries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/config/text/UnitFactors.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"
#include "runner/OutputFile.h"

namespace daily_series {

namespace {

constexpr int kCommonDays = 365;
// Days that precede each month, with the length of the year as the last entry: 59 days precede
// March, so day 60 of a common year is 1 March.
constexpr std::array<int, 13> kCommonStarts{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kLeapStarts{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Runs parallel to kHalfMonthDays: entry 3 is "02-15" there as day 46, which is 31 + 15. A change
// to one table needs the same change in the other.
constexpr const char* kHalfMonthKeys[kHalfMonths] = {"01-01", "01-16", "02-01", "02-15", "03-01", "03-16",
                                                     "04-01", "04-16", "05-01", "05-16", "06-01", "06-16",
                                                     "07-01", "07-16", "08-01", "08-16", "09-01", "09-16",
                                                     "10-01", "10-16", "11-01", "11-16", "12-01", "12-16"};

// The value of day d (from 1) of simulated year y; 0 past the series' end.
class DayReader {
public:
    explicit DayReader(Series series) : series_(series) {}
    float at(int year, int day) const {
        // The index counts from 0 and the day from 1. Years are expected from 1 up, as the loops
        // here supply them.
        const std::size_t i = static_cast<std::size_t>(startOf(year) + day - 1);
        return i < series_.size() ? series_[i] : 0.0f;
    }
    static long startOf(int year) {
        const long before = year - 1;
        // The quotient counts the leap years already passed: year 5 starts at 4 * 365 + 1 = 1461.
        return before * kCommonDays + before / 4;
    }

private:
    Series series_;
};

// In a rotation of 3 years, simulated year 3 belongs to rotation year 3 and year 4 to rotation
// year 1 again. The count must be at least 1, since it is a divisor; callers raise it to 1 first.
int rotationYearOf(int simulationYear, int rotationYearCount) { return (simulationYear - 1) % rotationYearCount + 1; }

// Per rotation year, the sum of each common-year day over its simulated years and their number.
struct RotationSums {
    // Entry 0 of each array stays unused so that the day number is the index.
    std::vector<std::array<double, kCommonDays + 1>> sums;
    std::vector<int> years;

    RotationSums(Series series, int simulationYears, int rotationYearCount)
        : sums(static_cast<std::size_t>(std::max(1, rotationYearCount)), std::array<double, kCommonDays + 1>{}),
          years(sums.size(), 0) {
        const DayReader reader(series);
        const int r = static_cast<int>(sums.size());
        for (int y = 1; y <= simulationYears; ++y) {
            const auto k = static_cast<std::size_t>(rotationYearOf(y, r) - 1);
            ++years[k];
            // Days are matched by number, not by date: day 60 adds to one sum whether it is 29
            // February or 1 March, and day 366 is not added.
            for (int d = 1; d <= kCommonDays; ++d) sums[k][static_cast<std::size_t>(d)] += reader.at(y, d);
        }
    }
    // The caller must skip a rotation year without simulated years first, as the divisor would be
    // 0.
    double mean(std::size_t k, int day) const { return sums[k][static_cast<std::size_t>(day)] / years[k]; }
};

// Day 60 of a common year with year 2 and value 1.5 gives "03-01-0002 1.500000".
std::string datedLine(int dayNumber, bool leap, int year, double value) {
    int month = 0, day = 0;
    monthDay(dayNumber, leap, month, day);
    return trov::strprintf("%02d-%02d-%04d %f\n", month, day, year, value);
}

std::string dailyMeans(Series series, int years, int rotationYearCount, double factor) {
    const RotationSums s(series, years, rotationYearCount);
    std::string text;
    for (std::size_t k = 0; k < s.sums.size(); ++k) {
        // A run shorter than the rotation leaves later rotation years empty: 2 simulated years in
        // a rotation of 3 write nothing for the third.
        if (s.years[k] == 0) continue;
        for (int d = 1; d <= kCommonDays; ++d) text += datedLine(d, false, static_cast<int>(k) + 1, s.mean(k, d) * factor);
    }
    return text;
}

}  // namespace

// Simulated years are not calendar years, so there is no exception for centuries and year 100 has
// 366 days. DayReader::startOf counts by the same rule, and the two must change together.
bool isLeapYear(int simulationYear) { return simulationYear % 4 == 0; }
int daysInYear(int simulationYear) { return isLeapYear(simulationYear) ? 366 : kCommonDays; }

void monthDay(int dayNumber, bool leap, int& month, int& day) {
    const auto& starts = leap ? kLeapStarts : kCommonStarts;
    // Moves on while the next month starts before the day. Day 60 passes 31 and 59 in a common
    // year and gives 1 March; in a leap year it stops at the 60 and gives 29 February. The bound
    // of 11 keeps the result within December.
    int m = 0;
    while (m < 11 && starts[static_cast<std::size_t>(m) + 1] < dayNumber) ++m;
    month = m + 1;
    day = dayNumber - starts[static_cast<std::size_t>(m)];
}

int rotationYears(const rotation& r) {
    if (r.events().empty()) return 1;
    // Relies on the operations being in date order, so that the last one has the highest year.
    return std::max(1, r.events().back()->getYear());
}

// Walking the dated operations in order: an operation of the current rotation
// year adds its day; one of a later year closes the current year's set and
// opens the next with the half-month days and its own day, until its year is
// reached. The last operation also adds its day to each set it closes.
std::vector<std::vector<int>> cropPlotDays(const rotation& r) {
    // Sets keep the days sorted and drop an operation's day that is also a half-month day.
    const std::set<int> halfMonth(std::begin(kHalfMonthDays), std::end(kHalfMonthDays));
    std::vector<std::vector<int>> years;
    std::set<int> current = halfMonth;
    int year = 1;
    const auto& events = r.events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const rotationEvent& e = *events[i];
        const int day = e.getDayOfYear();
        const bool last = i + 1 == events.size();
        // With operations on day 100 of year 1 and day 125 of year 3, the last one adds 125 to
        // year 1, and the skipped year 2 and year 3 get the half-month days and 125.
        while (e.getYear() > year) {
            if (last) current.insert(day);
            years.emplace_back(current.begin(), current.end());
            current = halfMonth;
            current.insert(day);
            ++year;
        }
        current.insert(day);
    }
    // The year still open is closed here; a rotation without operations thus gives one set of
    // half-month days.
    years.emplace_back(current.begin(), current.end());
    return years;
}

std::vector<float> addSeries(std::span<const Series> series) {
    std::size_t length = 0;
    // The sum is as long as the longest series, so the shorter ones can be added without a bounds
    // check.
    for (Series s : series) length = std::max(length, s.size());
    std::vector<float> sum(length, 0.0f);
    for (Series s : series)
        for (std::size_t i = 0; i < s.size(); ++i) sum[i] += s[i];
    return sum;
}

bool writeCropPlotSeries(const std::string& file, std::span<const Series> series, int years, const rotation& r) {
    const std::vector<float> total = addSeries(series);
    const std::vector<std::vector<int>> days = cropPlotDays(r);
    const RotationSums s(total, years, rotationYears(r));
    std::string text;
    // A rotation year past the operations' last set plots the half-month days.
    const std::vector<int> halfMonth(std::begin(kHalfMonthDays), std::end(kHalfMonthDays));
    for (std::size_t k = 0; k < s.sums.size(); ++k) {
        if (s.years[k] == 0) continue;
        const std::vector<int>& set = k < days.size() ? days[k] : halfMonth;
        // Sums exist for days 1 to 365 only, so an operation on day 366 must be passed over before
        // its mean is looked up.
        for (int d : set)
            if (d >= 1 && d <= kCommonDays) text += datedLine(d, false, static_cast<int>(k) + 1, s.mean(k, d));
    }
    return writeOutputFile(file, text);
}

bool writeDailyPlotSeries(const std::string& file, Series series, int years, int rotationYearCount) {
    return writeOutputFile(file, dailyMeans(series, years, rotationYearCount, 1.0));
}

bool writeDailyValueSeries(const std::string& file, int years, const rotation& r, std::span<const Series> series) {
    const std::vector<float> total = addSeries(series);
    return writeDailyPlotSeries(file, total, years, rotationYears(r));
}

bool writeDailyAdditionSeries(const std::string& file, Series series, int years, const rotation& r, Series second,
                              Series third) {
    // An empty second or third series adds nothing to the sum.
    const std::array<Series, 3> all{series, second, third};
    return writeDailyValueSeries(file, years, r, all);
}

bool writeDailySedimentSeries(const std::string& file, Series series, int years, int rotationYearCount, float width,
                              float area) {
    // An element without area has no amount per area to give.
    const double factor = area > 0 ? unit_factor::kFeetPerMetreShort * 0.453592 * width / area * 4.460544 : 0.0;
    return writeOutputFile(file, dailyMeans(series, years, rotationYearCount, factor));
}

bool writeDailySeriesAll(const std::string& file, Series series, int years) {
    const DayReader reader(series);
    std::string text;
    // No averaging here: leap years get their day 366, and days past the end of the series are
    // written as 0.
    for (int y = 1; y <= years; ++y)
        for (int d = 1; d <= daysInYear(y); ++d) text += datedLine(d, isLeapYear(y), y, reader.at(y, d));
    return writeOutputFile(file, text);
}

bool writeHalfMonthSeries(const std::string& file, Series series, int years, int rotationYearCount) {
    const int r = std::max(1, rotationYearCount);
    const DayReader reader(series);
    struct Stats {
        double sum = 0, largest = 0, smallest = 0;
        int count = 0;
    };
    std::vector<std::array<Stats, kHalfMonths>> stats(static_cast<std::size_t>(r));
    for (int y = 1; y <= years; ++y) {
        auto& year = stats[static_cast<std::size_t>(rotationYearOf(y, r) - 1)];
        for (int h = 0; h < kHalfMonths; ++h) {
            // A half month ends the day before the next one starts, so the first covers days 1 to
            // 15 and the last days 350 to 365.
            const int last = h + 1 < kHalfMonths ? kHalfMonthDays[h + 1] - 1 : kCommonDays;
            double sum = 0;
            for (int d = kHalfMonthDays[h]; d <= last; ++d) sum += reader.at(y, d);
            Stats& s = year[static_cast<std::size_t>(h)];
            // The first sum sets both extremes; starting from 0 would hold the smallest at 0 for
            // positive sums.
            s.largest = s.count == 0 ? sum : std::max(s.largest, sum);
            s.smallest = s.count == 0 ? sum : std::min(s.smallest, sum);
            s.sum += sum;
            ++s.count;
        }
    }
    std::string text;
    for (std::size_t k = 0; k < stats.size(); ++k) {
        for (int h = 0; h < kHalfMonths; ++h) {
            const Stats& s = stats[k][static_cast<std::size_t>(h)];
            if (s.count == 0) continue;
            const double mean = s.sum / s.count;
            // Sums of 2, 4 and 9 give a mean of 5, then 4 above it and 3 below it.
            text += trov::strprintf("%s-%04d %f %f %f\n", kHalfMonthKeys[h], static_cast<int>(k) + 1, mean,
                                    s.largest - mean, mean - s.smallest);
        }
    }
    return writeOutputFile(file, text);
}

bool writeYearlySeries(const std::string& file, Series series, int years) {
    const std::vector<float> totals = sumDailyByYear(series, years);
    std::string text;
    for (int y = 1; y <= years; ++y)
        text += trov::strprintf("%-4d %f\n", y, static_cast<double>(totals[static_cast<std::size_t>(y) - 1]));
    return writeOutputFile(file, text);
}

std::vector<float> sumDailyByYear(Series series, int years) {
    const DayReader reader(series);
    // A negative count would turn into a huge size when cast, so it is raised to 0 and gives an
    // empty result.
    std::vector<float> totals(static_cast<std::size_t>(std::max(0, years)), 0.0f);
    for (int y = 1; y <= years; ++y) {
        float total = 0;
        for (int d = 1; d <= daysInYear(y); ++d) {
            const float v = reader.at(y, d);
            // One value that is not a number would otherwise make the total of the whole year not
            // a number.
            if (!std::isnan(v)) total += v;
        }
        totals[static_cast<std::size_t>(y) - 1] = total;
    }
    return totals;
}

}  // namespace daily_series
