// Reading the observed breakpoint files: daily lines, clock times, event lines
// with their dates, and the header lines that set the columns.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/inputs/ObservedBreakDaily.h"
#include "engine/inputs/ObservedBreakEvents.h"
#include "engine/inputs/ObservedBreakHeaders.h"
#include "engine/inputs/ObservedBreakText.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

using namespace observed_break;
using testing_support::TempDir;
using testing_support::writeText;

// Digits after a point are minutes and not a fraction of an hour, and a single one counts as tens:
// 2.5 is 2:50, or 170 minutes, and 2.45 is 165. Four digits without a mark are hours and minutes,
// and one digit is a full hour. An empty minute part is accepted after a point but not after a
// colon.
TEST(BreakpointImportText, ClockTimesAndColumns) {
    struct Case {
        const char* text;
        std::optional<int> minutes;
    };
    for (const Case& c : {Case{"2.5", 170}, {"2.45", 165}, {"1230", 750}, {"7", 420}, {"14:30", 870}, {" 0:00 ", 0},
                          {"3.", 180}, {"25:00", std::nullopt}, {"25", std::nullopt}, {"x", std::nullopt},
                          {"12:", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readClockTime(c.text), c.minutes);
    }
    // The daily line 1,,2 has two columns, the event line three.
    EXPECT_EQ(dailyTokens("1,,2", ","), (std::vector<std::string>{"1", "2"}));
    // Columns count from 1. An empty column gives an empty text and one past the end gives
    // nothing, so the two can be told apart.
    EXPECT_EQ(columnText("1,,2", 2, ","), "");
    EXPECT_EQ(columnText("1,,2", 3, ","), "2");
    EXPECT_EQ(columnText("1,,2", 4, ","), std::nullopt);
    EXPECT_EQ(compassDirection("NE"), 45.0f);
    EXPECT_EQ(compassDirection("nw"), 315.0f);
    // The sixteen points are 22.5 degrees apart, clockwise from north; SSW is the ninth step, 9 *
    // 22.5.
    EXPECT_EQ(compassDirection("SSW"), 202.5f);
    EXPECT_EQ(compassDirection("x"), std::nullopt);
}

// Runs single lines through three settings: comma columns, the same with wind in miles per hour,
// and the defaults. A value that is missing, out of range or unreadable becomes -999 while the
// rest of the line is kept; a line without a readable date is dropped.
TEST(BreakpointImportDaily, LinesByTheSettings) {
    ObservedBreakSettings csv;
    csv.dailyDelimiters = {false, false, true, false, false};
    csv.temperatureUnit = TemperatureUnit::C;
    // Month, day and year share column 1, which tells the reader to take one date text apart.
    csv.daily = {2, 3, 1, 1, 1, 4, 5, 6, 7};  // DATE,TMAX,TMIN,SOLAR,WINDVEL,WINDDIR,DEW
    csv.includeSolar = csv.includeWindVelocity = csv.includeWindDirection = csv.includeDewPoint = true;
    ObservedBreakSettings mph = csv;
    mph.windUnit = WindUnit::MilesPerHour;
    ObservedBreakSettings spaces;  // defaults: month 1, day 2, year 3, both temperatures column 5
    struct Case {
        const char* line;
        const ObservedBreakSettings* s;
        bool kept;
        int month, day, year;
        float tmax, tmin, solar, wind, direction;
    };
    // With these settings 05/07/2001 is July 5, and eight digits are year, month and day, while
    // seven are no date. A temperature of 151 and a code of 9999 both become -999. The word
    // Moderate stands for a wind of 3.0, and 10 miles per hour become 4.4704 metres per second.
    const std::vector<Case> cases{
        {"05/07/2001,25.1,12.0,300,3,NE,4", &csv, true, 7, 5, 2001, 25.1f, 12.0f, 300, 3, 45},
        {"20010705,151,-101,2001,-1,NW,4", &csv, true, 7, 5, 2001, -999, -999, -999, -999, 315},
        {"2001075,20,10,1,1,1,1", &csv, false, -999, -999, -999, 0, 0, 0, 0, 0},
        {"1/2/2001,9999,10,9999,Moderate,Calm?,1", &csv, true, 2, 1, 2001, -999, 10, -999, 3.0f, -999},
        {"1/2/2001,20,10,100,10,90,1", &mph, true, 2, 1, 2001, 20, 10, 100, 4.4704f, 90},
        {"  3 4 98  x 50", &spaces, true, 3, 4, 98, 50, 50, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ObservedDay row;
        EXPECT_EQ(parseDailyLine(c.line, *c.s, row).hasDatePart, c.kept);
        // The remaining numbers of a dropped line's case are fillers and are not compared.
        if (!c.kept) continue;
        EXPECT_EQ(row.month, c.month);
        EXPECT_EQ(row.day, c.day);
        EXPECT_EQ(row.year, c.year);
        EXPECT_FLOAT_EQ(row.tmax, c.tmax);
        EXPECT_FLOAT_EQ(row.tmin, c.tmin);
        EXPECT_FLOAT_EQ(row.solar, c.solar);
        EXPECT_FLOAT_EQ(row.windVelocity, c.wind);
        EXPECT_FLOAT_EQ(row.windDirection, c.direction);
    }
    ObservedDay row;
    EXPECT_TRUE(parseDailyLine("1/2/2001,20,10,100,Moderate,90,1", csv, row).windClassRead);
}

// A record at midnight closes the day before, so it moves there as minute 1440. If that day is not
// in the daily table, the record is dropped; January 1 of the first year is the exception.
TEST(BreakpointImportEvents, RecordsJoinTheirDays) {
    TempDir tmp;
    writeText(tmp / "daily.txt", "2 28 2000 40 30\n2 29 2000 40 30\n3 1 2000 40 30\n1 1 2001 40 30\n"
                                 "3 1 2001 40 30\n3 2 2001 40 30\n");
    ObservedBreakSettings s;
    // The event lines have the amount in column 5, the time in column 4, and year, month and day
    // in columns 1 to 3.
    s.event = {5, 4, 6, 1, 2, 3};
    s.precipUnit = PrecipUnit::Mm;
    std::string events = "2000 2 28 0:00 5\n"   // first day of the file's first year... not January 1: moves
                         "2000 3 1 0:00 5\n"    // to February 29 of a leap year
                         "2001 1 1 0:00 2\n"    // December 31, 2000 is no day of the table: dropped
                         "2001 3 2 0:00 5\n"    // to March 1, 2001 at minute 1440
                         "2001 3 2 10:30 9000\n"  // too much: skipped
                         "2001 3 2 25:00 1\n"     // no time: skipped
                         "2001 3 2 11.5 1\n";
    writeText(tmp / "events.txt", events);
    // The reporter is not handed to the loaders but still collects their messages, so it has to
    // exist before they run.
    trov::RecordingReporter rec;
    auto daily = loadDailyFile((tmp / "daily.txt").string(), s);
    ASSERT_TRUE(daily);
    auto& days = daily->days;
    ASSERT_EQ(days.size(), 6u);
    ASSERT_TRUE(loadEventFile((tmp / "events.txt").string(), s, days));
    EXPECT_EQ(days[0].recordCount(), 0);  // 2/28/2000 0:00 went to 2/27
    EXPECT_EQ(days[1].recordCount(), 1);
    EXPECT_EQ(days[1].records[0].start, 1440);
    EXPECT_EQ(days[3].recordCount(), 0);
    ASSERT_EQ(days[4].recordCount(), 1);
    EXPECT_EQ(days[4].records[0].start, 1440);
    ASSERT_EQ(days[5].recordCount(), 1);
    // The time 11.5 is 11:50, minute 710, by the same reading as in the clock time test.
    EXPECT_EQ(days[5].records[0].start, 11 * 60 + 50);
    EXPECT_FLOAT_EQ(days[5].precipTotal, 1.0f);
    // Lines with a bad time or amount are skipped without a message box.
    EXPECT_TRUE(rec.empty());

    // On January 1 of the file's first year a midnight record stays at minute 0.
    EventDate first{1, 1, 2001};
    // The second argument is the file's first year; a false result means the date has no day
    // before it to move to.
    EXPECT_FALSE(dayBefore(first, 2001));
    EventDate other{1, 1, 2002};
    EXPECT_TRUE(dayBefore(other, 2001));
    EXPECT_EQ(other.year * 10000 + other.month * 100 + other.day, 20011231);
    EXPECT_FALSE(loadEventFile((tmp / "none.txt").string(), s, days));
}

// 101 records, one a minute from 1:00 to 2:40, meet a limit of 99 a day. Records 100 and 101 are
// both dropped, yet the user sees a single box, titled with the date. No record falls at midnight,
// so none moves to another day.
TEST(BreakpointImportEvents, TheHundredthRecordOfADayIsDroppedWithOneBox) {
    TempDir tmp;
    writeText(tmp / "daily.txt", "6 1 2001 80 60\n");
    std::string events;
    for (int k = 0; k < 101; ++k) events += "2001 6 1 " + std::to_string(1 + k / 60) + ":" + std::to_string(k % 60) + " 1\n";
    writeText(tmp / "events.txt", events);
    ObservedBreakSettings s;
    s.event = {5, 4, 6, 1, 2, 3};
    auto daily = loadDailyFile((tmp / "daily.txt").string(), s);
    ASSERT_TRUE(daily);
    trov::RecordingReporter rec;
    ASSERT_TRUE(loadEventFile((tmp / "events.txt").string(), s, daily->days));
    EXPECT_EQ(daily->days[0].recordCount(), 99);
    ASSERT_EQ(rec.entries().size(), 1u);
    EXPECT_EQ(rec.entries()[0].caption, "6/1/2001");
    EXPECT_EQ(rec.entries()[0].text, "Too many breakpoint events");
}

// A header line sets columns by the position of its keywords, switches on the delimiters found in
// it, and includes the optional values it names. Here the semicolon separates as well as the
// commas, which makes WINDVEL column 5, and without a keyword for wind direction that value stays
// out.
TEST(BreakpointImportHeaders, KeywordsSetColumnsUnitsAndDelimiters) {
    ObservedBreakSettings s;
    readDailyHeader("DATE,TMAX,TMIN,SOLAR;WINDVEL,DEW", s);
    EXPECT_FALSE(s.dailyDelimiters.spacesOrTabs);
    EXPECT_TRUE(s.dailyDelimiters.comma);
    EXPECT_TRUE(s.dailyDelimiters.semicolon);
    EXPECT_EQ(s.daily.year, 1);
    EXPECT_EQ(s.daily.day, 1);
    EXPECT_EQ(s.daily.tmin, 3);
    EXPECT_EQ(s.daily.windVelocity, 5);
    EXPECT_TRUE(s.includeSolar && s.includeWindVelocity && s.includeDewPoint);
    EXPECT_FALSE(s.includeWindDirection);
    EXPECT_EQ(s.missingValueCode, 99999);

    HeaderControls controls;
    // The test for the kind of header is given upper case text, while the reading below also
    // accepts the line as it was typed.
    EXPECT_TRUE(isValueHeader(upperCased("year mo da time value")));
    readValueHeader("year mo da time value", s, controls);
    EXPECT_TRUE(s.eventDelimiters.spacesOrTabs);
    EXPECT_EQ(s.event.time, 4);
    EXPECT_EQ(s.event.amount, 5);
    // This form has one time a record, so there is no end column to choose.
    EXPECT_FALSE(controls.endColumnEnabled);
    EXPECT_FALSE(s.intervalForm);

    ObservedBreakSettings i;
    HeaderControls ic;
    // START and END make each record an interval with its own end time. This form also sets
    // Celsius and millimetres, and DATE alone supplies year, month and day from column 1.
    EXPECT_TRUE(isIntervalHeader("DATE,START,END,PRCP"));
    readIntervalHeader("DATE,START,END,PRCP", i, ic);
    EXPECT_TRUE(i.intervalForm);
    EXPECT_FALSE(ic.stormControlsEnabled);
    EXPECT_EQ(i.temperatureUnit, TemperatureUnit::C);
    EXPECT_EQ(i.precipUnit, PrecipUnit::Mm);
    EXPECT_EQ(i.event.year, 1);
    EXPECT_EQ(i.event.end, 3);
    EXPECT_EQ(i.event.amount, 4);
    EXPECT_TRUE(i.eventDelimiters.comma);
    EXPECT_FALSE(i.eventDelimiters.spacesOrTabs);
}
