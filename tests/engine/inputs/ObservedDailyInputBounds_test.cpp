// The daily input refuses what the climate generator cannot use: records dated
// outside the years it takes, data spanning more years than it takes, and values
// beyond what its input holds. Each refusal makes no text and is reported.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/inputs/ObservedWeatherOutputs.h"
#include "platform/core/Reporter.h"

namespace {

namespace ow = observed_weather;

ow::WeatherData inFahrenheit(std::vector<ow::DailyRecord> records) {
    ow::WeatherData data;
    data.precipUnit = ow::PrecipUnit::Hundredths;
    data.records = std::move(records);
    return data;
}

TEST(ObservedDailyInputBounds, RefusedWithTheirReason) {
    const float huge = 3.0e9f;
    struct Case {
        const char* name;
        ow::WeatherData data;
        const char* reason;
    } cases[] = {
        // Years 1 and 20001 would make seven million lines.
        {"year beyond", inFahrenheit({{0, 50, 30, 1, 1, 1}, {0, 50, 30, 1, 1, 20001}}),
         "a record dated 1/1/20001: the climate generator takes years from 0 to 9999 only."},
        {"year before", inFahrenheit({{0, 50, 30, 6, 2, -5}}), "a record dated 6/2/-5"},
        {"largest year", inFahrenheit({{0, 50, 30, 1, 1, std::numeric_limits<int>::max()}}), "years from 0 to 9999"},
        {"span", inFahrenheit({{0, 50, 30, 1, 1, 1000}, {0, 50, 30, 1, 1, 2001}}),
         "span more than 1000 years: the climate generator takes at most 1000 years of daily data."},
        // Each jump back and forth alone stays within the years; together they do not.
        {"jumps", inFahrenheit({{0, 50, 30, 1, 1, 1400}, {0, 50, 30, 1, 1, 1999}, {0, 50, 30, 1, 1, 1400},
                                {0, 50, 30, 1, 1, 1999}}),
         "span more than 1000 years"},
        {"value", inFahrenheit({{huge, 50, 30, 1, 1, 2000}}), "hold the value 3e+09"},
        {"not a number", inFahrenheit({{std::numeric_limits<float>::quiet_NaN(), 50, 30, 1, 1, 2000}}),
         "hold the value nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trov::RecordingReporter rec;
        const ow::DailyInput out = ow::dailyInputText(c.data, {});
        EXPECT_TRUE(out.text.empty());
        EXPECT_NE(out.refusal.find(c.reason), std::string::npos) << out.refusal;
        EXPECT_TRUE(rec.hasError("Daily Climate Data", c.reason));
    }

    // Means of the station file beyond an int are refused too, when they fill a day.
    ow::DailyInputOptions badMeans;
    badMeans.means.tmax.fill(huge);
    badMeans.means.tmin.fill(20);
    trov::RecordingReporter rec;
    EXPECT_NE(ow::dailyInputText(inFahrenheit({{0, 50, 30, 3, 1, 2000}}), badMeans).refusal.find("3e+09"),
              std::string::npos);
}

TEST(ObservedDailyInputBounds, EdgesOfTheYearsAreKept) {
    trov::RecordingReporter rec;
    // Two-digit years and the last year taken; a span of exactly the most years.
    for (const auto& records : {std::vector<ow::DailyRecord>{{0, 50, 30, 12, 31, 0}, {0, 50, 30, 1, 1, 99}},
                                std::vector<ow::DailyRecord>{{0, 50, 30, 12, 31, 9999}},
                                std::vector<ow::DailyRecord>{{0, 50, 30, 1, 1, 1000}, {0, 50, 30, 12, 31, 1999}}}) {
        const ow::DailyInput out = ow::dailyInputText(inFahrenheit(records), {});
        EXPECT_TRUE(out.refusal.empty()) << out.refusal;
        EXPECT_FALSE(out.text.empty());
    }
    EXPECT_TRUE(rec.empty());
}

}  // namespace
