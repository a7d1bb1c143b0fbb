// The written breakpoint climate file: values computed by hand, accepted by the
// engine's breakpoint check, and the fill from a generated climate file.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/config/session/Directories.h"
#include "engine/inputs/BreakpointClimate.h"
#include "engine/inputs/BreakpointWriter.h"
#include "engine/inputs/BreakpointWriterFill.h"
#include "engine/inputs/BreakpointWriterStats.h"
#include "support/TestSupport.h"

using namespace breakpoint_writer;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

// Builds a day whose precipTotal is summed from the records, and the sum has to come before the
// move, which empties the argument. The other quantities are fixed, so expected lines can be
// worked out once: a dew point of 23 F is (23 - 32) / 1.8 = -5.0 C.
ObservedDay breakpointWriterFileRow(int month, int day, int year, float tmax, float tmin, std::vector<RainRecord> records = {}) {
    ObservedDay d;
    d.month = month;
    d.day = day;
    d.year = year;
    d.tmax = tmax;
    d.tmin = tmin;
    d.solar = 150;
    d.windVelocity = 4.5f;
    d.windDirection = 270;
    d.dewPoint = 23;  // F
    for (const RainRecord& r : records) d.precipTotal += r.amount;
    d.records = std::move(records);
    return d;
}

std::vector<std::string> breakpointWriterFileLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

WriterInput input() {
    WriterInput in;
    in.eventPath = "/data/events.txt";
    in.dailyPath = "/data/daily.txt";
    in.station = {"MILLBROOK EXPERIMENT FARM", "IA", 41.99, -93.62f, 292.6f};
    in.dewPointFromDailyFile = true;
    return in;
}

}  // namespace

TEST(BreakpointWriterFile, ValuesByHandAndTheBreakpointCheckAcceptsTheFile) {
    TempDir tmp;
    // The directories are set before climatesDir() is asked for on the next line.
    gDirectories.set(tmp.str(), tmp.str(), tmp.str());
    std::filesystem::create_directories(gDirectories.climatesDir());
    // Two-digit years, temperatures in F; a row without a month is no day of the
    // file; the missing maximum of January 2 takes January's mean.
    const ObservedDayTable days{breakpointWriterFileRow(1, 1, 98, 50, 32, {{600, -1, 1.0f}, {640, -1, 1.0f}}), breakpointWriterFileRow(-999, 5, 98, 60, 40),
                                breakpointWriterFileRow(1, 2, 98, -999, 41), breakpointWriterFileRow(1, 3, 98, 68, 50)};
    const std::string text = breakpointFileText(days, input());
    const auto l = breakpointWriterFileLines(text);
    // Fifteen header lines, three day lines and three breakpoint lines: only January 1 has rain,
    // and the row with month -999 adds no line at all.
    ASSERT_EQ(l.size(), 15u + 3u + 3u);
    EXPECT_EQ(l[0], "4.30\t/data/events.txt\t/data/daily.txt");
    EXPECT_EQ(l[1], "   1   1   0");
    EXPECT_EQ(l[2], "Station:MILLBROOK EXPERIMENT FARM IA        TROVDESK:2004");
    // The elevation 292.6 appears as 292, so its fraction is dropped and not rounded up. Year 98
    // appears as 1998.
    EXPECT_EQ(l[4], "  41.99     -93.62       292        1        1998        1");
    EXPECT_EQ(l[6], "  15.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0");  // (50+68)/2 F
    // (32 + 41 + 50) / 3 is 41 F, which is 5.0 C. The mean is the same with or without January 2,
    // so this line does not tell whether a day lacking its maximum counts for the minimum.
    EXPECT_EQ(l[8], "   5.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0");
    EXPECT_EQ(l[10], " 150.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0");
    EXPECT_EQ(l[12], "   2.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0   0.0");
    // The day comes before the month here, then the year and the number of breakpoint lines that
    // follow. The temperatures are the row's 50 F and 32 F in Celsius.
    EXPECT_EQ(l[15], "    1   1  1998   3   10.00   0.00 150.0    4.50  270.0  -5.0");
    // The first record is at minute 600, hour 10.00, and the storm starts half an hour before it
    // at depth 0. The second is at minute 640, hour 10.67. Depths accumulate, so it shows 2.000
    // and not 1.000.
    EXPECT_EQ(l[16], "9.50   0.000");
    EXPECT_EQ(l[17], "10.00   1.000");
    EXPECT_EQ(l[18], "10.67   2.000");
    // The 15.00 is January's mean maximum standing in for -999. Without rain the breakpoint count
    // is 0 and the next day follows directly.
    EXPECT_EQ(l[19], "    2   1  1998   0   15.00   5.00 150.0    4.50  270.0  -5.0");
    EXPECT_EQ(l[20], "    3   1  1998   0   20.00  10.00 150.0    4.50  270.0  -5.0");

    ASSERT_TRUE(writeBreakpointFile((tmp / "bp.cli").string(), text));
    // Reading the file back ties the writer to the reader: the day total must equal the last
    // accumulated depth, 2.0, and day indexes start at 0, so index 2 is January 3.
    breakpointClimate check((tmp / "bp.cli").string());
    EXPECT_TRUE(check.isContinuous());
    EXPECT_FALSE(check.hasReport()) << readText(breakpointClimate::reportPath());
    EXPECT_EQ(check.getDayCount(), 3);
    EXPECT_FLOAT_EQ(check.getDayTotal(0), 2.0f);
    int m = 0, d = 0, y = 0;
    check.getDayDate(2, m, d, y);
    EXPECT_EQ(std::vector<int>({m, d, y}), std::vector<int>({1, 3, 1998}));
}

TEST(BreakpointWriterFile, FileWithoutWindAndUnitsAsTheyStand) {
    WriterInput in = input();
    // The flag shows as the third number of the second line, and both wind columns become zero
    // although the row holds 4.5 and 270.
    in.withoutWind = true;
    // With Celsius input nothing is converted, so the dew point 23 is written as 23.0 and not as
    // -5.0.
    in.temperatureUnit = observed_break::TemperatureUnit::C;
    const auto l = breakpointWriterFileLines(breakpointFileText({breakpointWriterFileRow(1, 1, 2005, 3.5f, -2.25f)}, in));
    EXPECT_EQ(l[1], "   1   1   1");
    EXPECT_EQ(l[15], "    1   1  2005   0    3.50  -2.25 150.0    0.00    0.0  23.0");
}

TEST(BreakpointWriterFile, YearsAndMonthlyMeansAtTheirLimits) {
    struct YearCase {
        int year, written;
    };
    // Short years are taken as 19xx, even small ones: 5 becomes 1905, not 2005.
    for (const YearCase c : {YearCase{1998, 1998}, {98, 1998}, {2005, 2005}, {5, 1905}}) EXPECT_EQ(writtenYear(c.year), c.written);

    // A hundred and one years of one January day each: the last year is not counted.
    ObservedDayTable days;
    for (int y = 1; y <= 101; ++y) days.push_back(breakpointWriterFileRow(1, 1, 1900 + y, 10, 0, {{600, -1, 1.0f}}));
    // An outlier in the row that must be left out: if it counted, the mean maximum would be (100 *
    // 10 + 1000) / 101, about 19.8, instead of 10.
    days.back().tmax = 1000;
    const MonthlyMeans means = monthlyMeans(days, false);
    EXPECT_EQ(means.validDays[0], 100);
    EXPECT_FLOAT_EQ(means.tmax[0], 10.0f);
    // Rows of the same month that follow each other form one run, whatever their years. Rainfall
    // is divided by runs and not by days, so a hundred days of 1.0 give 100.0.
    EXPECT_EQ(means.runs[0], 1);
    EXPECT_FLOAT_EQ(means.rainfall[0], 100.0f);
    // Invalid rows count for runs only; months without rows stay 0, never undefined.
    ObservedDayTable some{breakpointWriterFileRow(3, 1, 2001, -999, 0), breakpointWriterFileRow(3, 2, 2001, 10, 0), breakpointWriterFileRow(13, 3, 2001, 99, 99), breakpointWriterFileRow(3, 4, 2001, 20, 0)};
    const MonthlyMeans m2 = monthlyMeans(some, true);
    // The row with month 13 lies between two March rows and still does not split their run.
    EXPECT_EQ(m2.runs[2], 1);
    EXPECT_EQ(m2.validDays[2], 2);
    // Only 10 and 20 enter the mean, 15 F, because the -999 row is left out; the conversion gives
    // about -9.44 C.
    EXPECT_NEAR(m2.tmax[2], (15.0f - 32.0f) / 1.8f, 1e-4f);
    // Indexes are months from 0. A month without rows must skip the conversion, since converting 0
    // F would leave -17.8.
    for (std::size_t k : {0u, 1u, 3u, 11u}) {
        EXPECT_EQ(m2.tmax[k], 0.0f);
        EXPECT_EQ(m2.tmin[k], 0.0f);
        EXPECT_EQ(m2.rainfall[k], 0.0f);
    }
}

TEST(BreakpointWriterFile, GeneratorAnswersAndFillOfTheQuantitiesNotIncluded) {
    const ObservedDayTable two{breakpointWriterFileRow(1, 1, 2001, 0, 0), breakpointWriterFileRow(12, 31, 2003, 0, 0)};
    // The answers carry the first year and the number of years, 2003 - 2001 + 1 = 3, taken from
    // the table's ends although it has just two rows.
    EXPECT_EQ(generatorAnswers(two), "\ntemp.par\nn\n5\n2001\n3\ntmpout.cli\nn\n");

    TempDir tmp;
    std::string generated;
    for (int k = 0; k < 15; ++k) generated += "header\n";
    // Each line starts with day, month and year; its last four numbers are solar, wind velocity,
    // wind direction and dew point. The unreadable line for January 2 must not end the search for
    // that day.
    generated += "1 1 2001 0.0 0 0 0 1 -1 111.0 1.5 90.0 -3.0\n"
                 "2 1 2001 0.0 0 0 0 1 -1 not a day line\n"
                 "3 1 2001 0.0 0 0 0 1 -1 333.0 3.5 270.0 -1.0\n"
                 "2 1 2001 0.0 0 0 0 1 -1 222.0 2.5 180.0 -2.0\n";
    writeText(tmp / "tmpout.cli", generated);
    observed_break::ObservedBreakSettings s;
    // Only solar is marked as included, so it keeps 150 while the other three are overwritten from
    // the generated file.
    s.includeSolar = true;  // read from the daily file: kept
    ObservedDayTable days{breakpointWriterFileRow(1, 1, 2001, 0, 0), breakpointWriterFileRow(1, 2, 2001, 0, 0)};
    EXPECT_TRUE(readGeneratedFill((tmp / "tmpout.cli").string(), s, days));
    EXPECT_EQ(days[0].solar, 150.0f);
    EXPECT_EQ(days[0].windVelocity, 1.5f);
    EXPECT_EQ(days[0].windDirection, 90.0f);
    EXPECT_EQ(days[0].dewPoint, -3.0f);
    // January 3 is passed over until January 2 comes.
    EXPECT_EQ(days[1].windVelocity, 2.5f);
    EXPECT_EQ(days[1].dewPoint, -2.0f);
    EXPECT_FALSE(readGeneratedFill((tmp / "missing.cli").string(), s, days));
}
