#include "engine/inputs/YearlyScenario.h"

#include "engine/config/records/ManagementVersion.h"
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

ResidueEventSet::Entry ResidueEventSet::get(int i) const {
    if (i < 0 || i >= kCapacity) return {};
    return entries_[static_cast<size_t>(i)];
}

bool ResidueEventSet::equals(const ResidueEventSet& other) const {
    if (count_ != other.count_) return false;
    for (int i = 0; i < count_; ++i) {
        const Entry a = get(i);
        const Entry b = other.get(i);
        if (a.day != b.day || a.kind != b.kind) return false;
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

bool residueSetsEqual(const YearlyScenario& a, const YearlyScenario& b) { return a.residues.equals(b.residues); }

namespace {

bool cuttingDaysEqual(const YearlyScenario& a, const YearlyScenario& b) {
    if (a.cuttings.size() != b.cuttings.size()) return false;
    for (size_t i = 0; i < a.cuttings.size(); ++i)
        if (a.cuttings[i].day != b.cuttings[i].day) return false;
    return true;
}

// Annual cuttings are written with their fractions and the cut-with-removal
// choice, so two schedules share a scenario only when all of these agree.
bool annualCuttingsEqual(const YearlyScenario& a, const YearlyScenario& b) {
    if (!cuttingDaysEqual(a, b)) return false;
    if (a.cuttings.empty()) return true;
    for (size_t i = 0; i < a.cuttings.size(); ++i)
        if (a.cuttings[i].fraction != b.cuttings[i].fraction) return false;
    return a.cuttingType == b.cuttingType;
}

bool grazingsEqual(const YearlyScenario& a, const YearlyScenario& b, int versionCode) {
    for (size_t i = 0; i < static_cast<size_t>(a.grazingCount); ++i) {
        const auto& x = a.grazings[i];
        const auto& y = b.grazings[i];
        if (x.record != y.record) return false;
        if (versionCode != kManagementVersion984 && (x.day != y.day || x.amount != y.amount)) return false;
    }
    return true;
}

}  // namespace

bool perennialScenariosEqual(const YearlyScenario& a, const YearlyScenario& b, int versionCode) {
    bool equal;
    if (a.grazingCount > 0 && a.grazingCount == b.grazingCount)
        equal = grazingsEqual(a, b, versionCode);
    else if (!a.cuttings.empty() && a.cuttings.size() == b.cuttings.size())
        equal = cuttingDaysEqual(a, b);
    else
        equal = a.cuttings.empty() && b.cuttings.empty() && a.grazingCount == 0 && b.grazingCount == 0;
    return equal && residueSetsEqual(a, b);
}

bool rangelandScenariosEqual(const YearlyScenario& a, const YearlyScenario& b) {
    auto firstGrazing = [](const YearlyScenario& s) { return s.grazingCount > 0 ? s.grazings[0].record : nullptr; };
    const bool grazingAgrees = (a.grazingCount > 0) == (b.grazingCount > 0) && firstGrazing(a) == firstGrazing(b);
    return grazingAgrees && a.rangeHerbicideRecord == b.rangeHerbicideRecord &&
           a.rangeBurningRecord == b.rangeBurningRecord;
}

bool yearlyScenariosEqual(const YearlyScenario& a, const YearlyScenario& b, int versionCode) {
    // Each scenario is written in its own land use's layout.
    if (a.landUse != b.landUse || a.plantNumber != b.plantNumber) return false;
    if (!a.isCropland()) return rangelandScenariosEqual(a, b);
    if (a.surfaceNumber != b.surfaceNumber || a.contourNumber != b.contourNumber ||
        a.drainageNumber != b.drainageNumber || a.kind != b.kind)
        return false;
    if (a.endDay != b.endDay || a.startDay != b.startDay || a.rowWidth != b.rowWidth) return false;
    if (a.isAnnualOrFallow()) return residueSetsEqual(a, b) && annualCuttingsEqual(a, b);
    return perennialScenariosEqual(a, b, versionCode);
}
