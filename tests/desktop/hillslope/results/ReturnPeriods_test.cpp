// Return period values of event series, the periods input and the table in
// both units, worked out by hand on small series.

#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/hillslope/results/ReturnPeriodTable.h"
#include "desktop/hillslope/results/ReturnPeriodValues.h"
#include "support/TestSupport.h"
#include "tests/desktop/hillslope/ReturnPeriodsSupport.h"

namespace {

namespace rp = return_periods;

rp::Periods periodsOf(std::initializer_list<int> used) {
    rp::Periods p;
    p.fill(rp::kUnusedPeriod);
    std::copy(used.begin(), used.end(), p.begin());
    return p;
}

TEST(ReturnPeriodValues, WeibullPositionsPickTheNearestEvent) {
    // 6 events in 10 years: positions 1.94, 2.33, 2.92, 3.89, 5.83, 11.67.
    // 2 lies nearer 1.94 (below) than 2.33; 5 nearer 5.83 than 3.89.
    const std::vector<float> events{60, 10, 40, 20, 50, 30};
    const rp::Results r = rp::returnPeriodValues(events, rp::initialPeriods(), 10);
    EXPECT_FLOAT_EQ(r[0], 10);
    EXPECT_FLOAT_EQ(r[1], 50);
    for (std::size_t i = 2; i < r.size(); ++i) EXPECT_EQ(r[i], 0) << i;

    // Days without runoff are no events: 5 events give 2.4, 3, 4, 6, 12; a tie
    // between below and above takes the event above.
    const std::vector<float> runoff{0, 4, 8, 0, 12, 16, 20};
    const rp::Results q = rp::returnPeriodValues(runoff, rp::initialPeriods(), 10);
    EXPECT_FLOAT_EQ(q[0], 4);
    EXPECT_FLOAT_EQ(q[1], 16);

    // 10 events in 20 years stand at 2.2, 2.44, 2.75, 3.14, 3.67, 4.4, 5.5, 7.33,
    // 11 and, the largest, 2 / (1 - 10/11) = 22 years.
    std::vector<float> ten;
    for (int i = 1; i <= 10; ++i) ten.push_back(static_cast<float>(i));
    const rp::Results t = rp::returnPeriodValues(ten, periodsOf({2, 5, 10}), 20);
    EXPECT_FLOAT_EQ(t[0], 1);
    EXPECT_FLOAT_EQ(t[1], 7);  // 5.5 lies nearer 5 than 4.4
    EXPECT_FLOAT_EQ(t[2], 9);  // 11 lies nearer 10 than 7.33
}

TEST(ReturnPeriodValues, FewerEventsThanPeriodsFillFromTheLongest) {
    // Four periods shown in 40 years (2, 5, 10, 20), three events.
    const std::vector<float> events{3, 9, 6};
    const rp::Results r = rp::returnPeriodValues(events, rp::initialPeriods(), 40);
    EXPECT_FLOAT_EQ(r[3], 9);
    EXPECT_FLOAT_EQ(r[2], 6);
    EXPECT_FLOAT_EQ(r[1], 3);
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(rp::returnPeriodValues(std::vector<float>{0, 0}, rp::initialPeriods(), 40), rp::Results{});
}

TEST(ReturnPeriodValues, PeriodsShownAreThoseNotAboveHalfTheYears) {
    EXPECT_EQ(rp::periodsText(rp::initialPeriods(), 30), "2, 5, 10");
    EXPECT_EQ(rp::shownCount(rp::initialPeriods(), 4), 1);
    EXPECT_EQ(rp::shownCount(rp::initialPeriods(), 3), 0);
    EXPECT_EQ(rp::periodsText(rp::initialPeriods(), 3), "");
}

TEST(ReturnPeriodValues, PeriodsInputIsCheckedBeforeItIsTaken) {
    const std::string refusal = "Intervals must be increasing integers, separated by commas, upto a maximum of 15. ";
    struct Case {
        const char* text;
        bool accepted;
    };
    for (const Case& c : {Case{"2, 5, 10", true}, Case{"2 5\t15", true}, Case{"5, 2", false}, Case{"2, 2", false},
                          Case{"2, 16", false}, Case{"", false}, Case{" , ", false}, Case{"2, x", false},
                          Case{"-2, 5", false}, Case{"2.5", false}, Case{"99999999999999999999", false}}) {
        const rp::ParsedPeriods parsed = rp::parsePeriods(c.text, 30);
        EXPECT_EQ(parsed.periods.has_value(), c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(parsed.refusal, refusal) << c.text;
        }
    }
    const rp::ParsedPeriods taken = rp::parsePeriods("2 5\t15", 30);
    ASSERT_TRUE(taken.periods);
    EXPECT_EQ(*taken.periods, periodsOf({2, 5, 15}));

    // More periods than the table holds have a refusal of their own.
    std::string many;
    for (int i = 1; i <= 101; ++i) many += std::to_string(i) + " ";
    const rp::ParsedPeriods tooMany = rp::parsePeriods(many, 400);
    EXPECT_FALSE(tooMany.periods);
    EXPECT_EQ(tooMany.refusal, "At most 100 return periods can be set.");
}

TEST(ReturnPeriodTable, RowsOfTheBottomElementInBothUnits) {
    testing_support::TempDir tmp;
    const std::string path = (tmp.path() / "ofe_1.txt").string();
    testing_support::writeText(path, return_period_testing::ofeText());
    const ReturnPeriodEvents events = readReturnPeriodEvents(path);
    ASSERT_EQ(events.precipitation.size(), 6u);

    // 100 m long, 2 m wide: 500 kg/m gives 500 x 2 / 0.02 ha / 1000 = 50 t/ha.
    ReturnPeriodTable table(events, 10, 2.0f, 100.0f);
    using Row = ReturnPeriodTable::Row;
    EXPECT_EQ(table.rows(false), (std::vector<Row>{{"2", "4.0", "10.0", "5.0", "10.0"},
                                                   {"5", "16.0", "50.0", "5.0", "50.0"}}));
    // English: depths and rates in inches, sediment in tons per acre.
    EXPECT_EQ(table.rows(true), (std::vector<Row>{{"2", "0.2", "4.5", "0.2", "0.4"},
                                                  {"5", "0.6", "22.3", "0.2", "2.0"}}));
    EXPECT_EQ(ReturnPeriodTable::headers(true)[2], "Daily Sediment Leaving (ton/A)");
    EXPECT_EQ(table.copyText(false),
              "Return Period (years)\tDaily Runoff Volume (mm)\tDaily Sediment Leaving (t/ha)\t"
              "Daily Peak Rate (mm/hr)\tDaily Precipitation (mm)\n"
              "2\t4.0\t10.0\t5.0\t10.0\n"
              "5\t16.0\t50.0\t5.0\t50.0");
    const ReturnPeriodSeries bars = chartSeries(table.rows(false), ReturnPeriodTable::SedimentColumn);
    EXPECT_EQ(bars.x, (std::vector<float>{0, 2, 5}));
    EXPECT_EQ(bars.y, (std::vector<float>{0, 10, 50}));

    // A run too short for any period has nothing to copy; a missing file gives zeros.
    EXPECT_EQ(ReturnPeriodTable(events, 3, 2.0f, 100.0f).copyText(false), "");
    ReturnPeriodTable missing(readReturnPeriodEvents((tmp.path() / "none.txt").string()), 10, 2.0f, 100.0f);
    EXPECT_EQ(missing.rows(false), (std::vector<Row>{{"2", "0.0", "0.0", "0.0", "0.0"},
                                                     {"5", "0.0", "0.0", "0.0", "0.0"}}));
}

}  // namespace
