// The slope editor's grid without a window: the number form, the row checks
// with their messages, the unit conversions and what is stored into the copy.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "desktop/hillslope/slope/SlopeEditGrid.h"
#include "desktop/hillslope/slope/SlopeGridChecks.h"
#include "desktop/hillslope/slope/SlopeGridStore.h"
#include "desktop/hillslope/slope/SlopeProfileChart.h"
#include "engine/inputs/Slope.h"

namespace {

using namespace slope_edit;

// Checks the functions behind the slope editor's grid, which take rows as text and give back text,
// messages or a changed slope. rowsFromSlope formats a slope into rows and convertLengths rewrites
// their distances; numberCheck and rowCheck return the message to show, or an empty optional when
// the rows pass; storeRows and keepRowsBeforeSwitch parse the rows back. Rows and segments carry
// steepness in per cent, while points() holds fractions, so 4 becomes 0.04. This helper builds the
// points after the last segment is added, because several tests read them as well.
slope segmentSlope(std::initializer_list<SlopeSegment> segments) {
    slope s;
    for (const SlopeSegment& seg : segments) s.addSegment(seg.length, seg.steepness);
    s.buildPointsFromSegments();
    return s;
}

// Blanks and tabs around a number are dropped, and one decimal point may lead or trail. A sign, an
// exponent, an inner blank or a letter gives an empty optional, so "-5" counts as no number rather
// than as a negative one.
TEST(SlopeEditNumbers, OnlyPlainDecimalNumbersAreNumbers) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12},   {"  3.5  ", 3.5}, {".5", 0.5},       {"5.", 5},          {"\t7\t", 7},
        {"-5", {}},   {"+1", {}},       {"1e2", {}},       {"1.2.3", {}},      {".", {}},
        {"", {}},     {"  ", {}},       {"1 2", {}},       {"12a", {}},        {"0x1", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

// Row numbers in the messages count from 1. The padded texts that rowsFromSlope produces, such as
// " 10.000", have to pass, and a blank steepness is reported apart from an unreadable one.
TEST(SlopeEditNumbers, NumberCheckNamesTheFirstFaultyRow) {
    const struct {
        GridRows rows;
        std::optional<std::string> message;
    } cases[] = {
        {{{" 10.000", " 5.00"}, {"20", "3"}}, {}},
        {{{"10", "5"}, {"abc", "1"}}, "Invalid number \"abc\" on row 2"},
        {{{"10", "-5"}}, "Invalid number \"-5\" on row 1"},
        {{{"10", "1e2"}}, "Invalid number \"1e2\" on row 1"},
        {{{"10", "  "}}, "Missing number on row 1"},
        // A row without a distance is not looked at.
        {{{"10", "5"}, {" ", "junk"}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(numberCheck(c.rows), c.message);
}

// A blank last row ends the data, but a blank distance with more rows after it is an error. Point
// distances must strictly increase, so a second 10 fails. A steepness of exactly 500 passes. In
// feet, 0.3 (0.0914 m) is refused while 0.328 is accepted, although it converts to 0.09997 m.
TEST(SlopeEditChecks, RowsAreCheckedAsTheModeAndUnitAsk) {
    const auto P = GridMode::Points;
    const auto S = GridMode::Segments;
    const struct {
        GridMode mode;
        bool metric;
        GridRows rows;
        std::optional<std::string> message;
    } cases[] = {
        {P, true, {{"0", "5"}, {"10", "4"}, {"", ""}}, {}},
        {P, true, {{"0", "5"}, {"", "4"}, {"20", "3"}}, "Missing distance on row 2"},
        {P, true, {{"0", "5"}, {"10", "4"}, {"10", "3"}}, "Bad distance on row 3 (must be > 10.000000)"},
        {P, true, {{"5", "1"}}, "You need at least TWO points for a slope profile."},
        {P, true, {}, "You need at least TWO points for a slope profile."},
        {S, true, {{"", ""}}, "Need at least 1 slope segment."},
        {S, true, {{"0.1", "5"}}, {}},
        {S, true, {{"0.09", "5"}}, "Segment length must be at least 0.1 meter (.328 ft) (row 1)"},
        {S, false, {{"0.3", "5"}}, "Segment length must be at least 0.1 meter (.328 ft) (row 1)"},
        {S, false, {{"0.328", "5"}}, {}},
        {S, true, {{"10", "500"}}, {}},
        {S, true, {{"10", "5"}, {"10", "500.1"}}, "Bad steepness at row 2"},
        // Distances are all checked before any steepness.
        {S, true, {{"10", "600"}, {"0.01", "5"}}, "Segment length must be at least 0.1 meter (.328 ft) (row 2)"},
        {S, true, {{"10", "5"}, {"20", ""}}, "Missing steepness on row 2"},
    };
    for (const auto& c : cases) {
        // One case has no rows, and back() on an empty container is undefined, hence the test
        // before it is used as the label.
        EXPECT_EQ(rowCheck(c.rows, c.mode, c.metric), c.message) << (c.rows.empty() ? "" : c.rows.back().distance);
    }
}

// Lengths are padded to seven characters with three decimals and steepness to five with two, so
// 25.5 shows as " 25.500".
TEST(SlopeEditGridRows, LengthsShowInTheDisplayUnitAndConvertBothWays) {
    const slope s = segmentSlope({{100, 5}, {25.5f, 12.25f}});
    const GridRows metric = rowsFromSlope(s, GridMode::Segments, true);
    ASSERT_EQ(metric.size(), 2u);
    EXPECT_EQ(metric[0].distance, "100.000");
    EXPECT_EQ(metric[0].steepness, " 5.00");
    EXPECT_EQ(metric[1].distance, " 25.500");
    EXPECT_EQ(metric[1].steepness, "12.25");

    const GridRows feet = rowsFromSlope(s, GridMode::Segments, false);
    EXPECT_EQ(feet[0].distance, "328.084");
    EXPECT_EQ(feet[1].distance, " 83.661");

    GridRows rows = metric;
    rows.push_back({"  ", ""});
    // The flag names the unit to convert to: false gives feet, true gives metres. The second call
    // works from the rounded text 328.084 and still lands on 100.000.
    convertLengths(rows, false);
    EXPECT_EQ(rows[0].distance, "328.084");
    EXPECT_EQ(rows[2].distance, "  ");  // a blank row stays blank
    convertLengths(rows, true);
    EXPECT_EQ(rows[0].distance, "100.000");

    // The points built from the segments, distances in feet.
    const GridRows points = rowsFromSlope(s, GridMode::Points, false);
    ASSERT_EQ(static_cast<int>(points.size()), s.getPointCount());
    // Point distances run from the top, so the last is the whole length: 100 + 25.5 = 125.5 m, or
    // 411.745 ft.
    EXPECT_EQ(points.back().distance, "411.745");
}

TEST(SlopeEditGridRows, HeadersFollowModeAndUnit) {
    EXPECT_EQ(distanceHeader(GridMode::Segments, true), "Length (m)");
    EXPECT_EQ(distanceHeader(GridMode::Segments, false), "Length (ft)");
    EXPECT_EQ(distanceHeader(GridMode::Points, true), "Dist. (m)");
    EXPECT_EQ(distanceHeader(GridMode::Points, false), "Dist. (ft)");
    EXPECT_EQ(cornerText(GridMode::Segments), "Segmt");
    EXPECT_EQ(cornerText(GridMode::Points), "Point");
    // Data rows only; the window's grid has one more row for the header.
    EXPECT_EQ(dataRowCount(GridMode::Segments), 50);
    EXPECT_EQ(dataRowCount(GridMode::Points), 100);
}

TEST(SlopeEditStore, SegmentsRebuildThePointsAndTakeTheDetailsInMetres) {
    slope copy = segmentSlope({{10, 1}});
    DetailsValues details;
    details.topShape = 1;
    details.bottomShape = 2;
    details.aspect = 135;
    details.width = 100;  // feet
    details.author = "Field crew";
    details.comment = "Terrace edge";
    // With the metric flag false, the row lengths and the width are feet: 32.808399 and 65.616798
    // become 10 and 20 m, and the width of 100 becomes 30.48 m. The blank third row adds no
    // segment.
    storeRows({{"32.808399", "4"}, {"65.616798", "8"}, {"", ""}}, GridMode::Segments, false, details, copy);

    ASSERT_EQ(copy.getSegmentCount(), 2);
    EXPECT_NEAR(copy.getLength(), 30, 1e-4);
    int code = 0;
    // Starts at 1 so that the 0 expected below proves getTopShape wrote it.
    float value = 1;
    copy.getTopShape(code, value);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(value, 0);
    copy.getBottomShape(code, value);
    EXPECT_EQ(code, 2);
    EXPECT_GT(copy.getPointCount(), 2);
    EXPECT_NEAR(copy.points().back().distance, 30, 1e-4);
    EXPECT_NEAR(copy.points().back().steepness, 0.16, 1e-6);  // a steeper bottom doubles the last segment's
    EXPECT_NEAR(copy.getWidth(), 30.48, 1e-4);
    EXPECT_EQ(copy.getAspect(), 135);
    EXPECT_EQ(copy.getAuthor(), "Field crew");
    EXPECT_EQ(copy.getComment(), "Terrace edge");
}

TEST(SlopeEditStore, PointsReplaceOnlyThePoints) {
    slope copy = segmentSlope({{40, 3}});
    // The copy's own details are passed back in, so the rows are the only new input.
    storeRows({{"0", "2"}, {"15", "6"}, {"40", "1"}}, GridMode::Points, true, detailsOf(copy, true), copy);
    EXPECT_EQ(copy.getSegmentCount(), 1);  // left for Save to drop
    ASSERT_EQ(copy.getPointCount(), 3);
    EXPECT_EQ(copy.points()[1].distance, 15);
    EXPECT_NEAR(copy.points()[1].steepness, 0.06, 1e-7);
    EXPECT_EQ(copy.getLength(), 40);

    // Dropping the segments leaves the stored points, and the length of 40 then comes from them.
    dropSegments(copy);
    EXPECT_EQ(copy.getSegmentCount(), 0);
    EXPECT_EQ(copy.getPointCount(), 3);
    EXPECT_EQ(copy.getLength(), 40);
}

TEST(SlopeEditStore, SwitchingKeepsTheShownRowsAndLeavesTheOtherForm) {
    slope copy = segmentSlope({{40, 3}, {20, 9}});
    const int builtPoints = copy.getPointCount();
    // Segments shown, switching to points: the segments become the rows, the points stay.
    keepRowsBeforeSwitch({{"10", "2"}, {"", ""}, {"30", "4"}}, GridMode::Segments, true, copy);
    ASSERT_EQ(copy.getSegmentCount(), 2);
    // The length follows the new segments, 10 + 30, not the 60 m that the first two added up to;
    // the blank row between them is skipped.
    EXPECT_EQ(copy.getLength(), 40);
    EXPECT_EQ(copy.getPointCount(), builtPoints);

    // Points shown in feet, switching to segments.
    keepRowsBeforeSwitch({{"0", "2"}, {"328.084", "4"}}, GridMode::Points, false, copy);
    ASSERT_EQ(copy.getPointCount(), 2);
    // 328.084 ft is stored as 100 m; the two segments kept by the first switch are still there
    // afterwards.
    EXPECT_NEAR(copy.points()[1].distance, 100, 1e-3);
    EXPECT_EQ(copy.getSegmentCount(), 2);
}

TEST(SlopeEditChart, ProfileEndsAtZeroInTheDisplayUnit) {
    slope s;
    s.addPoint(0, 9);
    s.addPoint(60.96f, 9);
    const ProfileSeries metric = profileSeries(s, true);
    // The line is drawn from 50 samples whatever the number of points; pointX and pointY hold the
    // slope's own points.
    ASSERT_EQ(metric.lineX.size(), 50u);
    EXPECT_NEAR(metric.lineX.back(), 60.96, 1e-3);
    // Heights are summed up from the bottom end, which sits at 0: 9 % over 60.96 m puts the top at
    // 5.486 m. In feet the same slope is 200 long and 18 high.
    EXPECT_NEAR(metric.lineY.front(), 60.96 * 0.09, 1e-3);
    EXPECT_EQ(metric.lineY.back(), 0);
    ASSERT_EQ(metric.pointX.size(), 2u);
    EXPECT_EQ(metric.pointY.back(), 0);
    EXPECT_NEAR(metric.pointY.front(), 60.96 * 0.09, 1e-3);
    EXPECT_EQ(metric.xLabel, "Distance (m)");
    EXPECT_EQ(metric.yLabel, "Elevation (m)");

    const ProfileSeries feet = profileSeries(s, false);
    EXPECT_NEAR(feet.lineX.back(), 200, 1e-3);
    EXPECT_NEAR(feet.pointY.front(), 18, 1e-3);
    EXPECT_EQ(feet.xLabel, "Distance (ft)");
    EXPECT_EQ(feet.yLabel, "Elevation (ft)");
}

// A file under the slopes folder is named by its path below it, one elsewhere by its bare name,
// and an empty path leaves out the colon as well.
TEST(SlopeEditChart, TitleNamesTheFileBelowTheSlopesFolder) {
    EXPECT_EQ(editorTitle("/d/data/slopes/hills/steep.slp", "/d/data/slopes"), "Slope Profile Editor: hills/steep.slp");
    EXPECT_EQ(editorTitle("/d/data/slopes/steep.slp", "/d/data/slopes"), "Slope Profile Editor: steep.slp");
    EXPECT_EQ(editorTitle("/elsewhere/a.slp", "/d/data/slopes"), "Slope Profile Editor: a.slp");
    EXPECT_EQ(editorTitle("", "/d/data/slopes"), "Slope Profile Editor");
}

}  // namespace
