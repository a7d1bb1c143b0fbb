/*
 * Decides when two yearly scenarios may share one entry of the project's table, and keeps the day
 * calendar that scenarios are cut from. The comparisons look at what the writer puts into a
 * scenario's body, and the hash uses a subset of those fields so that equal scenarios hash alike.
 * The calendar keeps two short lists in day order, plant stretches and marked days, and its
 * lookups stop early because of that order. Filling it from the year's start onward takes the
 * cheap path, though any order gives a correct result.
 */
#include "engine/inputs/YearlyScenario.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/inputs/HashMix.h"
#include "engine/inputs/RotationEvent.h"

std::string residueKindName(int kind) {
    switch (kind) {
        case residue_kind::Herbicide: return "Herbicide Application";
        case residue_kind::Burning: return "Burnning";
        case residue_kind::Silage: return "Silage";
        case residue_kind::Shredding: return "Shredding/Cutting";
        default: return "Unknown";
    }
}

void ResidueEventSet::add(int day, int kind, const rotationEvent* event) {
    if (count_ >= kCapacity) return;
    entries_[static_cast<size_t>(count_++)] = Entry{day, kind, event};
}

// The bound is the capacity, not the count: an index past the last added entry yields a default
// entry, whose day is 0. Callers may therefore ask for entry 1 before they check how many there
// are.
ResidueEventSet::Entry ResidueEventSet::get(int i) const {
    if (i < 0 || i >= kCapacity) return {};
    return entries_[static_cast<size_t>(i)];
}

// Entries are compared position by position, so the same treatments added in another order count
// as different.
bool ResidueEventSet::equals(const ResidueEventSet& other) const {
    if (count_ != other.count_) return false;
    for (int i = 0; i < count_; ++i) {
        const Entry a = get(i);
        const Entry b = other.get(i);
        if (a.day != b.day || a.kind != b.kind) return false;
        // These kinds are written with amounts, two for burning and one for shredding, so the
        // events are compared by value rather than by pointer. For herbicide and silage the day
        // and kind are enough.
        const bool keepsAmounts = a.kind == residue_kind::Burning || a.kind == residue_kind::Shredding;
        if (!keepsAmounts || !a.event || !b.event) continue;
        if (a.event->getFloat(0) != b.event->getFloat(0)) return false;
        if (a.kind == residue_kind::Burning && a.event->getFloat(1) != b.event->getFloat(1)) return false;
    }
    return true;
}

int residueEventCount(const ResidueEventSet& set) { return set.count(); }

bool YearlyScenario::addCutting(int day, float fraction) {
    if (cuttings.size() >= static_cast<size_t>(kMaxCuttings)) return false;
    cuttings.push_back(Cutting{day, fraction});
    return true;
}

bool YearlyScenario::addGrazing(const Grazing& grazing) {
    if (grazingCount >= kMaxGrazings) return false;
    grazings[static_cast<size_t>(grazingCount++)] = grazing;
    return true;
}

// Both bounds are exclusive: a stretch from 100 to 250 within the year covers 101 to 249. A side
// that lies in another rotation year is left open, so a crop planted on day 280 and ending next
// year covers 281 onward.
bool YearlyScenario::coversDay(int day) const {
    if (endDay == 0) return true;
    return (!startsInYear || day > startDay) && (!endsInYear || day < endDay);
}

// With no end day only the upper bound is open; unlike in coversDay, the start day still applies.
bool YearlyScenario::holdsDay(int day) const {
    return (!startsInYear || day >= startDay) && (!endsInYear || endDay == 0 || day <= endDay);
}

// The first scenario in list order that holds the day wins. For stretches up to 120 and from 130
// to 250, day 125 goes to the first and day 300 to the second, because endedBefore is overwritten
// by each later match; this relies on a list in date order.
const YearlyScenario* treatmentHolder(std::span<const YearlyScenario* const> yearScenarios, int day) {
    const YearlyScenario* endedBefore = nullptr;
    const YearlyScenario* first = nullptr;
    for (const YearlyScenario* s : yearScenarios) {
        if (!s->isAnnualOrFallow()) continue;
        if (s->holdsDay(day)) return s;
        if (!first) first = s;
        if (s->endsInYear && s->endDay > 0 && s->endDay < day) endedBefore = s;
    }
    return endedBefore ? endedBefore : first;
}

bool residueSetsEqual(const YearlyScenario& a, const YearlyScenario& b) { return a.residues.equals(b.residues); }

namespace {

// Cuttings are written with their days, their fractions and a crop-management
// line chosen by the cutting kind, so two schedules share a scenario only when
// all of these agree.
bool cuttingsEqual(const YearlyScenario& a, const YearlyScenario& b) {
    if (a.cuttings.size() != b.cuttings.size()) return false;
    for (size_t i = 0; i < a.cuttings.size(); ++i)
        if (a.cuttings[i].day != b.cuttings[i].day || a.cuttings[i].fraction != b.cuttings[i].fraction) return false;
    // The cutting kind matters only when there are cuttings to write, so two empty schedules agree
    // whatever their kinds.
    return a.cuttings.empty() || a.cuttingType == b.cuttingType;
}

// Grazing records, or days and amounts, are written in the form of the grazing kind.
bool grazingsEqual(const YearlyScenario& a, const YearlyScenario& b) {
    if (a.grazingCount != b.grazingCount) return false;
    for (size_t i = 0; i < static_cast<size_t>(a.grazingCount); ++i) {
        const auto& x = a.grazings[i];
        const auto& y = b.grazings[i];
        if (x.record != y.record || x.day != y.day || x.amount != y.amount) return false;
    }
    return a.grazingCount == 0 || a.grazingKind == b.grazingKind;
}

}  // namespace

// Everything a perennial scenario writes after its dates: years that differ in
// any of it (whatever the version) keep scenarios of their own.
bool perennialScenariosEqual(const YearlyScenario& a, const YearlyScenario& b, int /*versionCode*/) {
    return a.senescence == b.senescence && cuttingsEqual(a, b) && grazingsEqual(a, b) && residueSetsEqual(a, b);
}

bool rangelandScenariosEqual(const YearlyScenario& a, const YearlyScenario& b) {
    // Only the first grazing record is compared, as it is the only one writeRangelandScenario
    // writes.
    auto firstGrazing = [](const YearlyScenario& s) { return s.grazingCount > 0 ? s.grazings[0].record : nullptr; };
    const bool grazingAgrees = (a.grazingCount > 0) == (b.grazingCount > 0) && firstGrazing(a) == firstGrazing(b);
    // The herbicide and burning days are written beside their records.
    return grazingAgrees && a.rangeHerbicideRecord == b.rangeHerbicideRecord &&
           a.rangeBurningRecord == b.rangeBurningRecord && a.rangeHerbicideDay == b.rangeHerbicideDay &&
           a.rangeBurningDay == b.rangeBurningDay;
}

bool yearlyScenariosEqual(const YearlyScenario& a, const YearlyScenario& b, int versionCode) {
    // Each scenario is written in its own land use's layout.
    if (a.landUse != b.landUse || a.plantNumber != b.plantNumber) return false;
    if (!a.isCropland()) return rangelandScenariosEqual(a, b);
    if (a.surfaceNumber != b.surfaceNumber || a.contourNumber != b.contourNumber ||
        a.drainageNumber != b.drainageNumber || a.kind != b.kind)
        return false;
    // The planting and harvest years are left out of the comparison. They appear only in the date
    // comments, so a merged scenario shows the years of the one that was kept.
    if (a.endDay != b.endDay || a.startDay != b.startDay || a.rowWidth != b.rowWidth) return false;
    if (a.isAnnualOrFallow()) return residueSetsEqual(a, b) && cuttingsEqual(a, b);
    return perennialScenariosEqual(a, b, versionCode);
}

// A field may be added here only if yearlyScenariosEqual compares it for the same land use;
// otherwise equal scenarios could hash apart and would not be merged. Leaving a field out costs
// only extra full comparisons.
std::size_t yearlyScenarioHash(const YearlyScenario& s) {
    HashMix hash;
    hash.add(static_cast<std::uint32_t>(s.landUse)).add(static_cast<std::uint32_t>(s.plantNumber));
    if (s.isCropland()) {
        for (int value : {s.surfaceNumber, s.contourNumber, s.drainageNumber, s.kind, s.endDay, s.startDay})
            hash.add(static_cast<std::uint32_t>(value));
        // 0 and -0 are equal widths.
        hash.add(s.rowWidth == 0 ? 0 : std::bit_cast<std::uint32_t>(s.rowWidth));
    } else {
        hash.add(static_cast<std::uint32_t>(s.rangeHerbicideDay)).add(static_cast<std::uint32_t>(s.rangeBurningDay));
    }
    return hash.value();
}

YearCalendar::Day YearCalendar::day(int d) const {
    const int at = clamped(d);
    const Mark* mark = findMark(at);
    return Day{plantOn(at), mark ? mark->code : day_code::None, mark ? mark->event : nullptr};
}

int YearCalendar::plantOn(int d) const {
    int plant = 0;
    for (const Stretch& s : stretches_) {
        if (s.first > d) break;
        plant = s.plant;
    }
    return plant;
}

// On an empty calendar, filling 100 to 200 with plant 3 gives stretches (100, 3) and (201, 0).
// Filling 201 to 365 with plant 4 then replaces the second with (201, 4) and needs no closing
// stretch.
void YearCalendar::fillPlant(int first, int last, int plant) {
    if (first > last || first > kDays) return;
    // Days before the year fall on day 1.
    first = std::max(first, 1);
    last = std::clamp(last, 1, kDays);
    if (stretches_.empty()) stretches_.reserve(8);
    if (stretches_.empty() || stretches_.back().first <= first) {
        // The calendar is built from the year's start on: the stretch goes last.
        const int after = stretches_.empty() ? 0 : stretches_.back().plant;
        if (!stretches_.empty() && stretches_.back().first == first) stretches_.pop_back();
        stretches_.push_back(Stretch{first, plant});
        if (last < kDays) stretches_.push_back(Stretch{last + 1, after});
        return;
    }
    // The plant after the filled range must be read before the erase, which may remove the stretch
    // that holds it. Filling 50 to 149 with plant 7 over (100, 3), (201, 0) gives (50, 7), (150,
    // 3), (201, 0).
    const int after = last < kDays ? plantOn(last + 1) : 0;
    // A stretch that starts on last + 1 goes too, since the closing stretch inserted below starts
    // on that same day.
    std::erase_if(stretches_, [&](const Stretch& s) { return s.first >= first && s.first <= last + 1; });
    auto at = std::find_if(stretches_.begin(), stretches_.end(), [&](const Stretch& s) { return s.first > first; });
    at = stretches_.insert(at, Stretch{first, plant});
    if (last < kDays) stretches_.insert(at + 1, Stretch{last + 1, after});
}

void YearCalendar::setDay(int d, const Day& day) {
    const int at = clamped(d);
    fillPlant(at, at, day.plant);
    Mark& mark = markAt(at);
    mark.code = day.code;
    mark.event = day.event;
}

// Finds the day's mark or inserts one in day order. The reference points into the vector, so the
// next call that adds a mark may invalidate it.
YearCalendar::Mark& YearCalendar::markAt(int d) {
    const int at = clamped(d);
    if (marks_.empty()) marks_.reserve(8);
    // The calendar is built from the year's start on: the mark is nearly always the last.
    if (marks_.empty() || marks_.back().day < at) return marks_.emplace_back(Mark{at, day_code::None, nullptr});
    if (marks_.back().day == at) return marks_.back();
    auto it = std::find_if(marks_.begin(), marks_.end(), [&](const Mark& m) { return m.day >= at; });
    if (it == marks_.end() || it->day != at) it = marks_.insert(it, Mark{at, day_code::None, nullptr});
    return *it;
}

// The first mark on or after the day settles the search, because marks are in day order with one
// per day.
const YearCalendar::Mark* YearCalendar::findMark(int d) const {
    for (const Mark& m : marks_)
        if (m.day >= d) return m.day == d ? &m : nullptr;
    return nullptr;
}

// Marks without a code are passed over: setEvent and setDay can leave such marks behind.
int YearCalendar::nextMarkedDay(int d) const {
    for (const Mark& m : marks_)
        if (m.day >= d && m.code != day_code::None) return m.day;
    return kDays + 1;
}

int YearCalendar::previousMarkedDay(int d) const {
    for (auto it = marks_.rbegin(); it != marks_.rend(); ++it)
        if (it->day <= d && it->code != day_code::None) return it->day;
    return 0;
}
