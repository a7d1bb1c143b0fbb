// The importer's chart choices: series, labels and the refusals.

#include <gtest/gtest.h>

#include "desktop/climate/breakpoint/ObservedBreakView.h"

using namespace observed_break_view;
using observed_break::ObservedBreakSettings;

TEST(BreakpointImportCharts, SeriesLabelsAndRefusals) {
    ObservedDayTable days(3);
    days[0].tmax = 50;
    // -999 marks a missing temperature.
    days[1].tmax = -999;
    days[2].tmax = 70;
    days[0].records = {{600, -1, 25.4f}, {615, -1, 50.8f}};
    ObservedBreakSettings s;  // hundredths of an inch, F, time stamps
    const auto precip = chartFor(Chart::Precipitation, days, s).chart;
    ASSERT_TRUE(precip);
    EXPECT_EQ(precip->yLabel, "Precipitation(in)");
    // Record amounts are separate falls in millimetres, not a running total: 25.4 and 50.8 add up
    // to 76.2 mm, which is 3.0 inches.
    EXPECT_EQ(precip->y1, (std::vector<float>{3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(precip->x, (std::vector<float>{0, 1, 2}));
    const auto temps = chartFor(Chart::Temperatures, days, s).chart;
    ASSERT_TRUE(temps);
    EXPECT_TRUE(temps->sharedRange);
    // The missing middle day gets the value halfway between its neighbours 50 and 70.
    EXPECT_EQ(temps->y1, (std::vector<float>{50, 60, 70}));  // the gap bridged
    EXPECT_EQ(temps->y2Label, "Min Temperature(F)");
    const auto peak = chartFor(Chart::Intensities, days, s).chart;
    ASSERT_TRUE(peak);
    EXPECT_EQ(peak->title, "Maximum Intensity (Based on 15 minute measurements)");
    // The larger fall, 50.8 mm or 2 inches in 15 minutes, makes 8 inches per hour.
    EXPECT_FLOAT_EQ(peak->y1[0], 8.0f);
    EXPECT_EQ(chartFor(Chart::Solar, days, s).refusal, "No Solar Radiation data in input files");
    EXPECT_EQ(chartFor(Chart::DewPoint, days, s).refusal, "No Dew Point data in input files");
    EXPECT_EQ(chartFor(Chart::WindVelocity, days, s).refusal, "No Wind Velocity data in input files");
    // This flag lifts the refusal seen just above.
    s.includeWindVelocity = true;
    s.windUnit = observed_break::WindUnit::KmPerHour;
    days[0].windVelocity = 10;
    const auto wind = chartFor(Chart::WindVelocity, days, s).chart;
    ASSERT_TRUE(wind);
    EXPECT_EQ(wind->yLabel, "Wind Velocity(km/hr)");
    // The stored velocity is in metres per second, so 10 times 3.6 gives 36.
    EXPECT_FLOAT_EQ(wind->y1[0], 36.0f);
    // With no valid day to bridge from, the gaps stay as they are.
    EXPECT_EQ(bridgedTemperatures({-999, -999}), (std::vector<float>{-999, -999}));
}
