// The series writers of the plot files.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"
#include "runner/DailySeries.h"
#include "runner/RunnerTestSupport.h"

using namespace daily_series;
using runner_test::linesOf;

namespace {

// A series of `years` simulated years whose value on day d of year y is f(y, d).
template <class F>
std::vector<float> seriesOf(int years, F f) {
    std::vector<float> v;
    for (int y = 1; y <= years; ++y)
        for (int d = 1; d <= daysInYear(y); ++d) v.push_back(static_cast<float>(f(y, d)));
    return v;
}

std::string fileText(const testing_support::TempDir& dir, const char* name) {
    return testing_support::readText(dir / name);
}

}  // namespace

TEST(DailySeries, Calendars) {
    struct Case {
        int dayNumber;
        bool leap;
        int month, day;
    };
    for (const Case c : {Case{1, false, 1, 1}, Case{31, false, 1, 31}, Case{32, false, 2, 1}, Case{59, false, 2, 28},
                         Case{60, false, 3, 1}, Case{60, true, 2, 29}, Case{365, false, 12, 31}, Case{366, true, 12, 31}}) {
        int m = 0, d = 0;
        monthDay(c.dayNumber, c.leap, m, d);
        EXPECT_EQ(m, c.month) << c.dayNumber;
        EXPECT_EQ(d, c.day) << c.dayNumber;
    }
    EXPECT_EQ(daysInYear(4), 366);
    EXPECT_EQ(daysInYear(5), 365);
}

TEST(DailySeries, CropPlotDaysFollowTheRotationsOperations) {
    rotation none;
    ASSERT_EQ(cropPlotDays(none).size(), 1u);
    EXPECT_EQ(cropPlotDays(none)[0].size(), 24u);
    EXPECT_EQ(rotationYears(none), 1);

    rotation r;
    r.appendEvent(5, 5, 1, 1);   // day 125 of year 1
    r.appendEvent(10, 15, 1, 1);  // day 288
    r.appendEvent(4, 25, 3, 1);  // day 115 of year 3, the last
    EXPECT_EQ(rotationYears(r), 3);
    const auto days = cropPlotDays(r);
    ASSERT_EQ(days.size(), 3u);
    const auto has = [](const std::vector<int>& set, int d) { return std::find(set.begin(), set.end(), d) != set.end(); };
    EXPECT_TRUE(has(days[0], 125) && has(days[0], 288));
    // The last operation, two years on, lies in every set it passes.
    EXPECT_TRUE(has(days[0], 115));
    EXPECT_TRUE(has(days[1], 115) && !has(days[1], 125));
    EXPECT_TRUE(has(days[2], 115));
    EXPECT_EQ(days[2].size(), 25u);
    EXPECT_TRUE(std::is_sorted(days[1].begin(), days[1].end()));
}

TEST(DailySeries, MeansPerRotationYear) {
    testing_support::TempDir dir;
    // Three simulated years on a rotation of two: year 1 and 3 are rotation year 1.
    const auto series = seriesOf(3, [](int y, int d) { return y * 1000 + d; });
    ASSERT_TRUE(writeDailyPlotSeries((dir / "d.txt").string(), series, 3, 2));
    const auto lines = linesOf(fileText(dir, "d.txt"));
    ASSERT_EQ(lines.size(), 730u);
    EXPECT_EQ(lines[0], "01-01-0001 2001.000000");
    EXPECT_EQ(lines[365], "01-01-0002 2001.000000");
    EXPECT_EQ(lines[729], "12-31-0002 2365.000000");

    // A rotation year without simulated years is left out.
    ASSERT_TRUE(writeDailyPlotSeries((dir / "one.txt").string(), series, 1, 2));
    EXPECT_EQ(linesOf(fileText(dir, "one.txt")).size(), 365u);

    rotation r;
    r.appendEvent(5, 5, 1, 1);
    const std::vector<float> ones(series.size(), 1.0f);
    const std::vector<Series> parts{series, ones};
    ASSERT_TRUE(writeCropPlotSeries((dir / "c.txt").string(), parts, 3, r));
    const auto crop = linesOf(fileText(dir, "c.txt"));
    ASSERT_EQ(crop.size(), 25u);
    EXPECT_EQ(crop[9], "05-05-0001 2126.000000");  // the mean over the three years, plus 1

    ASSERT_TRUE(writeDailySedimentSeries((dir / "s.txt").string(), ones, 1, 1, 2.0f, 4.0f));
    EXPECT_EQ(linesOf(fileText(dir, "s.txt"))[0],
              "01-01-0001 " + trov::strprintf("%f", 3.28084 * 0.453592 * 2.0 / 4.0 * 4.460544));
}

TEST(DailySeries, EveryDayAndYearlyTotals) {
    testing_support::TempDir dir;
    auto series = seriesOf(4, [](int, int d) { return d == 366 ? 100.0 : 1.0; });
    ASSERT_TRUE(writeDailySeriesAll((dir / "all.txt").string(), series, 4));
    const auto all = linesOf(fileText(dir, "all.txt"));
    ASSERT_EQ(all.size(), 1461u);
    EXPECT_EQ(all.back(), "12-31-0004 100.000000");
    EXPECT_EQ(all[365 * 3 + 59], "02-29-0004 1.000000");

    // The leap day counts in the year's total; a value that is not a number does not.
    series[0] = std::numeric_limits<float>::quiet_NaN();
    const auto totals = sumDailyByYear(series, 4);
    EXPECT_FLOAT_EQ(totals[0], 364.0f);
    EXPECT_FLOAT_EQ(totals[3], 465.0f);
    series[0] = 1.0f;
    ASSERT_TRUE(writeYearlySeries((dir / "y.txt").string(), series, 4));
    EXPECT_EQ(linesOf(fileText(dir, "y.txt"))[3], "4    465.000000");

    // Half months leave the leap day out and give the spread over the rotation year's years.
    const auto rising = seriesOf(2, [](int y, int) { return y; });
    ASSERT_TRUE(writeHalfMonthSeries((dir / "h.txt").string(), rising, 2, 1));
    const auto half = linesOf(fileText(dir, "h.txt"));
    ASSERT_EQ(half.size(), 24u);
    EXPECT_EQ(half[0], "01-01-0001 22.500000 7.500000 7.500000");  // 15 days of 1 and of 2
    EXPECT_EQ(half[23], "12-16-0001 24.000000 8.000000 8.000000");  // 16 days to the 365th
}
