#pragma once
// The irrigation schedule entries of a hillslope run: collected from the
// cropland rotations' irrigation events, checked for one system type and
// ordered for the irrigation input files.

#include <span>
#include <vector>

struct FurrowEvent;
class rotation;

struct IrrigationScheduleEntry {
    // The furrow events one fixed-date row can carry.
    static constexpr size_t kMaxDateEvents = 20;

    int kindCode = 0;  // 2 sprinkler/depletion, 5 furrow/depletion, 1 sprinkler/fixed date, 4 furrow/fixed date
    int systemType = 0;  // 1 sprinkler, 2 furrow
    int schedule = 0;    // 1 depletion level, 2 fixed date
    float minDepth = 0;
    float maxDepth = 0;
    float sprinklerRate = 0;
    float depthRatio = 0;
    float maxRatio = 0;
    float nozzleEnergy = 0;
    int startDay = 0;
    int startYear = 0;
    int endDay = 0;
    int endYear = 0;
    float furrowRate = 0;
    int furrowDuration = 0;
    // furrowExtra of a depletion furrow row; the number of furrow events of a fixed-date one.
    int furrowExtraOrEventCount = 0;
    float fixedDepth = 0;
    float furrowDepthRatio = 0;
    float furrowMaxRatio = 0;
    const rotation* owner = nullptr;
    // Point into the records, which outlive the run preparation that uses them.
    std::vector<const FurrowEvent*> dateEvents;
    bool written = false;
};

// The room the irrigation writer holds for entries over all managements.
inline constexpr size_t kMaxIrrigationEntries = 5000;

// The selection pass of the irrigation writer (not a full order on year and day).
void sortIrrigationEntries(std::span<IrrigationScheduleEntry> entries);
void swapIrrigationEntries(IrrigationScheduleEntry& a, IrrigationScheduleEntry& b);
// True when every entry has the first one's system type (true for none).
bool irrigationEntriesSameKind(std::span<const IrrigationScheduleEntry> entries);
