/*
 * Turns a window of months and a rotation's spans and marks into pixel rectangles, label positions
 * and ticks for one band. The constructor does all the work once, and the painter and the pointer
 * code then only read the result. Bars and icons are placed by day number through xOf, which dayAt
 * reverses for the pointer, while labels and ticks are spaced evenly in whole pixels. Anything
 * wholly outside the window is dropped here, so hit tests see only what is on the band.
 */
#include "desktop/management/timeline/RotationTimelineLayout.h"

#include <algorithm>
#include <array>

#include "engine/inputs/Rotation.h"
#include "engine/inputs/RotationEvent.h"

namespace {

constexpr std::array<const char*, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kLabelTop = 2;
constexpr int kTickLength = 30;
constexpr int kQuarterTickLength = 10;
constexpr int kMaxTicks = 24;
constexpr int kCropCycleTop = 20;
constexpr int kContourTop = 50;
constexpr int kBarHeight = 10;

// The right and bottom edges are exclusive. Equal x values give an empty rectangle, which paints
// nothing and contains no point.
QRect fromEdges(int x1, int y1, int x2, int y2) { return {x1, y1, x2 - x1, y2 - y1}; }

}  // namespace

// The order must follow the struct's fields: cycles and contours have the same type, so swapping
// them would still compile.
RotationTimelineData RotationTimelineData::collect(const rotation& rot, std::span<const manEditOperation> rows) {
    return {rot.collectCropCycles(rows), rot.collectTimelineOperations(rows), rot.collectContourSpans(rows)};
}

// right_ is the first pixel past the band; QRect::right() would be one less. The window is copied,
// so later moves leave a finished layout as it was.
RotationTimelineLayout::RotationTimelineLayout(const RotationTimelineWindow& window, const QRect& band,
                                               const RotationTimelineData& data)
    : window_(window), left_(band.left()), top_(band.top()), right_(band.left() + band.width()) {
    if (window_.monthsShown <= 12) layOutMonthLabels();
    else layOutYearLabels();
    layOutSpans(data.cropCycles, top_ + kCropCycleTop, cropCycles_);
    layOutIcons(data.marks);
    layOutSpans(data.contours, top_ + kContourTop, contours_);
}

void RotationTimelineLayout::layOutMonthLabels() {
    const int months = std::max(1, window_.monthsShown);
    // Every month gets the same whole number of pixels whatever its length; the remainder of the
    // division stays free at the right.
    const int spacing = (right_ - left_) / months;
    for (int i = 0; i < months; ++i) {
        const int month = (window_.firstMonth + i) % 12;
        // firstMonth + i may run past December: from November (10), i = 3 gives 13, which is
        // February of the following year.
        const int year = window_.firstYear + (window_.firstMonth + i) / 12;
        const QString text = month == 0 ? QStringLiteral("Jan:%1").arg(year) : QString::fromLatin1(kMonthNames[month]);
        labels_.push_back({text, {left_ + 2 + i * spacing, top_ + kLabelTop}});
    }
    // One more tick than months closes the last month. The first tick stands 4 pixels inside the
    // band.
    for (int i = 0; i <= months; ++i) ticks_.push_back({left_ + i * spacing + (i == 0 ? 4 : 0), top_, top_ + kTickLength});
    const int quarter = spacing / 4;
    for (int i = 0; i <= months; ++i)
        for (int q = 1; q <= 3; ++q)
            ticks_.push_back({left_ + i * spacing + q * quarter, top_, top_ + kQuarterTickLength, true});
}

void RotationTimelineLayout::layOutYearLabels() {
    // This path runs only above 12 months, so count cannot be 0. At most 24 intervals are drawn,
    // each standing for step months: 48 months give 24 intervals of 2 months.
    const int count = std::min(window_.monthsShown, kMaxTicks);
    const int spacing = (right_ - left_) / count;
    int step = window_.monthsShown / count;
    if (12 % step != 0) step = 12;
    const bool withMonth = step < 5;
    const auto yearLabel = [withMonth](const char* month, int year) {
        return withMonth ? QStringLiteral("%1:%2").arg(QLatin1String(month)).arg(year) : QString::number(year);
    };
    labels_.push_back({yearLabel(kMonthNames[static_cast<std::size_t>(window_.firstMonth)], window_.firstYear),
                       {left_ + 2, top_ + kLabelTop}});
    // Pixels from one January to the next: with step 2 a year is 6 intervals.
    const int every = (12 / step) * spacing;
    int year = window_.firstYear + 1;
    // The first January lies 12 - firstMonth months on: from May (4) with step 2 that is 4
    // intervals. Labels starting in the last 10 pixels are left out. On a band narrower than count
    // pixels the spacing is 0, and without the test of every the loop would not end.
    for (int x = left_ + ((12 - window_.firstMonth) / step) * spacing; x < right_ - 10 && every > 0; x += every)
        labels_.push_back({yearLabel("Jan", year++), {x, top_ + kLabelTop}});
    for (int i = 0; i <= count; ++i) ticks_.push_back({left_ + i * spacing + (i == 0 ? 4 : 0), top_, top_ + kTickLength});
}

int RotationTimelineLayout::xOf(int dayNumber) const {
    // The product is taken in long long so that a far-off day times the width cannot overflow, and
    // the span is at least 1 to avoid dividing by 0. For days 1 to 182 on a band 905 pixels wide,
    // day 91 lies at 905 * 90 / 181 = 450.
    const long long span = std::max(1, window_.lastDay - window_.firstDay);
    return left_ + static_cast<int>(static_cast<long long>(right_ - left_) * (dayNumber - window_.firstDay) / span);
}

void RotationTimelineLayout::layOutSpans(const std::vector<RotationSpan>& spans, int top,
                                         std::vector<Bar>& bars) const {
    for (const RotationSpan& span : spans) {
        const int start = RotationTimelineWindow::dayNumber(span.startYear, span.startDay);
        const int end = RotationTimelineWindow::dayNumber(span.endYear, span.endDay);
        // A span wholly outside the window has no place on the band.
        if (end < window_.firstDay || start > window_.lastDay) continue;
        // Spans reaching over an edge are cut at it, since xOf does not clamp.
        const int x1 = start < window_.firstDay ? left_ : xOf(start);
        const int x2 = end > window_.lastDay ? right_ : xOf(end);
        bars.push_back({fromEdges(x1, top, x2, top + kBarHeight), span.row});
    }
}

// Offsets put the icons in three rows at 20, 35 and 55 pixels. Types without a picture give
// nullopt, and their marks are skipped.
std::optional<RotationTimelineLayout::IconPlace> RotationTimelineLayout::iconFor(int type) {
    using Kind = RotationTimelineIcon;
    switch (type) {
    case crop_event::Tillage: return IconPlace{Kind::Tillage, 35};
    case crop_event::PlantAnnual:
    case crop_event::PlantPerennial: return IconPlace{Kind::Planting, 20};
    case crop_event::HarvestAnnual: return IconPlace{Kind::Harvest, 20};
    case crop_event::CutPerennial:
    case crop_event::CutPerennialLeave:
    case crop_event::CutAnnual:
    case crop_event::CutAnnualLeave: return IconPlace{Kind::Cutting, 35};
    case crop_event::ResidueAddition: return IconPlace{Kind::ResidueAddition, 55};
    case crop_event::ResidueRemoval: return IconPlace{Kind::ResidueRemoval, 55};
    case crop_event::GrazePerennial: return IconPlace{Kind::Grazing, 35};
    default: return std::nullopt;
    }
}

void RotationTimelineLayout::layOutIcons(const std::vector<TimelineMark>& marks) {
    for (const TimelineMark& mark : marks) {
        const auto place = iconFor(mark.type);
        if (!place) continue;
        // Centres the icon on its day; one that only partly overlaps the band is kept.
        const int x = xOf(RotationTimelineWindow::dayNumber(mark.year, mark.day)) - kIconSize / 2;
        if (x + kIconSize <= left_ || x >= right_) continue;
        icons_.push_back({place->kind, QRect(x, top_ + place->offset, kIconSize, kIconSize), mark.row});
    }
}

// The order settles overlaps: a planting icon covers rows 20 to 35 and a cycle bar rows 20 to 29,
// so in the shared rows the cycle answers although the icon is painted over it. Among overlapping
// icons the earliest mark wins.
int RotationTimelineLayout::rowAt(QPoint point) const {
    for (const Bar& bar : cropCycles_)
        if (bar.rect.contains(point)) return bar.row;
    for (const Icon& icon : icons_)
        if (icon.rect.contains(point)) return icon.row;
    for (const Bar& bar : contours_)
        if (bar.rect.contains(point)) return bar.row;
    return 0;
}

int RotationTimelineLayout::dayAt(int x) const {
    // The reverse of xOf: with the same 905 pixels, x = 450 gives 1 + 181 * 450 / 905 = day 91.
    // Both divisions drop fractions, so a round trip may come out a day early.
    const long long width = std::max(1, right_ - left_);
    return window_.firstDay +
           static_cast<int>(static_cast<long long>(window_.lastDay - window_.firstDay) * (x - left_) / width);
}

QString RotationTimelineLayout::dateText(int dayNumber) {
    // Day 365 is the last day of its year, not day 0 of the next; the window's
    // start may sit on day 0.
    const int day = std::max(1, dayNumber) - 1;
    int month = 0;
    int dayOfMonth = 0;
    // Works on the zero-based day, so day 366 becomes day of year 1 in year 2.
    dayOfYearToDate(day % RotationTimelineWindow::kDaysPerYear + 1, month, dayOfMonth);
    return QStringLiteral("%1/%2/%3").arg(month).arg(dayOfMonth).arg(day / RotationTimelineWindow::kDaysPerYear + 1);
}
