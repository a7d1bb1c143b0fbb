// The timeline's window of months and what its layout puts where, on numbers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "desktop/management/timeline/RotationTimelineLayout.h"
#include "engine/inputs/RotationEvent.h"

namespace {

using Window = RotationTimelineWindow;

// Checks the arithmetic behind the timeline without showing a widget. Window tests apply steps to
// a fresh window and compare its whole state, gathered in this struct so that one comparison
// covers all six values. Layout tests pass a window, a pixel band and made-up data to
// RotationTimelineLayout, then read back labels, ticks, bars, icons, hit rows and dates. Positions
// come from integer division, so expected values must be worked out in the same order of
// operations or they can be off by a pixel.
struct WindowState {
    int monthsShown, firstMonth, firstYear, firstDay, lastYear, lastDay;
    bool operator==(const WindowState&) const = default;
};

// Fills the struct by position, so the order here must follow the order of its members.
WindowState stateOf(const Window& w) {
    return {w.monthsShown, w.firstMonth, w.firstYear, w.firstDay, w.lastYear, w.lastDay};
}

// Takes the step as a member pointer, so one loop serves both moves and zooms.
void repeat(Window& w, void (Window::*step)(), int times) {
    for (int i = 0; i < times; ++i) (w.*step)();
}

TEST(RotationTimelineWindow, MovesAndZooms) {
    struct Case {
        const char* what;
        std::function<void(Window&)> steps;
        WindowState expected;
    };
    // Days run on across years of 365 days with no leap days, and the last day is the first day of
    // the month after the window: 6 months give 1 + 181 = 182, 3 months 1 + 90 = 91. Zooming in
    // halves with integers, 6 to 3 to 1. Doubling from 6 stops at 96, but after reaching 1 it
    // follows the powers of two to 128, which is ten years and the 243 days of January to August.
    const std::vector<Case> cases = {
        {"start", [](Window&) {}, {6, 0, 1, 1, 1, 182}},
        {"< in January of year 1", [](Window& w) { w.previousMonth(); }, {6, 0, 1, 1, 1, 182}},
        {"<< before day 366", [](Window& w) { w.previousYear(); }, {6, 0, 1, 1, 1, 182}},
        {">", [](Window& w) { w.nextMonth(); }, {6, 1, 1, 31, 1, 212}},
        {"> then <", [](Window& w) { w.nextMonth(), w.previousMonth(); }, {6, 0, 1, 0, 1, 181}},
        {"> to December", [](Window& w) { repeat(w, &Window::nextMonth, 11); }, {6, 11, 1, 334, 1, 516}},
        {"> past December", [](Window& w) { repeat(w, &Window::nextMonth, 12); }, {6, 0, 2, 366, 1, 547}},
        {">>", [](Window& w) { w.nextYear(); }, {6, 0, 2, 366, 2, 547}},
        {">> then <<", [](Window& w) { w.nextYear(), w.previousYear(); }, {6, 0, 1, 1, 1, 182}},
        {">> then <", [](Window& w) { w.nextYear(), w.previousMonth(); }, {6, 11, 1, 334, 2, 516}},
        {"zoom in", [](Window& w) { w.zoomIn(); }, {3, 0, 1, 1, 1, 91}},
        {"zoom out", [](Window& w) { w.zoomOut(); }, {12, 0, 1, 1, 1, 366}},
        {"zoom out stays at 96", [](Window& w) { repeat(w, &Window::zoomOut, 6); }, {96, 0, 1, 1, 1, 8 * 365 + 1}},
        {"zoom in stays at 1", [](Window& w) { repeat(w, &Window::zoomIn, 4); }, {1, 0, 1, 1, 1, 32}},
        {"from 1 zoom out stays at 128",
         [](Window& w) { repeat(w, &Window::zoomIn, 3), repeat(w, &Window::zoomOut, 9); },
         {128, 0, 1, 1, 1, 1 + 10 * 365 + 243}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case keeps the steps of one from reaching the next.
        Window w;
        c.steps(w);
        EXPECT_EQ(stateOf(w), c.expected);
    }
}

// A band 720 pixels wide at the top left.
const QRect kBand(0, 0, 720, 100);

// Converts to std::string, which GoogleTest prints as readable text when a comparison fails.
std::vector<std::string> labelTexts(const RotationTimelineLayout& layout) {
    std::vector<std::string> texts;
    for (const auto& l : layout.labels()) texts.push_back(l.text.toStdString());
    return texts;
}

std::vector<int> labelXs(const RotationTimelineLayout& layout) {
    std::vector<int> xs;
    for (const auto& l : layout.labels()) xs.push_back(l.at.x());
    return xs;
}

// Zoom Out from 6 months reaches 12 to 96; from 1 month the powers of two up to 128.
Window zoomed(int months) {
    Window w;
    // 24, 48 and 96 are multiples of 3 and are reached by doubling 6. Other sizes, such as 128,
    // first go down to 1.
    if (months % 3 != 0) repeat(w, &Window::zoomIn, 3);
    // The limit of 8 steps ends the loop for a size that zooming cannot reach, and the check below
    // then reports it. From 1 to 128 takes 7.
    for (int i = 0; i < 8 && w.monthsShown < months; ++i) w.zoomOut();
    EXPECT_EQ(w.monthsShown, months);
    return w;
}

TEST(RotationTimelineLayout, MonthLabelsAndTicksOfUpToAYear) {
    const RotationTimelineLayout six(Window{}, kBand, {});
    EXPECT_EQ(labelTexts(six), (std::vector<std::string>{"Jan:1", "Feb", "Mar", "Apr", "May", "Jun"}));
    // A month is 720 / 6 = 120 pixels wide, and a label starts 2 pixels right of its month's line.
    EXPECT_EQ(labelXs(six), (std::vector<int>{2, 122, 242, 362, 482, 602}));
    for (const auto& l : six.labels()) EXPECT_EQ(l.at.y(), 2);

    // Ticks come as one mixed list, sorted here into the long month ticks and the short quarter
    // ticks.
    std::vector<int> red, quarters;
    for (const auto& t : six.ticks()) {
        (t.quarter ? quarters : red).push_back(t.x);
        EXPECT_EQ(t.bottom - t.top, t.quarter ? 10 : 30);
    }
    EXPECT_EQ(red, (std::vector<int>{4, 120, 240, 360, 480, 600, 720}));
    ASSERT_EQ(quarters.size(), 21u);
    // Quarter ticks are 30 pixels apart and leave out the month lines, so 150 follows 90 and 120
    // is missing.
    EXPECT_EQ((std::vector<int>(quarters.begin(), quarters.begin() + 4)), (std::vector<int>{30, 60, 90, 150}));

    // The year counts up at each January after the first month.
    Window november;
    // Ten steps from January reach November, so the window crosses a year's end at its third
    // label.
    for (int i = 0; i < 10; ++i) november.nextMonth();
    EXPECT_EQ(labelTexts(RotationTimelineLayout(november, kBand, {})),
              (std::vector<std::string>{"Nov", "Dec", "Jan:2", "Feb", "Mar", "Apr"}));
}

TEST(RotationTimelineLayout, YearLabelsOfLongerWindows) {
    struct Case {
        int months;
        std::vector<std::string> texts;
        int spacing;  // pixels between the labels after the first
        int ticks;
    };
    std::vector<std::string> years;
    // The widest window is labelled with plain numbers instead of Jan:year; 24 of them at 30
    // pixels fill the 720.
    for (int y = 1; y <= 24; ++y) years.push_back(std::to_string(y));
    const std::vector<Case> cases = {
        {24, {"Jan:1", "Jan:2"}, 360, 25},
        {48, {"Jan:1", "Jan:2", "Jan:3", "Jan:4"}, 180, 25},
        {96, {"Jan:1", "Jan:2", "Jan:3", "Jan:4", "Jan:5", "Jan:6", "Jan:7", "Jan:8"}, 90, 25},
        {128, years, 30, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.months);
        const RotationTimelineLayout layout(zoomed(c.months), kBand, {});
        EXPECT_EQ(labelTexts(layout), c.texts);
        const auto xs = labelXs(layout);
        ASSERT_GE(xs.size(), 2u);
        EXPECT_EQ(xs[0], 2);
        // Starts at the third label because the first is shifted by 2 pixels: at 24 months the
        // labels stand at 2 and 360, a gap of 358 and not 360.
        for (std::size_t i = 2; i < xs.size(); ++i) EXPECT_EQ(xs[i] - xs[i - 1], c.spacing);
        EXPECT_EQ(xs[1], c.spacing);
        EXPECT_EQ(static_cast<int>(layout.ticks().size()), c.ticks);
    }
    // A window that starts in May names its first month.
    Window may = zoomed(24);
    // Moves after zooming, so the 24 months begin in May of year 1.
    for (int i = 0; i < 4; ++i) may.nextMonth();
    EXPECT_EQ(labelTexts(RotationTimelineLayout(may, kBand, {}))[0], "May:1");
}

TEST(RotationTimelineLayout, BarsAndIconsLieAtTheirDaysAndGiveTheirRows) {
    // Window of day 1 to 182 over 720 pixels: day d lies at 720 * (d - 1) / 181.
    RotationTimelineData data;
    // A bar holds start year and day, end year and day, and its grid row. Days count within their
    // year here, unlike the running days of the window.
    data.cropCycles = {{1, 100, 1, 150, 3},    // inside
                       {1, 170, 2, 100, 5},    // runs past the end: to the right edge
                       {2, 200, 2, 300, 7}};   // wholly after: not on the band
    data.contours = {{0, 300, 1, 50, 2}};      // began before the window: from the left edge
    // A mark holds the event, year, day and row. The last one is running day 365 + 10 = 375, past
    // 182, so six marks leave five icons.
    data.marks = {{crop_event::Tillage, 1, 91, 2},
                  {crop_event::PlantAnnual, 1, 100, 3},
                  {crop_event::HarvestAnnual, 1, 150, 4},
                  {crop_event::CutPerennial, 1, 120, 6},
                  {crop_event::ResidueAddition, 1, 60, 8},
                  {crop_event::PlantAnnual, 2, 10, 9}};  // after the window
    // An origin away from zero, different in x and y, shows whether the layout adds the band's
    // offset to both.
    const QRect band(10, 5, 720, 100);
    const RotationTimelineLayout layout(Window{}, band, data);
    // Multiplies before dividing, and the division cuts off: day 100 gives 71280 / 181 = 393, so x
    // is 403.
    const auto at = [](int day) { return 10 + 720 * (day - 1) / 181; };

    ASSERT_EQ(layout.cropCycles().size(), 2u);
    // A QRect built from two corners includes both, hence the minus 1. Days 100 to 150 cover x 403
    // to 601, and the bar is ten pixels high, starting 20 below the band's top.
    EXPECT_EQ(layout.cropCycles()[0].rect, QRect(QPoint(at(100), 25), QPoint(at(150) - 1, 34)));
    EXPECT_EQ(layout.cropCycles()[1].rect.right(), 10 + 720 - 1);
    ASSERT_EQ(layout.contours().size(), 1u);
    EXPECT_EQ(layout.contours()[0].rect, QRect(QPoint(10, 55), QPoint(at(50) - 1, 64)));

    struct Expect {
        RotationTimelineIcon kind;
        int day, offset, row;
    };
    // Listed in the order of the marks, not by day: the cutting of day 120 comes after the harvest
    // of day 150. The offset is the distance from the band's top, which depends on the kind.
    const std::vector<Expect> icons = {{RotationTimelineIcon::Tillage, 91, 35, 2},
                                       {RotationTimelineIcon::Planting, 100, 20, 3},
                                       {RotationTimelineIcon::Harvest, 150, 20, 4},
                                       {RotationTimelineIcon::Cutting, 120, 35, 6},
                                       {RotationTimelineIcon::ResidueAddition, 60, 55, 8}};
    ASSERT_EQ(layout.icons().size(), icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layout.icons()[i].kind, icons[i].kind);
        // The icon is 16 pixels wide and begins 8 to the left of its day, which centres it there.
        EXPECT_EQ(layout.icons()[i].rect, QRect(at(icons[i].day) - 8, 5 + icons[i].offset, 16, 16));
        EXPECT_EQ(layout.icons()[i].row, icons[i].row);
    }

    struct Hit {
        QPoint point;
        int row;
    };
    // Day 120 lies at x 483. At y 30 the crop bar answers, at y 40 the top left corner of the
    // cutting icon. Day 160, at x 642, falls in the gap between the bar ending at 601 and the one
    // starting at 682, and 0 means no row.
    const std::vector<Hit> hits = {
        {{at(120), 30}, 3},       // crop cycle before the icon of the same place
        {{at(120) - 8, 40}, 6},   // the cutting icon
        {{at(91), 40}, 2},        // the tillage icon
        {{20, 60}, 2},            // contouring from the left edge
        {{700, 30}, 5},           // the crop cycle running past the end
        {{at(160), 30}, 0},       // between the cycles
        {{at(100), 90}, 0},       // below everything
    };
    for (const Hit& h : hits) {
        SCOPED_TRACE(h.point.x());
        EXPECT_EQ(layout.rowAt(h.point), h.row);
    }
}

TEST(RotationTimelineLayout, DatesUnderThePointer) {
    const RotationTimelineLayout layout(Window{}, QRect(10, 0, 720, 100), {});
    EXPECT_EQ(layout.dayAt(10), 1);
    EXPECT_EQ(layout.dayAt(730), 182);
    // The middle of the band gives 1 + 90 = 91, as the half day of 90.5 is cut off.
    EXPECT_EQ(layout.dayAt(370), 1 + 181 * 360 / 720);

    // Covers both sides of a month's end and of a year's end. Day 0 gives the same date as day 1,
    // and 730 is the last day of the second 365-day year.
    const std::vector<std::pair<int, const char*>> dates = {
        {1, "1/1/1"}, {31, "1/31/1"}, {32, "2/1/1"}, {365, "12/31/1"}, {366, "1/1/2"}, {0, "1/1/1"}, {730, "12/31/2"}};
    for (const auto& [day, text] : dates) EXPECT_EQ(RotationTimelineLayout::dateText(day).toStdString(), text) << day;
}

}  // namespace
