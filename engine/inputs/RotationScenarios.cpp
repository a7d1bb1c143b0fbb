// The rotation's part of the yearly scenarios: rangeland scenarios, the events
// attached to a scenario, and the merge into the project's table.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/config/session/EngineForms.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/ManagementVersion.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/inputs/ManagementLookup.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/YearlyScenario.h"
#include "platform/core/Reporter.h"

namespace {

// Decides at a planting whether what came before it in the year deserves a scenario of its own.
// Herbicide and burning count by their record, not their day, because the walk sets both together
// and only when the event has a record.
bool holdsTreatment(const YearlyScenario& s) {
    return s.grazingCount > 0 || s.rangeHerbicideRecord || s.rangeBurningRecord;
}

// The count and the array are emptied together, as are each record and its day. Land use, rotation
// year and plant number stay as they are.
void clearTreatments(YearlyScenario& s) {
    s.grazingCount = 0;
    s.grazings = {};
    s.rangeHerbicideRecord = s.rangeBurningRecord = nullptr;
    s.rangeHerbicideDay = s.rangeBurningDay = 0;
}

// Days from the start to the end day inclusive; across the year end for a
// scenario that ends before it starts.
bool withinDates(const YearlyScenario& s, int day) {
    // With start 280 and end 120, days 300 and 50 are inside and day 200 is outside. Equal start
    // and end days hold just that one day.
    if (s.startDay <= s.endDay) return day >= s.startDay && day <= s.endDay;
    return day >= s.startDay || day <= s.endDay;
}

// The crop-management line a cutting is written under: a perennial's cut with
// removal, cut to height or cut by fraction; an annual's cut with or without
// removal. One scenario writes one such line for all its cuttings.
int cuttingForm(int type, float fraction, bool perennial) {
    using namespace crop_event;
    // The results serve only to be compared with each other. For a perennial, a leaving cut with
    // fraction 0 gives 4 and one with 0.35 gives 7; the small threshold stands in for an exact
    // test against zero.
    if (!perennial) return type == CutAnnual ? 1 : 4;
    if (type == CutPerennial) return 1;
    return type == CutPerennialLeave && fraction < 0.0001f ? 4 : 7;
}

// The project's scenarios by hash, in one open-addressed table.
class ScenariosByHash {
public:
    explicit ScenariosByHash(size_t entries) {
        // The size is a power of two so that the mask can replace a division, and it exceeds twice
        // the entries: 40 entries need 81 slots and get 128. Both probing loops end only at an
        // unused slot, so no more entries may be added than were announced here.
        size_t size = 16;
        while (size < 2 * entries + 1) size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
    }
    // Takes the next free slot from the hash's own, wrapping at the end. Equal hashes are not
    // merged; each position gets its own slot.
    void add(size_t hash, size_t position) {
        size_t i = hash & mask_;
        while (slots_[i].used) i = (i + 1) & mask_;
        slots_[i] = Slot{hash, position, true};
    }
    // The first position (in the project's order) of those with the hash that `equal` accepts.
    template <class Equal>
    std::optional<size_t> first(size_t hash, Equal&& equal) const {
        // Entries are never removed, so the first unused slot proves that no further entry with
        // this hash follows. The search goes on after a hit, since a lower position must win
        // whatever the order of adding. `equal` runs last, and only for a position that could
        // still improve the result.
        std::optional<size_t> found;
        for (size_t i = hash & mask_; slots_[i].used; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.hash == hash && (!found || slot.position < *found) && equal(slot.position)) found = slot.position;
        }
        return found;
    }

private:
    // `used` is needed because 0 is a valid hash and a valid position.
    struct Slot {
        size_t hash = 0;
        size_t position = 0;
        bool used = false;
    };
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

}  // namespace

// Walks the rotation from its start: events of earlier years only settle which plant stands,
// events of the year itself make or fill scenarios. `first` is the state before the year's first
// planting and enters the list only when needed. Returns the number of scenarios, or -1 when a
// grazing found no room; the list is filled in that case too.
int rotation::buildRangelandScenarios(int year, std::vector<YearlyScenario>& yearScenarios) const {
    yearScenarios.clear();
    YearlyScenario first;
    first.landUse = landUse_;
    first.rotationYear = year;
    bool reached = false;
    bool fits = true;
    forEachEventUpTo(*this, year, [&](const rotationEvent& e) {
        if (e.getYear() < year) {
            // The last earlier planting wins. Clearing matters only when the list is out of year
            // order, as `first` takes treatments from events of this year alone.
            if (e.getType() == range_event::Plant && yearScenarios.empty()) {
                first.plantNumber = e.getRecordIndex();
                clearTreatments(first);
            }
            return true;
        }
        // Set for an event of any type, so a year whose events create nothing still gets one
        // scenario at the end.
        reached = true;
        // Looked up again for each event, because a push_back may move the scenarios and leave an
        // older reference dangling.
        YearlyScenario& latest = yearScenarios.empty() ? first : yearScenarios.back();
        switch (e.getType()) {
            case range_event::Plant: {
                // Treatments before the first planting keep the old plant's scenario: grazing and
                // then planting gives two scenarios, planting alone gives one.
                if (yearScenarios.empty() && holdsTreatment(first)) yearScenarios.push_back(first);
                YearlyScenario planted;
                planted.landUse = landUse_;
                planted.rotationYear = year;
                planted.kind = range_event::Plant;
                planted.plantNumber = e.getRecordIndex();
                yearScenarios.push_back(planted);
                break;
            }
            case range_event::StartGrazing:
                // A grazing without a record is skipped. addGrazing stands before `fits` in the
                // condition, so later grazings are still tried after one has failed.
                if (const auto* graze = managementRecordOf<GrazeRecord>(e))
                    fits = latest.addGrazing(YearlyScenario::Grazing{graze, 0, 0}) && fits;
                break;
            case range_event::HerbicideApp:
                // A scenario has room for one herbicide and one burning; a later event of the same
                // type replaces day and record.
                if (const auto* residue = managementRecordOf<ResidueRecord>(e)) {
                    latest.rangeHerbicideDay = e.getDayOfYear();
                    latest.rangeHerbicideRecord = residue;
                }
                break;
            case range_event::Burning:
                if (const auto* residue = managementRecordOf<ResidueRecord>(e)) {
                    latest.rangeBurningDay = e.getDayOfYear();
                    latest.rangeBurningRecord = residue;
                }
                break;
            default: break;
        }
        return true;
    });
    // The walk stops at the first event of a later year, which it reaches too.
    if (!reached) reached = std::any_of(events_.begin(), events_.end(), [&](const auto& e) { return e->getYear() > year; });
    // With events in years 1 and 3 only, year 2 gets the carried `first`, while year 4 gets
    // nothing and the result is 0.
    if (yearScenarios.empty() && reached) yearScenarios.push_back(first);
    return fits ? static_cast<int>(yearScenarios.size()) : -1;
}

// The first contour event in list order wins, as returning false ends the walk. The number is
// zeroed beforehand so that a year without such an event leaves no earlier value behind.
void rotation::attachContour(YearlyScenario& scenario, int year) const {
    scenario.contourNumber = 0;
    if (!yearMayHold(*this, year, typeBits({crop_event::StartContour}))) return;
    forEachEventOfYear(*this, year, [&](const rotationEvent& e) {
        if (e.getType() != crop_event::StartContour) return true;
        scenario.contourNumber = e.getRecordIndex();
        return false;
    });
}

// Gives the scenario the year's cuttings that no scenario has taken yet; the used mark keeps one
// event from being written twice, so the order in which scenarios are handled decides who gets it.
// False means that addCutting refused at least one.
bool rotation::attachCuttings(YearlyScenario& scenario, int year) {
    using namespace crop_event;
    const bool later = laterManagementVersion();
    // Annual scenarios take cuttings in the later versions only; for other kinds there is nothing
    // to do, which counts as success.
    if (scenario.kind != YearlyScenario::kPerennial && (!later || scenario.kind != YearlyScenario::kAnnual)) return true;
    if (!yearMayHold(*this, year, typeBits({CutPerennial, CutPerennialLeave, CutAnnual, CutAnnualLeave}))) return true;
    const bool perennial = scenario.kind == YearlyScenario::kPerennial;
    bool fits = true;
    forEachEventOfYear(*this, year, [&](rotationEvent& e) {
        const int type = e.getType();
        const bool cutting =
            later ? type == CutPerennial || type == CutPerennialLeave || type == CutAnnual || type == CutAnnualLeave
                  : type == CutPerennial;
        if (!cutting || e.getUsedMark()) return true;
        const int day = e.getDayOfYear();
        // The older version tests only the end, and excludes it: with end day 200 a cut on day 199
        // is taken and one on day 200 is not. End day 0 leaves the scenario open.
        if (!(later ? scenario.coversDay(day) : scenario.endDay == 0 || day < scenario.endDay)) return true;
        const float fraction = type == CutPerennial ? 0.0f : e.getFloat(0);
        // A cutting of another form than the scenario's first is left out (and
        // reported as not simulated) rather than written as what it is not.
        if (!scenario.cuttings.empty() &&
            cuttingForm(type, fraction, perennial) !=
                cuttingForm(scenario.cuttingType, scenario.cuttings.front().fraction, perennial))
            return true;
        if (!scenario.addCutting(day, fraction)) {
            fits = false;
            return true;
        }
        // Marked only once attached, so a refused cutting remains available and recognisable as
        // unused.
        e.setUsedMark(1);
        // The first cutting fixes the type that, with its fraction, later ones are compared
        // against.
        if (scenario.cuttings.size() == 1) scenario.cuttingType = type;
        return true;
    });
    return fits;
}

// Must follow attachCuttings for the same scenario, because the cuttings found there rule out
// grazing. A perennial scenario gets its grazings here; for other kinds nothing is attached and
// the result is true, at most with a warning.
bool rotation::checkCuttingGrazing(YearlyScenario& scenario, int year) {
    using namespace crop_event;
    if (scenario.kind == YearlyScenario::kPerennial) {
        // A perennial scenario writes its cuttings or its grazing, and grazing
        // either by records or by days: what it cannot write stays unattached
        // (and is reported as not simulated).
        if (!scenario.cuttings.empty() || !yearMayHold(*this, year, typeBits({StartGrazing, GrazePerennial})))
            return true;
        bool fits = true;
        forEachEventOfYear(*this, year, [&](rotationEvent& e) {
            if (e.getUsedMark()) return true;
            // The first grazing attached settles the style, and events of the other style are then
            // passed over unmarked. Only grazing by days is tested against the end day here.
            const bool byDays = scenario.grazingKind == GrazePerennial;
            YearlyScenario::Grazing grazing;
            if (e.getType() == StartGrazing && (scenario.grazingCount == 0 || !byDays)) {
                grazing.record = managementRecordOf<GrazeRecord>(e);
                if (!grazing.record) return true;
            } else if (e.getType() == GrazePerennial && (scenario.grazingCount == 0 || byDays) &&
                       (scenario.endDay == 0 || e.getDayOfYear() < scenario.endDay)) {
                grazing.day = e.getDayOfYear();
                grazing.amount = e.getFloat(0);
                scenario.grazingKind = GrazePerennial;
            } else {
                return true;
            }
            if (!scenario.addGrazing(grazing)) {
                fits = false;
                return true;
            }
            e.setUsedMark(1);
            return true;
        });
        return fits;
    }
    // Annual crops take no grazing: say so for the first grazing while one grows.
    if (!yearMayHold(*this, year, typeBits({StartGrazing}))) return true;
    // A cheap look for an unused grazing in this year, which spares the walk over all earlier
    // years when there is none.
    bool grazingThisYear = false;
    forEachEventOfYear(*this, year, [&](const rotationEvent& e) {
        grazingThisYear = e.getType() == StartGrazing && !e.getUsedMark();
        return !grazingThisYear;
    });
    if (!grazingThisYear) return true;
    // The state has to be followed from the rotation's start, since a crop may grow across the
    // year end: planted in year 1 and harvested on day 200 of year 2, it is still growing at a
    // grazing on day 60 of year 2. The walk ends after one message.
    bool annualGrowing = false;
    forEachEventUpTo(*this, year, [&](const rotationEvent& e) {
        const int type = e.getType();
        if (type == PlantAnnual) {
            annualGrowing = true;
        } else if (type == HarvestAnnual || type == HerbicideApp || type == Silage) {
            annualGrowing = false;
        } else if (type == StartGrazing && e.getYear() == year && !e.getUsedMark() && annualGrowing) {
            trov::showErrorBox("Warning in Management",
                               "Cutting or grazing operation can't be used with annual crops, this can only be used "
                               "with a perennial.\n\nGrazing operation ignored.");
            return false;
        }
        return true;
    });
    return true;
}

// Without dated treatments (the runner's) none is attached: the treatments are
// operations of the operation section. 98.4 writes a treatment as a date of
// the one scenario whose days hold it; the later versions write them as
// operations and keep herbicide and silage within a scenario's dates.
void rotation::attachResidueEvents(YearlyScenario& scenario, int year,
                                   std::span<const YearlyScenario* const> yearScenarios) const {
    using namespace crop_event;
    constexpr std::uint32_t kTreatments = typeBits({Burning, Shredding, HerbicideApp, Silage});
    if (!scenario.isAnnualOrFallow() || !yearMayHold(*this, year, kTreatments) ||
        !forms().management.datedResidueTreatments)
        return;
    const bool later = laterManagementVersion();
    forEachEventOfYear(*this, year, [&](const rotationEvent& e) {
        // Compares addresses, so `scenario` must be the very object that `yearScenarios` points
        // to; a copy would receive nothing.
        if (!later && treatmentHolder(yearScenarios, e.getDayOfYear()) != &scenario) return true;
        switch (e.getType()) {
            // In the later versions burning and shredding are added whatever their day, unlike
            // herbicide and silage below.
            case Burning: scenario.residues.add(e.getDayOfYear(), residue_kind::Burning, &e); break;
            case Shredding: scenario.residues.add(e.getDayOfYear(), residue_kind::Shredding, &e); break;
            case HerbicideApp:
                if (const int day = e.getDayOfYear(); !later || withinDates(scenario, day))
                    scenario.residues.add(day, residue_kind::Herbicide, nullptr);
                break;
            case Silage:
                if (const int day = e.getDayOfYear(); !later || withinDates(scenario, day))
                    scenario.residues.add(day, residue_kind::Silage, nullptr);
                break;
            default: break;
        }
        return true;
    });
}

// Sets numbers[i] to the project number, counted from 1, of temporary scenario i. New scenarios
// join the table at once, so repeats within `temporary` collapse too: with three in the project,
// one equal to the second followed by the same new one twice gives 2, 4, 4.
bool rotation::buildScenarios(std::vector<YearlyScenario>& project, std::span<const YearlyScenario> temporary,
                              std::vector<int>& numbers) const {
    const int version = managementVersionCode();
    numbers.assign(temporary.size(), -1);
    // Additions stop at the scenario limit, so the smaller of the two counts is room enough.
    ScenariosByHash kept(project.size() + std::min(temporary.size(), static_cast<size_t>(MAX_YEARLY_SCENARIOS)));
    for (size_t k = 0; k < project.size(); ++k) kept.add(yearlyScenarioHash(project[k]), k);
    bool fits = true;
    for (size_t i = 0; i < temporary.size(); ++i) {
        const size_t hash = yearlyScenarioHash(temporary[i]);
        // An equal hash only nominates a candidate; the comparison for the current version
        // decides. Positions are used because `project` may reallocate while it grows.
        const std::optional<size_t> match = kept.first(hash, [&](size_t k) {
            return yearlyScenariosEqual(temporary[i], project[k], version);
        });
        if (match) {
            numbers[i] = static_cast<int>(*match) + 1;
        } else if (project.size() < static_cast<size_t>(MAX_YEARLY_SCENARIOS)) {
            // The size before the push is the new scenario's position, and the size after it is
            // its number.
            kept.add(hash, project.size());
            project.push_back(temporary[i]);
            numbers[i] = static_cast<int>(project.size());
        } else if (fits) {
            // Shown once. The loop goes on, so later scenarios that match a kept one are still
            // numbered, while the others keep -1.
            trov::showErrorBox("Error: Too many Yearly Scenarios",
                               "Error: A rotation has caused more than 100 TROV yearly scenarios to be created.\n\n"
                               "One or more rotations need to be simplified or the total number of different "
                               "mangement scenarios reduced.");
            fits = false;
        }
    }
    return fits;
}

// Turns temporary positions into project numbers in place, so it may run only once per filling: a
// second run would take project numbers for positions.
void rotation::renumberYearScenarios(std::span<const int> numbers, int years) {
    const int last = std::min(years, RotationWork::kScenarioYears);
    for (int y = 1; y <= last; ++y) {
        RotationWork::YearScenarios& list = work_.years[static_cast<size_t>(y - 1)];
        for (int m = 0; m < list.count; ++m) {
            int& n = list.numbers[static_cast<size_t>(m)];
            // With numbers {2, 4, 4}, an entry 3 becomes 4 and an entry 1 becomes 2. An entry
            // outside 1 to the size, such as 0 or -1, becomes -1.
            n = n >= 1 && static_cast<size_t>(n) <= numbers.size() ? numbers[static_cast<size_t>(n - 1)] : -1;
        }
    }
}

// A year outside the table counts as having no scenarios, which keeps the index in range.
int rotation::yearScenarioCount(int year) const {
    if (year < 1 || year > RotationWork::kScenarioYears) return 0;
    return work_.years[static_cast<size_t>(year - 1)].count;
}
