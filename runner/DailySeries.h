#pragma once
// The series writers of the runner's plot files. A daily series holds the
// simulated years one after the other, year y (from 1) with 366 days when y is
// divisible by 4 and 365 otherwise, as the graphics output delivers it. A
// simulated year y belongs to rotation year ((y - 1) mod R) + 1 of a rotation
// of R years. Every writer replaces its file; lines of dated values read
// "%02d-%02d-%04d %f" (month, day, a year, the value). A writer returns false
// when its file could not be written (reported, see OutputFile.h).

#include <span>
#include <string>
#include <vector>

class rotation;

namespace daily_series {

using Series = std::span<const float>;

inline constexpr int kHalfMonths = 24;
// Day numbers of the 1st and 16th of each month (the 15th in February), common year.
inline constexpr int kHalfMonthDays[kHalfMonths] = {1,   16,  32,  46,  60,  75,  91,  106, 121, 136, 152, 167,
                                                    182, 197, 213, 228, 244, 259, 274, 289, 305, 320, 335, 350};

bool isLeapYear(int simulationYear);
int daysInYear(int simulationYear);
// Month and day of a day number of a common or a leap year.
void monthDay(int dayNumber, bool leap, int& month, int& day);

// The rotation year of its last dated operation; 1 without one.
int rotationYears(const rotation& r);
// The days plotted for each rotation year: the half-month days and the days of
// the rotation's dated operations (see writeCropPlotSeries).
std::vector<std::vector<int>> cropPlotDays(const rotation& r);

// Day by day sums of one to four series (shorter ones count as 0).
std::vector<float> addSeries(std::span<const Series> series);

// Per rotation year, the mean over its simulated years of each day in its day set.
[[nodiscard]] bool writeCropPlotSeries(const std::string& file, std::span<const Series> series, int years,
                                       const rotation& r);
// Per rotation year that holds simulated years, days 1 to 365 with their mean.
[[nodiscard]] bool writeDailyPlotSeries(const std::string& file, Series series, int years, int rotationYearCount);
// writeDailyPlotSeries of the series added up, the rotation years taken from the rotation.
[[nodiscard]] bool writeDailyValueSeries(const std::string& file, int years, const rotation& r,
                                         std::span<const Series> series);
[[nodiscard]] bool writeDailyAdditionSeries(const std::string& file, Series series, int years, const rotation& r,
                                            Series second,
                              Series third);
// writeDailyPlotSeries with the mean turned from the model's sediment per unit
// width into an amount per area: times 3.28084, 0.453592 and the width, over
// the area, times 4.460544.
[[nodiscard]] bool writeDailySedimentSeries(const std::string& file, Series series, int years, int rotationYearCount,
                                            float width,
                              float area);
// Every simulated day in order, dated with its own calendar and simulated year.
[[nodiscard]] bool writeDailySeriesAll(const std::string& file, Series series, int years);
// Per rotation year and half month, the mean of the half-month sums over the
// rotation year's simulated years, the largest minus the mean and the mean minus the smallest.
[[nodiscard]] bool writeHalfMonthSeries(const std::string& file, Series series, int years, int rotationYearCount);
// One line "%-4d %f" per simulated year with its total.
[[nodiscard]] bool writeYearlySeries(const std::string& file, Series series, int years);
// The total of each simulated year, values that are not numbers left out.
std::vector<float> sumDailyByYear(Series series, int years);

}  // namespace daily_series
