// The irrigation inputs of a hillslope run ("p<N>a.irr", "p<N>b.irr"): the
// depletion-level or fixed-date schedules of the cropland managements, one
// line set per OFE, repeated over the rotation repeats of the simulation.

#include <algorithm>
#include <numeric>

#include "engine/config/records/IrrFurrowEvent.h"
#include "engine/inputs/IrrigationSchedule.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/RunInputFile.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

// The irrigation writer keeps its per-OFE marks for this many OFEs.
constexpr int kMaxIrrigatedOfes = 20;

// The number of years after which all rotations start together again: rotations of 2 and 3 years
// give 6. Managements without a rotation or without years are skipped, and the start value of 1
// keeps the result usable as a divisor.
int leastCommonMultiple(const BreakList& managements) {
    long long years = 1;
    for (const auto& m : managements) {
        if (!m->getRotation()) continue;
        const long long c = m->getRotation()->countYears();
        if (c > 0) years = std::lcm(years, c);
        // Stops the product from growing further; the value is then not fitted to the managements
        // still to come.
        if (years > 100000) break;
    }
    return static_cast<int>(years);
}

// Builds the whole text of one irrigation file. It keeps references to the caller's lists, which
// must outlive it, and marks entries in the schedule list as written. The list must not be empty,
// because the constructor takes the system type from its first entry.
class IrrigationWriter {
public:
    IrrigationWriter(const std::vector<OfeEntry>& ofes, std::vector<IrrigationScheduleEntry>& items, int scheduleKind)
        : ofes_(ofes), items_(items), depletion_(scheduleKind == 1), sprinkler_(items.front().systemType == 1) {}

    // Writes the header, then a first line for each OFE, then the schedules once per rotation
    // repeat, and last the closing lines still owed. The first lines must come before the repeats,
    // which rely on the entries being marked and, for fixed dates, on the first date already being
    // printed.
    std::string text(int repeats, int rotationYears) {
        const int n = static_cast<int>(ofes_.size());
        irrigated_.assign(ofes_.size(), false);
        closed_.assign(ofes_.size(), false);
        out_ = "95.7\n" + trov::strprintf("%d %d %d\n", n, items_.front().systemType, depletion_ ? 1 : 2);
        if (depletion_) {
            const IrrigationScheduleEntry& first = items_.front();
            out_ += sprinkler_ ? trov::strprintf("%.6g %.6g\n", first.minDepth, first.maxDepth)
                               : trov::strprintf("%.6g\n", first.minDepth);
        }
        for (int k = 0; k < n; ++k) firstLine(k);
        for (int r = 0; r < repeats; ++r) {
            // Years are shifted by whole rotations: with a 3-year rotation, year 2 of the schedule
            // becomes year 5 in the second repeat.
            const int offset = r * rotationYears;
            const bool last = r + 1 == repeats;
            for (size_t i = 0; i < items_.size(); ++i) {
                for (int k = 0; k < n; ++k) {
                    // Schedules belong to a management, not to an OFE, so OFEs that share a
                    // management each get their own lines from the same entry.
                    if (ofes_[static_cast<size_t>(k)].management != items_[i].owner) continue;
                    if (depletion_)
                        repeatDepletion(i, k, offset, last);
                    else
                        repeatFixedDate(i, k, offset, rotationYears, last);
                }
            }
            // The marks only keep the first repeat from printing again what firstLine wrote; from
            // the second repeat on every entry is due.
            for (auto& item : items_) item.written = false;
        }
        // Covers a depletion OFE whose last entry was skipped as written, as with a single entry
        // and a single repeat: repeatDepletion returns before it can close.
        for (int k = 0; k < std::min(n, kMaxIrrigatedOfes); ++k)
            if (irrigated_[static_cast<size_t>(k)] && !closed_[static_cast<size_t>(k)]) closingLine(k);
        return out_;
    }

private:
    // Start and end year move by the same offset, so a period keeps its length in every repeat.
    void depletionLine(const IrrigationScheduleEntry& e, int k, int offset) {
        const int n = static_cast<int>(ofes_.size());
        if (sprinkler_)
            out_ += trov::strprintf("%d %.6g %.6g %.6g %.6g %d %d %d %d\n", k + 1, e.sprinklerRate, e.depthRatio,
                                    e.maxRatio, e.nozzleEnergy, e.startDay, e.startYear + offset, e.endDay,
                                    e.endYear + offset);
        else
            out_ += trov::strprintf("%d %d %.6g %d %d %.6g %.6g %d %d %d %d\n", k + 1, n, e.furrowRate,
                                    e.furrowDuration, 1, e.furrowDepthRatio, e.furrowMaxRatio, e.startDay,
                                    e.startYear + offset, e.endDay, e.endYear + offset);
    }

    void closingLine(int k) {
        // The zeros fill the same columns as a data line: 3 fields for a fixed date, 9 for a
        // depletion sprinkler line, 11 for a furrow line.
        if (!depletion_)
            out_ += trov::strprintf("%d 0 0\n", k + 1);
        else if (sprinkler_)
            out_ += trov::strprintf("%d 0 0 0 0 0 0 0 0\n", k + 1);
        else
            out_ += trov::strprintf("%d 0 0 0 0 0 0 0 0 0 0\n", k + 1);
        closed_[static_cast<size_t>(k)] = true;
    }

    void firstLine(int k) {
        const rotation* owner = ofes_[static_cast<size_t>(k)].management;
        auto found = std::find_if(items_.begin(), items_.end(), [&](const auto& e) { return e.owner == owner; });
        // An OFE whose management has no schedule still gets a line of zeros and is closed at
        // once, so no second closing line follows.
        if (found == items_.end()) {
            if (!depletion_)
                out_ += trov::strprintf("%d 0 0\n", k + 1);
            else if (sprinkler_)
                out_ += trov::strprintf("%d 0 0 0 0 0 0 0 0 \n", k + 1);
            else
                out_ += trov::strprintf("%d 0 0 0 0 0 0 0 0 0 0\n", k + 1);
            closed_[static_cast<size_t>(k)] = true;
            return;
        }
        if (depletion_)
            depletionLine(*found, k, 0);
        else
            out_ += trov::strprintf("%d %d %d\n", k + 1, found->startDay, found->startYear);
        // The mark is on the entry, not on the OFE. That is enough, because each OFE of this
        // management prints the same entry here.
        found->written = true;
        irrigated_[static_cast<size_t>(k)] = true;
    }

    // Entries of other managements may stand in between, so the rest of the list is searched and
    // not just the next entry.
    bool isLastOfOwner(size_t i) const {
        for (size_t j = i + 1; j < items_.size(); ++j)
            if (items_[j].owner == items_[i].owner) return false;
        return true;
    }

    void repeatDepletion(size_t i, int k, int offset, bool lastRepeat) {
        if (items_[i].written) return;
        depletionLine(items_[i], k, offset);
        if (lastRepeat && isLastOfOwner(i)) closingLine(k);
    }

    // The date of entry i is already in the text, from firstLine or from the previous call for
    // this OFE. This call adds the amounts for that date and then the date of what comes next: a
    // later entry of the same management, the first entry in the next repeat, or zeros at the end.
    void repeatFixedDate(size_t i, int k, int offset, int rotationYears, bool lastRepeat) {
        const IrrigationScheduleEntry& e = items_[i];
        if (sprinkler_) {
            out_ += trov::strprintf("%.6g  %.6g  %.6g\n", e.sprinklerRate, e.fixedDepth, e.nozzleEnergy);
        } else {
            // The number of events goes first, followed by one line for each.
            out_ += trov::strprintf("%d\n", static_cast<int>(e.dateEvents.size()));
            for (const FurrowEvent* event : e.dateEvents)
                out_ += trov::strprintf("   %.6g  %d   %d\n", event->rate, event->begin, event->end);
        }
        for (size_t j = i + 1; j < items_.size(); ++j) {
            if (items_[j].owner != e.owner) continue;
            out_ += trov::strprintf("%d %d %d\n", k + 1, items_[j].startDay, items_[j].startYear + offset);
            return;
        }
        if (!lastRepeat) {
            auto first = std::find_if(items_.begin(), items_.end(), [&](const auto& x) { return x.owner == e.owner; });
            // The date belongs to the next repeat, hence one more rotation: start year 1, a 2-year
            // rotation and offset 0 give year 3.
            out_ += trov::strprintf("%d %d %d\n", k + 1, first->startDay, first->startYear + offset + rotationYears);
            return;
        }
        out_ += trov::strprintf("%d %d %d\n", k + 1, 0, 0);
        closed_[static_cast<size_t>(k)] = true;
    }

    const std::vector<OfeEntry>& ofes_;
    // Not const, because the written marks are set and cleared in the caller's entries.
    std::vector<IrrigationScheduleEntry>& items_;
    bool depletion_;
    bool sprinkler_;
    std::vector<bool> irrigated_;
    // OFEs whose closing line is already in the text.
    std::vector<bool> closed_;
    std::string out_;
};

}  // namespace

// Returns the kind code of the entries when the file was written, 0 when there is no irrigation to
// write or the systems are mixed, and -1 after an error has been shown.
int project::writeIrrigationInput(const std::string& name, int scheduleKind) const {
    std::vector<IrrigationScheduleEntry> items;
    for (const auto& m : managements_) {
        const rotation* r = m->getRotation();
        if (!r || r->getLandUse() != 1) continue;
        r->collectIrrigationSchedules(items, scheduleKind, kMaxIrrigationEntries);
    }
    // Also protects the writer and the front() calls below, which need at least one entry.
    if (items.empty()) return 0;
    if (!irrigationEntriesSameKind(items)) {
        trov::showErrorBox("Error - Different Irrigation Systems",
                           scheduleKind == 1
                               ? "Irrigation has a mixture of furrow and sprinkler systems.\nTrov can only simulate "
                                 "irrigation for all sprinkler or all furrow systems.\nAll Depletion level irrigation "
                                 "entries are not included in this run"
                               : "Irrigation has a mixture of furrow and sprinkler systems.\nTrov can only simulate "
                                 "irrigation for all sprinkler or all furrow systems.\nAll Fixed-Date irrigation "
                                 "entries are not included in this run.");
        return 0;
    }
    if (ofes_.size() > static_cast<size_t>(kMaxIrrigatedOfes)) {
        trov::showErrorBox("Could not setup input files",
                           trov::strprintf("Irrigation can be simulated on at most %d overland flow elements.",
                                           kMaxIrrigatedOfes));
        return -1;
    }
    // Must come before the writer, which takes the first entry of a management as its start and
    // the next one in the list as its successor.
    sortIrrigationEntries(items);
    const int rotationYears = leastCommonMultiple(managements_);
    // Rounds up so that the repeats cover the whole simulation: 10 years with a 4-year rotation
    // give 13 / 4 = 3 repeats. At least one is written.
    const int repeats = std::max(1, (simulationYears_ + rotationYears - 1) / rotationYears);
    const std::string text = IrrigationWriter(ofes_, items, scheduleKind).text(repeats, rotationYears);
    if (!run_input::writeText(name, text)) {
        trov::showErrorBox("Could not setup input files", trov::strprintf("Could not write %s", name.c_str()));
        return -1;
    }
    return items.front().kindCode;
}
