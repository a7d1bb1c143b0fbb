// The breakpoint rules on days computed by hand, and the cut of days that
// would not fit a day of the file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/inputs/BreakpointWriterRules.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

using namespace breakpoint_writer;

namespace {

// The date is fixed at June 2, 2001 because the cut test looks for 6/2/2001 in the report.
ObservedDay dayOf(std::vector<RainRecord> records) {
    ObservedDay d;
    d.month = 6;
    d.day = 2;
    d.year = 2001;
    d.records = std::move(records);
    return d;
}

// The breakpoints as the file writes them.
std::string text(const Breakpoints& points) {
    // Hours are rounded to two decimals, so 10 minutes shows as 0.17 and 7.5 minutes, 0.125 hours,
    // as 0.12. A day without points gives an empty string.
    std::string out;
    for (const Breakpoint& p : points)
        out += trov::strprintf("(%.2f, %.3f) ", static_cast<double>(p.hours), static_cast<double>(p.depth));
    return out;
}

// Record times are minutes since midnight: 14:30 is 870.
int breakpointWriterRulesAt(int hour, int minute) { return hour * 60 + minute; }

}  // namespace

TEST(BreakpointRules, DaysComputedByHand) {
    StormSettings sameStorm;
    sameStorm.stormGap = 180;
    // Each variant is a copy of an earlier one with a single field changed, so a change to
    // sameStorm made after these copies would not reach them.
    StormSettings oneRate = sameStorm;
    oneRate.oneRatePerStorm = true;
    StormSettings infinite = sameStorm;
    infinite.stormGap = kNoStormGap;
    StormSettings infiniteOneRate = oneRate;
    infiniteOneRate.stormGap = kNoStormGap;
    // These records lie 360 minutes apart, beyond the gap of 180, and so form two storms. Those in
    // the next list lie 15 minutes apart and form one.
    const std::vector<RainRecord> apart{{breakpointWriterRulesAt(10, 0), -1, 1.0f}, {breakpointWriterRulesAt(16, 0), -1, 2.0f}};
    const std::vector<RainRecord> close{{breakpointWriterRulesAt(10, 0), -1, 1.0f}, {breakpointWriterRulesAt(10, 15), -1, 1.0f}, {breakpointWriterRulesAt(10, 30), -1, 1.0f}};
    struct Case {
        const char* name;
        std::vector<RainRecord> records;
        StormSettings settings;
        std::string expected;
    };
    // A small record is spread over the 30 minutes before it, so 0.254 at 14:30 starts at 14.00,
    // while 5.0 is spread over 15 minutes and starts at 14.25. A start before midnight is held at
    // 0.00. A second storm opens with a point that repeats the depth so far, (15.50, 1.000), which
    // keeps the dry hours flat; with no gap limit that point is missing. One rate per storm drops
    // the points between a storm's start and its end.
    const std::vector<Case> cases{
        {"one trigger", {{breakpointWriterRulesAt(14, 30), -1, 0.254f}}, sameStorm, "(14.00, 0.000) (14.50, 0.254) "},
        {"early record starts at midnight", {{breakpointWriterRulesAt(0, 10), -1, 5.0f}}, sameStorm, "(0.00, 0.000) (0.17, 5.000) "},
        {"record at midnight moves half a sample", {{0, -1, 5.0f}}, sameStorm, "(0.00, 0.000) (0.12, 5.000) "},
        {"larger record measured over a sample", {{breakpointWriterRulesAt(14, 30), -1, 5.0f}}, sameStorm, "(14.25, 0.000) (14.50, 5.000) "},
        {"no rain at all", {{breakpointWriterRulesAt(9, 0), -1, 0.0f}}, sameStorm, ""},
        {"two storms", apart, sameStorm, "(9.50, 0.000) (10.00, 1.000) (15.50, 1.000) (16.00, 3.000) "},
        {"two storms, one rate", apart, oneRate, "(9.50, 0.000) (10.00, 1.000) (15.50, 1.000) (16.00, 3.000) "},
        {"one storm", close, sameStorm, "(9.50, 0.000) (10.00, 1.000) (10.25, 2.000) (10.50, 3.000) "},
        {"one storm, one rate", close, oneRate, "(9.50, 0.000) (10.50, 3.000) "},
        {"infinite gap never splits", apart, infinite, "(9.50, 0.000) (10.00, 1.000) (16.00, 3.000) "},
        {"infinite gap, one rate", apart, infiniteOneRate, "(9.50, 0.000) (16.00, 3.000) "},
        {"interval form",
         {{breakpointWriterRulesAt(10, 0), breakpointWriterRulesAt(10, 30), 2.0f}, {breakpointWriterRulesAt(11, 0), breakpointWriterRulesAt(11, 15), 1.0f}},
         sameStorm,
         "(10.00, 0.000) (10.50, 2.000) (11.00, 2.000) (11.25, 3.000) "},
        {"interval form ignores one rate", {{breakpointWriterRulesAt(10, 0), breakpointWriterRulesAt(10, 30), 2.0f}}, oneRate, "(10.00, 0.000) (10.50, 2.000) "},
    };
    // It is in place before the loop, so a report from whichever day would be seen by the check
    // after it.
    trov::RecordingReporter rec;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(dayBreakpoints(dayOf(c.records), c.settings, 2001)), c.expected);
    }
    EXPECT_TRUE(rec.empty());
    EXPECT_TRUE(dayBreakpoints(dayOf({}), sameStorm, 2001).empty());
}

TEST(BreakpointRules, DaysBeyondWhatADayHoldsAreCutAndReported) {
    // Records five minutes apart with a gap of two minutes: every record is a storm
    // of its own, two breakpoints each after the first storm start.
    auto records = [](int count, int step, float amount) {
        // The first record falls on minute 0, so the list also covers a storm that begins at
        // midnight.
        std::vector<RainRecord> out;
        for (int k = 0; k < count; ++k) out.push_back({k * step, -1, amount});
        return out;
    };
    StormSettings s;
    // One minute for trigger and sample puts each storm's start between its record and the one
    // five minutes earlier, so storms do not overlap.
    s.triggerTime = 1;
    s.sampleInterval = 1;
    s.stormGap = 2;
    struct Case {
        const char* name;
        ObservedDay day;
        std::size_t kept;
        std::string caption;  // empty: no report
    };
    std::vector<RainRecord> intervals;
    // Each interval gives a start and an end point, and the ten dry minutes between neighbours
    // keep them from sharing one: 60 records make 120 points.
    for (int k = 0; k < 60; ++k) intervals.push_back({k * 20, k * 20 + 10, 0.5f});
    // With two points a record, 40 records make 80 and fit, 70 make 140 and are cut to 100, and 99
    // make 198 and are cut to 50. A larger overflow therefore keeps fewer points than a smaller
    // one.
    const std::vector<Case> cases{
        {"fits", dayOf(records(40, 5, 0.2f)), 80, ""},
        {"101 to 150 keep 100", dayOf(records(70, 5, 5.0f)), 100, "Not able to import more than 100 breakpoints"},
        {"over 150 keep 50", dayOf(records(99, 5, 5.0f)), 50, "Not able to import more than 50 breakpoints"},
        {"interval form over 100 keeps 100", dayOf(intervals), 100, "Not able to import more than 100 breakpoints"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so that the count of one report below is not mixed with
        // reports of earlier cases.
        trov::RecordingReporter rec;
        const Breakpoints points = dayBreakpoints(c.day, s, 2001);
        EXPECT_EQ(points.size(), c.kept);
        if (c.caption.empty()) {
            EXPECT_TRUE(rec.empty());
        } else {
            // The size is asserted, not just expected, because entries()[0] is read next.
            ASSERT_EQ(rec.entries().size(), 1u);
            EXPECT_EQ(rec.entries()[0].caption, c.caption);
            EXPECT_NE(rec.entries()[0].text.find("breakpoints on 6/2/2001, only first"), std::string::npos);
        }
        // What is kept is the beginning of the day, in order.
        for (std::size_t k = 1; k < points.size(); ++k) EXPECT_GE(points[k].depth, points[k - 1].depth);
    }
}
