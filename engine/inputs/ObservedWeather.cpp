/*
 * Converts precipitation units and does the calendar arithmetic for observed daily weather. Date
 * checks and the conversions to and from a day of the year go through daysInMonth, so the leap-day
 * rule has one source. Two further functions work on years, one dropping the records of the first
 * year and one shifting a year for display. No state is kept between calls.
 */
#include "engine/inputs/ObservedWeather.h"

#include <array>

namespace observed_weather {

namespace {

constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

// An amount is divided by this: 50.8 mm / 25.4 = 2 inches.
float divisorToInches(PrecipUnit unit) {
    switch (unit) {
        case PrecipUnit::Mm: return 25.4f;
        case PrecipUnit::Inches: return 1.0f;
        case PrecipUnit::Hundredths: return 100.0f;
        case PrecipUnit::TenthsMm: return 254.0f;
    }
    return 1.0f;
}

float divisorToHundredths(PrecipUnit unit) {
    switch (unit) {
        case PrecipUnit::Mm: return 0.254f;
        case PrecipUnit::Inches: return 0.01f;
        case PrecipUnit::Hundredths: return 1.0f;
        case PrecipUnit::TenthsMm: return 2.54f;
    }
    return 1.0f;
}

float millimetresPer(PrecipUnit unit) {
    switch (unit) {
        case PrecipUnit::Mm: return 1.0f;
        case PrecipUnit::Inches: return 25.4f;
        case PrecipUnit::Hundredths: return 0.254f;
        case PrecipUnit::TenthsMm: return 0.1f;
    }
    return 1.0f;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInYear(int year) { return isLeapYear(year) ? 366 : 365; }

int daysInMonth(int month, int year) {
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kMonthDays[static_cast<std::size_t>(month - 1)];
}

bool isValidDate(int month, int day, int year) {
    // An impossible month has 0 days, so no day passes the test and the month needs no check of
    // its own.
    return year != kMissingInt && day >= 1 && day <= daysInMonth(month, year);
}

int dayOfYear(int month, int day, int year) {
    int total = day;
    for (int m = 1; m < month; ++m) total += daysInMonth(m, year);
    return total;
}

void monthDayOfYear(int dayOfYearValue, int year, int& month, int& day) {
    month = 1;
    day = dayOfYearValue;
    // Day 60 becomes 1 March in 2023 (60 - 31 - 28 = 1) but 29 February in 2024. The loop stops at
    // December, so a value beyond the year's end leaves a day above 31.
    while (month < 12 && day > daysInMonth(month, year)) {
        day -= daysInMonth(month, year);
        ++month;
    }
}

bool startAtFirstFullYear(WeatherData& data) {
    if (data.records.empty()) return false;
    const int firstYear = data.records.front().year;
    for (std::size_t i = 0; i < data.records.size(); ++i) {
        if (data.records[i].year != firstYear) {
            // The whole first year goes, even when it is complete.
            data.records.erase(data.records.begin(), data.records.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

// 95 is shown as 1995, while 5 stays 5.
int displayYear(int year) { return year >= 31 && year <= 1899 ? year + 1900 : year; }

}  // namespace observed_weather
