/*
 * Checks the text made from a calendar time. Fixed times must give an exact text, while the
 * current time, which no test can know beforehand, is held against a pattern of the same shape.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <regex>

#include "engine/config/text/Timestamp.h"

namespace {

// The month counts from 0 and the weekday from Sunday as 0, as std::tm does. Nothing here works
// out the weekday, so the caller must give the one that fits the date: 5 January 2015 is a Monday,
// 1.
std::tm at(int year, int month, int day, int weekday, int hour, int minute, int second) {
    std::tm t{};
    // std::tm counts years from 1900, so 2015 is stored as 115.
    t.tm_year = year - 1900;
    t.tm_mon = month;
    t.tm_mday = day;
    t.tm_wday = weekday;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// Hours 0 and 12 are the edges: both print as 12, the first with AM and the second with PM, while
// 13 prints as 01. A day below 10 is padded with a blank, not a zero.
TEST(TimestampTest, HoursAreGivenOnATwelveHourClock) {
    const std::pair<std::tm, const char*> cases[] = {
        {at(2015, 0, 5, 1, 0, 4, 5), "Mon Jan  5 12:04:05 AM 2015"},
        {at(2015, 0, 5, 1, 11, 59, 59), "Mon Jan  5 11:59:59 AM 2015"},
        {at(2015, 0, 5, 1, 12, 0, 0), "Mon Jan  5 12:00:00 PM 2015"},
        {at(2024, 11, 31, 2, 13, 7, 9), "Tue Dec 31 01:07:09 PM 2024"},
        {at(1999, 6, 14, 3, 23, 30, 0), "Wed Jul 14 11:30:00 PM 1999"},
    };
    for (const auto& [time, text] : cases) EXPECT_EQ(formatTimestamp(time), text);
}

TEST(TimestampTest, CurrentTimeHasTheSameShape) {
    // The seconds may begin with 6 because std::tm allows 60 for a leap second.
    const std::regex shape("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-3][0-9] (0[1-9]|1[0-2]):[0-5][0-9]:[0-6][0-9] (AM|PM) [0-9]{4}");
    EXPECT_TRUE(std::regex_match(formatTimestamp(), shape)) << formatTimestamp();
    EXPECT_EQ(pathSeparator(), "/");
}

}  // namespace
