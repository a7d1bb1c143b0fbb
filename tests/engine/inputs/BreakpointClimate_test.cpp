/*
 * Checks the reader of breakpoint climate files, which examines a file as it is constructed and
 * writes the faults it finds to a report in the climates directory. Most tests build a file from a
 * good header and day lines, spoil one thing, and compare the whole report. The rest read the days
 * back as intervals, minute rates, totals and dates. The report's place comes from the global
 * gDirectories, so the fixture points that at a temporary directory before a reader is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/config/session/Directories.h"
#include "engine/inputs/BreakpointClimate.h"
#include "support/TestSupport.h"

using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

const std::string kFixtures = std::string(TROV_FIXTURES_DIR) + "/climates/";
const std::string kSamples = std::string(TROV_SOURCE_DIR) + "/sample/install/data/climates/";
// Reports are compared whole, so this head stands before the expected fault lines of every case
// that has a report.
const std::string kReportHead = "Breakpoint file checking...\n_______________________\n";
const std::string kMonthly = " 1 2 3 4 5 6 7 8 9 10 11 12\n";

// Lines 1 to 15 of a good breakpoint file; day lines follow from line 16.
std::string header(const std::string& line2 = "1 1 0") {
    // The minimum temperatures, 0 to 11, each lie one below the maximum of the same month, 1 to
    // 12, so the good header passes the comparison of the two lines.
    return "0.00\n" + line2 + "\n Station: TEST FARM IA\n heads\n41.9 -93.6 292 12 1 1\n max\n" + kMonthly +
           " min\n 0 1 2 3 4 5 6 7 8 9 10 11\n rad\n" + kMonthly + " prcp\n" + kMonthly + " head 1\n head 2\n";
}

// The count must match the breakpoint lines that the caller adds after this one, since the reader
// uses it to tell where the next day line begins. A case that wants a broken day gives a count
// that does not match.
std::string day(int d, int m, int y, int breakpoints) {
    return std::to_string(d) + " " + std::to_string(m) + " " + std::to_string(y) + " " + std::to_string(breakpoints) +
           " 3.1 -6.0 150. 4.2 250. -7.0\n";
}

// Two breakpoints whose fraction shows the times are hours and fractions.
const std::string kGoodBreakpoints = "1.25 0.0\n1.75 4.0\n";

// Gives each test its own directories, so reports of one test cannot be seen by another.
struct BreakpointTest : testing::Test {
    TempDir tmp;
    void SetUp() override {
        gDirectories.set(tmp.str(), tmp.str(), tmp.str());
        // The report is written into this directory, and without it no report comes about, as
        // UnwritableReportLeavesTheCheckSilent shows.
        std::filesystem::create_directories(gDirectories.climatesDir());
    }
    std::string reportPath() const { return gDirectories.climatesDir() + "/break_report.txt"; }
    // Writes the text as a file, has the reader examine it, and returns the report's text, or an
    // empty string if there is none. The optional flag receives whether the file counts as a
    // continuous breakpoint file.
    std::string check(const std::string& text, bool* continuous = nullptr) {
        writeText(tmp / "bp.cli", text);
        // The cases of a test share one directory, so the report of the case before must go first;
        // otherwise a clean file would seem to have one.
        std::filesystem::remove(reportPath());
        breakpointClimate bp((tmp / "bp.cli").string());
        if (continuous) *continuous = bp.isContinuous();
        // Holds the reader's own word against the disk for every text that passes through here.
        EXPECT_EQ(bp.hasReport(), std::filesystem::exists(reportPath()));
        return bp.hasReport() ? readText(reportPath()) : std::string();
    }
};

TEST_F(BreakpointTest, CleanFilesWriteNoReport) {
    for (const std::string& path : {kFixtures + "three_days_bp.cli", kSamples + "millbrook_bp_ia.cli"}) {
        SCOPED_TRACE(path);
        breakpointClimate bp(path);
        EXPECT_TRUE(bp.isOpen());
        EXPECT_TRUE(bp.isContinuous());
        EXPECT_FALSE(bp.hasReport());
        EXPECT_FALSE(std::filesystem::exists(reportPath()));
    }
    breakpointClimate sample(kSamples + "millbrook_bp_ia.cli");
    EXPECT_EQ(sample.getDayCount(), 365);
    // A rough lower bound that shows the amounts were read; the exact sum is checked on the small
    // fixture instead.
    EXPECT_GT(sample.sumDayTotals(), 100.0f);
}

TEST_F(BreakpointTest, FirstLinesDecideWhetherTheFileIsExamined) {
    struct Case {
        std::string text;
        bool continuous;
        std::string report;  // after the report's head; empty: no report
    };
    const Case cases[] = {
        {header("1 1 0") + day(1, 1, 2001, 2) + kGoodBreakpoints, true, ""},
        {header("1 1 1") + day(1, 1, 2001, 2) + kGoodBreakpoints, true, ""},
        {header("1 0 0") + "garbage\n", false, ""},
        {header("1 1") + "garbage\n", false, ""},
        {header("none") + "garbage\n", false,
         "Line 2: File is not marked as a continuous breakpoint,line should start with 1 1\n"},
        {"", false, "Line 1: Not a valid file, no data\n"},
        {"0.00\n", false, "Line 2: Not a valid file, no data\n"},
        {"version\n1 1 0\n", false, "Line 1: Line 1 should contain a version number, 0.00\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 12));
        bool continuous = false;
        const std::string report = check(c.text, &continuous);
        EXPECT_EQ(continuous, c.continuous);
        EXPECT_EQ(report, c.report.empty() ? "" : kReportHead + c.report);
    }
}

TEST_F(BreakpointTest, HeaderFaultsAreReportedAtTheirLines) {
    struct Case {
        std::string from, to;  // replaced in a good file
        std::string report;
    };
    // Two months with a minimum above the maximum, 9 over 5 and 99 over 10, give two messages,
    // while two negative radiation values give one for the whole line.
    const Case cases[] = {
        {" Station: TEST FARM IA", " TEST FARM IA", "Line 3: Missing station name, 'Station: city'\n"},
        {"41.9 -93.6 292 12 1 1", "41.9 -93.6 292 12 1", "Line 5: Station info not complete\n"},
        {" max\n" + kMonthly, " max\n 1 2 3\n",
         "Line 7: Missing or incorrect max temperatures\n"},
        {" 0 1 2 3 4 5 6 7 8 9 10 11", " 0 1 2 3 9 5 6 7 8 99 10 11",
         "Line 9: Max temperature is less than min temperature\n"
         "Line 9: Max temperature is less than min temperature\n"},
        {" rad\n" + kMonthly, " rad\n 1 2 -3 4 5 6 7 8 9 -10 11 12\n",
         "Line 11: Solar radiation should be greater than zero\n"},
        {" rad\n" + kMonthly, " rad\n 1 2 x\n", "Line 11: Missing or incorrect solar radiation\n"},
        {" prcp\n" + kMonthly, " prcp\n\n", "Line 13: Missing or incorrect precipitation\n"},
    };
    const std::string good = header() + day(1, 1, 2001, 2) + kGoodBreakpoints;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        std::string text = good;
        // Only the first match is replaced. The monthly numbers occur three times in the header,
        // so these cases search for the label together with its numbers.
        const auto at = text.find(c.from);
        // Without this a search text that no longer occurs would leave the good file unchanged.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        EXPECT_EQ(check(text), kReportHead + c.report);
    }
}

TEST_F(BreakpointTest, DayFaultsAreReportedAtTheirLines) {
    const std::string bp = kGoodBreakpoints;
    struct Case {
        const char* name;
        std::string days;  // from line 16
        std::string report;
    };
    // The date cases turn on leap years: 1900 is divisible by 100 but not by 400 and has no
    // February 29, while 2000 has one. Cases that start in February or December also draw the
    // message about January 1. A report at line -1 belongs to the file as a whole: a time of 1.75
    // cannot be hours and minutes, but 2.45 and 2.5 could be, and a file without breakpoints
    // offers no proof either.
    const Case cases[] = {
        {"first date not January 1", day(1, 2, 2001, 2) + bp, "Line 16: First date should be January 1\n"},
        {"February 29 1900 is missing a day", day(28, 2, 1900, 2) + bp + day(29, 2, 1900, 0) + day(1, 3, 1900, 0),
         "Line 16: First date should be January 1\n"
         "Line 19: Dates are not in the correct order, there must be no missing days\n"},
        {"March 1 1900 follows February 28", day(28, 2, 1900, 2) + bp + day(1, 3, 1900, 0),
         "Line 16: First date should be January 1\n"},
        {"February 29 2000 is a day", day(28, 2, 2000, 2) + bp + day(29, 2, 2000, 0) + day(1, 3, 2000, 0),
         "Line 16: First date should be January 1\n"},
        {"year end", day(31, 12, 2000, 2) + bp + day(1, 1, 2001, 0), "Line 16: First date should be January 1\n"},
        {"a day left out", day(1, 1, 2001, 2) + bp + day(3, 1, 2001, 0),
         "Line 19: Dates are not in the correct order, there must be no missing days\n"},
        {"nine numbers", day(1, 1, 2001, 2) + bp + "2 1 2001 0 3.1 -6.0 150. 4.2 250.\n",
         "Line 19: Incorrect format should be day month year max min rad vel dir dew\n"},
        {"bad month", day(1, 1, 2001, 2) + bp + day(2, 13, 2001, 0),
         "Line 19: Bad month and day\n"
         "Line 19: Dates are not in the correct order, there must be no missing days\n"},
        {"breakpoint not a number", day(1, 1, 2001, 3) + bp + "x 2.0\n",
         "Line 19: Breakpoint does not have correct format\n"},
        {"breakpoint extra data", day(1, 1, 2001, 3) + bp + "1.9 5.0 7\n", "Line 19: Breakpoint line has extra data\n"},
        {"breakpoints out of order", day(1, 1, 2001, 3) + bp + "1.5 5.0\n",
         "Line 19: Times or amounts are out of order - should be increasing\n"},
        {"amounts out of order", day(1, 1, 2001, 3) + bp + "1.9 3.0\n",
         "Line 19: Times or amounts are out of order - should be increasing\n"},
        {"zero-length interval", day(1, 1, 2001, 3) + bp + "1.75 5.0\n",
         "Line 19: Breakpoint times are the same, the interval has no length\n"},
        {"file ends inside a day", day(1, 1, 2001, 4) + bp + "1.9 5.0\n",
         "Line 20: Missing breakpoint, the file ends before the last breakpoint of the day\n"},
        {"over-long day line", "1 1 2001 2 3.1 -6.0 150. 4.2 250. -7.0" + std::string(300, ' ') + "x\n" + bp,
         "Line 16: Line is longer than 253 characters, the rest of it is ignored\n"},
        {"times in hours and minutes", day(1, 1, 2001, 2) + "2.45 0.0\n2.5 1.0\n",
         "Line -1: Check breakpoint times, the values shoule be in hours and fractions of an hour. 45 minutes past "
         "2:00 would be 2.75\n"},
        {"no breakpoints at all", day(1, 1, 2001, 0),
         "Line -1: Check breakpoint times, the values shoule be in hours and fractions of an hour. 45 minutes past "
         "2:00 would be 2.75\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string report = check(header() + c.days);
        EXPECT_EQ(report, c.report.empty() ? "" : kReportHead + c.report);
    }
}

// 400 points bound 399 intervals, and the amounts run from 0 in steps of 1, so the last point kept
// leaves a day total of 399.
TEST_F(BreakpointTest, MoreThan400BreakpointsAreReportedAndBounded) {
    std::string days = day(1, 1, 2001, 450);
    // The times run from 0.01 to 22.46, rising and within one day, so that the number of points is
    // the one fault in the file.
    for (int k = 0; k < 450; ++k) days += std::to_string(k * 0.05 + 0.01) + " " + std::to_string(k) + "\n";
    days += day(2, 1, 2001, 0);
    writeText(tmp / "bp.cli", header() + days);
    breakpointClimate bp((tmp / "bp.cli").string());
    ASSERT_TRUE(bp.hasReport());
    EXPECT_EQ(readText(reportPath()),
              kReportHead + "Line 16: More than 400 breakpoints in one day, only the first 400 are kept\n");
    // The second day is still found, so the 50 points beyond the limit were read past and not
    // taken for day lines.
    EXPECT_EQ(bp.getDayCount(), 2);
    EXPECT_EQ(bp.getDayBreakpoints(0).size(), 399u);
    EXPECT_FLOAT_EQ(bp.getDayTotal(0), 399.0f);
}

TEST_F(BreakpointTest, DaysGiveRatesIntervalsAndDates) {
    breakpointClimate bp(kFixtures + "three_days_bp.cli");
    ASSERT_EQ(bp.getDayCount(), 3);
    breakpointClimate::MinuteValues rates{};
    // The return value is the number of minutes filled: 1440 for a day with breakpoints, 0 for one
    // without any or for an index outside the file.
    ASSERT_EQ(bp.getMinuteIntensities(rates, 0), 1440);
    // An amount of 10 over the first 90 minutes is 10 / 1.5 hours, or 6.667 an hour; from minute
    // 90 on nothing falls.
    for (int m = 0; m <= 89; ++m) EXPECT_NEAR(rates[static_cast<std::size_t>(m)], 6.667f, 0.001f) << m;
    for (int m = 90; m < 1440; ++m) EXPECT_EQ(rates[static_cast<std::size_t>(m)], 0.0f) << m;

    const auto intervals = bp.getDayBreakpoints(0);
    ASSERT_EQ(intervals.size(), 2u);
    // Hour and minute are joined for the comparison as clock digits, so 130 below means 1:30 and
    // not 130 minutes.
    EXPECT_EQ(intervals[0].startHour * 100 + intervals[0].startMinute, 0);
    EXPECT_EQ(intervals[0].endHour * 100 + intervals[0].endMinute, 130);
    EXPECT_EQ(intervals[1].endHour * 100 + intervals[1].endMinute, 200);
    EXPECT_FLOAT_EQ(intervals[0].amount, 10.0f);
    EXPECT_NEAR(intervals[0].rate, 6.667f, 0.001f);
    // The amounts in the file are running totals, so an interval in which the total stands still
    // has a rate of 0.
    EXPECT_FLOAT_EQ(intervals[1].rate, 0.0f);

    EXPECT_EQ(bp.getMinuteIntensities(rates, 1), 0);  // a day without breakpoints
    // The three days have the indexes 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(bp.getMinuteIntensities(rates, 3), 0);
    // This minute held 6.667 after day 0; a call that returns 0 must not leave the rates of an
    // earlier day in the array.
    EXPECT_EQ(rates[10], 0.0f);
    EXPECT_TRUE(bp.getDayBreakpoints(1).empty());
    EXPECT_FLOAT_EQ(bp.getDayTotal(0), 10.0f);
    EXPECT_FLOAT_EQ(bp.getDayTotal(1), 0.0f);
    EXPECT_FLOAT_EQ(bp.getDayTotal(-1), 0.0f);
    // Days 0 and 1 give 10 and 0, which leaves 4.5 for day 2.
    EXPECT_FLOAT_EQ(bp.sumDayTotals(), 14.5f);

    // The second argument is the direction, 1 towards later days and 0 towards earlier ones. Day 1
    // has no breakpoints, so the search from it ends at day 2 or day 0. A start outside the file
    // gives the nearest day with data.
    EXPECT_EQ(bp.findDayWithData(1, 1), 2);
    EXPECT_EQ(bp.findDayWithData(1, 0), 0);
    EXPECT_EQ(bp.findDayWithData(3, 1), 2);   // none from 3 up
    EXPECT_EQ(bp.findDayWithData(-1, 0), 0);  // none from -1 down

    int month = -1, dayOfMonth = -1, year = -1;
    bp.getDayDate(2, month, dayOfMonth, year);
    // Months count from 1 here, unlike in std::tm, so index 2 is January 3.
    EXPECT_EQ(month, 1);
    EXPECT_EQ(dayOfMonth, 3);
    EXPECT_EQ(year, 2000);
    // An index outside the file sets all three to 0 and does not leave the earlier date standing.
    bp.getDayDate(7, month, dayOfMonth, year);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(dayOfMonth, 0);
    EXPECT_EQ(year, 0);
}

// Both pairs of equal times would divide a rise in the amount by zero hours. The fault is
// reported, yet the days are kept and can be asked for rates, which therefore must stay finite.
TEST_F(BreakpointTest, ZeroLengthIntervalsGiveNoInfiniteRates) {
    writeText(tmp / "bp.cli", header() + day(1, 1, 2001, 4) + "1.25 0.0\n1.25 5.0\n1.75 5.0\n1.75 9.0\n");
    breakpointClimate bp((tmp / "bp.cli").string());
    EXPECT_TRUE(bp.hasReport());
    breakpointClimate::MinuteValues rates{};
    ASSERT_EQ(bp.getMinuteIntensities(rates, 0), 1440);
    for (float r : rates) EXPECT_TRUE(std::isfinite(r));
    for (const auto& interval : bp.getDayBreakpoints(0)) EXPECT_TRUE(std::isfinite(interval.rate));
    // Minute 80 lies between 1.25 hours, minute 75, and 1.75 hours, minute 105, where the amount
    // stays at 5.
    EXPECT_EQ(rates[80], 0.0f);
}

TEST_F(BreakpointTest, UnwritableReportLeavesTheCheckSilent) {
    // A first date of February 1 is a fault that would normally be reported, so the missing report
    // below comes from the missing directory alone.
    writeText(tmp / "bp.cli", header() + day(1, 2, 2001, 0));
    std::filesystem::remove_all(gDirectories.climatesDir());
    breakpointClimate bp((tmp / "bp.cli").string());
    EXPECT_TRUE(bp.isContinuous());
    EXPECT_FALSE(bp.hasReport());
}

TEST_F(BreakpointTest, MissingFileIsNotOpened) {
    breakpointClimate bp((tmp / "none.cli").string());
    EXPECT_FALSE(bp.isOpen());
    EXPECT_FALSE(bp.isContinuous());
    EXPECT_FALSE(bp.hasReport());
    EXPECT_EQ(bp.getDayCount(), 0);
}

}  // namespace
