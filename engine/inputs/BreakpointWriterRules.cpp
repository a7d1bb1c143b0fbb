/*
 * Turns one day's rain records into a list of time and cumulative depth points. dayBreakpoints
 * chooses one of three builders from the form of the records and the storm settings, then cuts the
 * result to what a day may hold. The builders collect through WorkingList, which caps the points,
 * and the two time-stamp builders share the tests for where a storm starts. Depth never resets
 * between storms, so each point carries the day's total so far.
 */
#include "engine/inputs/BreakpointWriterRules.h"

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace breakpoint_writer {

namespace {

constexpr float kNoRain = 0.00001f;
constexpr std::size_t kStampReportLimit = 150;
constexpr std::size_t kStampKept = 50;

class WorkingList {
public:
    void add(int minute, float depth) { add(minuteToHours(minute), depth); }
    void add(float hours, float depth) {
        // A point past the limit is dropped without a message, so the loops test full() to stop
        // early.
        if (list_.size() < kWorkingLimit) list_.push_back({hours, depth});
    }
    bool full() const { return list_.size() >= kWorkingLimit; }
    Breakpoints& list() { return list_; }

private:
    Breakpoints list_;
};

bool startsStorm(const RainRecord& record, const RainRecord& previous, const StormSettings& s) {
    // The gap runs from stamp to stamp and must exceed the setting: with 180, records at 100 and
    // 280 belong to one storm, at 100 and 281 to two.
    return s.stormGap != kNoStormGap && record.start - previous.start > s.stormGap;
}

// Breakpoint (first storm start, 0): the interval start of the first record,
// or midnight when the record comes before a trigger time has passed.
int firstStormStart(const ObservedDay& day, const StormSettings& s) {
    const RainRecord& first = day.records.front();
    // With the default settings a 2 mm record at minute 100 starts at 70, one of 5 mm at 85, and
    // any record up to minute 30 starts at midnight.
    return first.start > s.triggerTime ? intervalStart(first, s) : 0;
}

}  // namespace

// The integer division takes the whole hours first: 135 minutes is 2 + 15/60 = 2.25.
float minuteToHours(int minute) { return static_cast<float>(minute / 60) + static_cast<float>(minute % 60) / 60.0f; }

int intervalStart(const RainRecord& record, const StormSettings& s) {
    return record.start - (record.amount <= s.singleTipAmount ? s.triggerTime : s.sampleInterval);
}

Breakpoints buildIntervalBreakpoints(const ObservedDay& day) {
    WorkingList out;
    float depth = 0;
    for (const RainRecord& r : day.records) {
        if (out.full()) break;
        // Each record gives a point at both ends; the equal depth at one record's end and the next
        // one's start keeps the dry time between them flat.
        out.add(r.start, depth);
        depth += r.amount;
        out.add(r.end, depth);
    }
    return std::move(out.list());
}

Breakpoints buildStampBreakpoints(const ObservedDay& day, const StormSettings& s) {
    const auto& records = day.records;
    if (records.empty() || (records.size() == 1 && records[0].amount < kNoRain)) return {};
    WorkingList out;
    const int start = firstStormStart(day, s);
    out.add(start, 0.0f);
    float hours = minuteToHours(records[0].start);
    // A first record stamped at the start point itself would put two depths at one time, so it
    // moves half a sampling interval later, by 0.125 hours for 15 minutes.
    if (records[0].start == start) hours += static_cast<float>(s.sampleInterval) / 2.0f / 60.0f;
    float depth = records[0].amount;
    out.add(hours, depth);
    for (std::size_t j = 1; j < records.size() && !out.full(); ++j) {
        // Repeating the old depth where the new storm begins holds the curve level through the dry
        // gap.
        if (startsStorm(records[j], records[j - 1], s)) out.add(intervalStart(records[j], s), depth);
        depth += records[j].amount;
        out.add(records[j].start, depth);
    }
    return std::move(out.list());
}

Breakpoints buildStormBreakpoints(const ObservedDay& day, const StormSettings& s) {
    const auto& records = day.records;
    if (records.empty() || (records.size() == 1 && records[0].amount < kNoRain)) return {};
    WorkingList out;
    out.add(firstStormStart(day, s), 0.0f);
    float before = 0;
    float storm = records[0].amount;
    for (std::size_t j = 1; j < records.size() && !out.full(); ++j) {
        if (startsStorm(records[j], records[j - 1], s)) {
            // A closed storm leaves two points of equal depth, its last stamp and the start of the
            // next. Storms of 4 and 6 mm give depths 0, 4, 4 and, from the add after the loop, 10.
            out.add(records[j - 1].start, before + storm);
            out.add(intervalStart(records[j], s), before + storm);
            before += storm;
            storm = records[j].amount;
        } else {
            storm += records[j].amount;
        }
    }
    out.add(records.back().start, before + storm);
    return std::move(out.list());
}

Breakpoints dayBreakpoints(const ObservedDay& day, const StormSettings& s, int writtenYear) {
    if (day.records.empty()) return {};
    // The first record decides for the whole day: an end of zero or more marks the interval form,
    // a negative one the time-stamp form.
    const bool interval = day.records.front().end >= 0;
    Breakpoints points = interval              ? buildIntervalBreakpoints(day)
                         : s.oneRatePerStorm ? buildStormBreakpoints(day, s)
                                             : buildStampBreakpoints(day, s);
    // The larger limit is tested first: 160 time-stamp points shrink to 50, while 120 fall through
    // to the next test and keep 100.
    if (!interval && points.size() > kStampReportLimit) {
        trov::showInfoBox("Not able to import more than 50 breakpoints",
                          trov::strprintf("More than 150 breakpoints on %d/%d/%d, only first 50 will be kept",
                                          day.month, day.day, writtenYear));
        points.resize(kStampKept);
    } else if (points.size() > kDayLimit) {
        trov::showInfoBox("Not able to import more than 100 breakpoints",
                          trov::strprintf("More than 100 breakpoints on %d/%d/%d, only first 100 will be kept",
                                          day.month, day.day, writtenYear));
        points.resize(kDayLimit);
    }
    return points;
}

}  // namespace breakpoint_writer
