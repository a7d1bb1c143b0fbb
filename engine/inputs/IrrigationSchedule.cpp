/*
 * Turns the irrigation events of a cropland rotation into schedule entries and supplies the
 * ordering pass and system type check that work on them. Collection walks the events in stored
 * order and appends one entry per used row of a matching irrigation record, or one per daily event
 * when fixed dates are asked for. The caller's vector is appended to, so several rotations can
 * share it under one capacity. Entries point at their rotation and at furrow events inside the
 * records, so both must outlive them.
 */
#include "engine/inputs/IrrigationSchedule.h"

#include <algorithm>
#include <utility>

#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"

namespace {

constexpr int kSprinkler = 1;
constexpr int kDepletionLevel = 1;
constexpr int kFixedDate = 2;

// Row j of a per-row table; 0 past the table (the depletion-only tables are shorter).
template <class T, size_t N>
T rowValue(const std::array<T, N>& table, size_t j) {
    return j < N ? table[j] : T{};
}

// Keeps pointers into the given vector, not copies, so it must not be resized while the entry is
// in use. Events past the limit are dropped and the count tells only those kept: 25 events give
// 20.
void keepDateEvents(IrrigationScheduleEntry& entry, const std::vector<FurrowEvent>& events) {
    const size_t kept = std::min(events.size(), IrrigationScheduleEntry::kMaxDateEvents);
    for (size_t i = 0; i < kept; ++i) entry.dateEvents.push_back(&events[i]);
    entry.furrowExtraOrEventCount = static_cast<int>(kept);
}

IrrigationScheduleEntry scheduleRow(const IrrRecord& record, size_t j, const rotationEvent& event) {
    IrrigationScheduleEntry entry;
    entry.systemType = record.irrSystemType;
    entry.schedule = record.irrSchedule;
    const bool sprinkler = record.irrSystemType == kSprinkler;
    const bool depletion = record.irrSchedule == kDepletionLevel;
    // Depletion gives 2 or 5, fixed date 1 or 4, the sprinkler code first in each pair; a system
    // type other than 1 counts as furrow.
    entry.kindCode = depletion ? (sprinkler ? 2 : 5) : (sprinkler ? 1 : 4);
    entry.minDepth = record.minDepth;
    entry.maxDepth = record.maxDepth;
    entry.owner = event.getOwner();
    entry.startDay = record.rowDay[j];
    entry.startYear = event.getYear();
    // A fixed-date row covers a single day, so its end is its start day.
    entry.endDay = depletion ? rowValue(record.rowEndDay, j) : record.rowDay[j];
    entry.endYear = event.getYear();
    if (sprinkler) {
        // Rate, nozzle energy and fixed depth are indexed directly, so j must lie within those
        // tables; the caller's clamp to rowCapacity() bounds it.
        entry.sprinklerRate = record.sprinklerRate[j];
        entry.depthRatio = rowValue(record.depthRatio, j);
        entry.maxRatio = rowValue(record.maxRatio, j);
        entry.nozzleEnergy = record.nozzleEnergy[j];
        entry.fixedDepth = record.fixedDepth[j];
    } else {
        entry.furrowRate = rowValue(record.furrowRate, j);
        entry.furrowDuration = rowValue(record.furrowDuration, j);
        entry.furrowDepthRatio = rowValue(record.furrowDepthRatio, j);
        entry.furrowMaxRatio = rowValue(record.furrowMaxRatio, j);
        if (depletion) entry.furrowExtraOrEventCount = rowValue(record.furrowExtra, j);
        else keepDateEvents(entry, record.dateEvents[j]);
    }
    // An end given with the event replaces the record's own; version 98.4 has no such end.
    if (laterManagementVersion() && event.getInt(0) > 0 && event.getInt(1) > 0) {
        // Day and year are replaced together, and only when both are positive; every row of the
        // event then gets the same end.
        entry.endDay = event.getInt(0);
        entry.endYear = event.getInt(1);
    }
    return entry;
}

// A daily event becomes a one-day, fixed-date entry; the depth limits and ratios it does not set
// stay 0.
IrrigationScheduleEntry dailyEntry(const DailyIrrRecord& record, const rotationEvent& event) {
    IrrigationScheduleEntry entry;
    entry.systemType = record.dailyType;
    entry.schedule = kFixedDate;
    entry.kindCode = record.dailyType == kSprinkler ? 1 : 4;
    entry.owner = event.getOwner();
    entry.startDay = entry.endDay = event.getDayOfYear();
    entry.startYear = entry.endYear = event.getYear();
    if (record.dailyType == kSprinkler) {
        entry.sprinklerRate = record.dailyRate;
        entry.nozzleEnergy = record.dailyNozzleEnergy;
        entry.fixedDepth = record.dailyDepth;
    } else {
        keepDateEvents(entry, record.dailyEvents);
    }
    return entry;
}

}  // namespace

int rotation::collectIrrigationSchedules(std::vector<IrrigationScheduleEntry>& entries, int schedule,
                                         size_t capacity) const {
    if (!isCropland()) return 0;
    const size_t before = entries.size();
    for (const auto& event : events_) {
        // The capacity limits the whole vector, including entries from earlier calls.
        if (entries.size() >= capacity) break;
        if (event->getType() == crop_event::StartIrrigation) {
            const auto* record = dynamic_cast<const IrrRecord*>(event->findRecord());
            if (!record || record->irrSchedule != schedule) continue;
            // Clamping comes before the cast, as a negative count would otherwise turn into a huge
            // unsigned one; -1 gives no rows.
            const size_t rows = static_cast<size_t>(std::clamp(record->irrRowCount, 0, record->rowCapacity()));
            for (size_t j = 0; j < rows && entries.size() < capacity; ++j)
                entries.push_back(scheduleRow(*record, j, *event));
        } else if (event->getType() == crop_event::Irrigate && schedule == kFixedDate) {
            if (const auto* record = dynamic_cast<const DailyIrrRecord*>(event->findRecord()))
                entries.push_back(dailyEntry(*record, *event));
        }
    }
    // Counts this call's entries only: a vector grown from 3 to 8 gives 5.
    return static_cast<int>(entries.size() - before);
}

void swapIrrigationEntries(IrrigationScheduleEntry& a, IrrigationScheduleEntry& b) {
    if (&a != &b) std::swap(a, b);
}

void sortIrrigationEntries(std::span<IrrigationScheduleEntry> entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        // A later entry takes the place only if its end day is smaller and its end year is not
        // later. Day 300 of year 1 thus stays ahead of day 100 of year 2.
        size_t m = i;
        for (size_t j = i + 1; j < entries.size(); ++j)
            if (entries[j].endDay < entries[m].endDay && entries[j].endYear <= entries[m].endYear) m = j;
        swapIrrigationEntries(entries[i], entries[m]);
    }
}

bool irrigationEntriesSameKind(std::span<const IrrigationScheduleEntry> entries) {
    // With no entries the lambda is not called, so front() is not reached on an empty span.
    return std::all_of(entries.begin(), entries.end(),
                       [&](const IrrigationScheduleEntry& e) { return e.systemType == entries.front().systemType; });
}
