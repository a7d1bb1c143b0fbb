// Construction of the yearly scenarios: every management's scenarios are built
// into a temporary table (cropland from the day calendars of its years,
// rangeland year by year), then merged into the project's table.

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/inputs/ManagementFile.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/ScenarioWalk.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

// Whether a scenario of the event's year would take the cutting or grazing by
// its kind and days, as the attachments ask.
bool takenByItsDays(const rotationEvent& e, std::span<const YearlyScenario> scenarios) {
    using namespace crop_event;
    // The later versions take a cutting only on a day the scenario covers, annual crops included.
    // Version 98.4 asks only for a perennial that has not ended.
    const int day = e.getDayOfYear();
    const bool later = laterManagementVersion();
    return std::any_of(scenarios.begin(), scenarios.end(), [&](const YearlyScenario& s) {
        if (s.rotationYear != e.getYear()) return false;
        const bool perennial = s.kind == YearlyScenario::kPerennial;
        // An end day of 0 means no end. Otherwise the end day itself is outside: with endDay 200,
        // day 199 is taken and day 200 is not.
        const bool beforeEnd = s.endDay == 0 || day < s.endDay;
        switch (e.getType()) {
            case StartGrazing: return perennial;
            case GrazePerennial: return perennial && beforeEnd;
            default:
                if (later) return (perennial || s.kind == YearlyScenario::kAnnual) && s.coversDay(day);
                return perennial && beforeEnd;
        }
    });
}

// Why a cropland event of a built rotation reaches the model in no form; none when it does.
std::optional<std::string_view> notSimulated(const rotationEvent& e, std::span<const YearlyScenario> scenarios) {
    using namespace crop_event;
    // For cuttings and grazing the used mark decides first, so this gives right answers only after
    // the scenarios of all years have been attached. The days are asked only for unmarked events,
    // to tell a crop that was there but did not take the event from no fitting crop at all.
    switch (e.getType()) {
        case StartGrazingAmounts: return "the management file has no form for grazing by amounts";
        case ResidueRemovalFrac:
            if (laterManagementVersion()) return std::nullopt;
            return "management version 98.4 has no residue removal by fractions";
        case CutPerennialLeave:
        case CutAnnual:
        case CutAnnualLeave:
            if (e.getUsedMark()) return std::nullopt;
            if (!laterManagementVersion()) return "management version 98.4 has no cuttings of this kind";
            // In a later version an unmarked cutting gets the same two answers as a perennial one.
            [[fallthrough]];
        case CutPerennial:
        case StartGrazing:
        case GrazePerennial:
            if (e.getUsedMark()) return std::nullopt;
            if (takenByItsDays(e, scenarios)) return "its crop already has cuttings or grazing of another kind";
            return "no crop growing then takes it";
        default: return std::nullopt;
    }
}

// Tells the user, before the run, which operations the management file cannot
// carry, so that none is left out silently.
void reportNotSimulated(const rotation& r, std::span<const YearlyScenario> scenarios) {
    std::string lines;
    for (const auto& e : r.events()) {
        const std::optional<std::string_view> why = notSimulated(*e, scenarios);
        if (!why) continue;
        lines += trov::strprintf("\n%s on %d/%d, year %d: %.*s", croplandOperationName(e->getType()).c_str(),
                                 e->getMonth(), e->getDay(), e->getYear(), static_cast<int>(why->size()),
                                 why->data());
    }
    if (lines.empty()) return;
    const std::string text =
        trov::strprintf("These operations of %s are not simulated:\n", r.getName().c_str()) + lines;
    // The whole text is what is remembered, so the same rotation is reported again if its list of
    // operations differs.
    if (NotSimulatedNotesOnce::firstTime(text)) trov::showErrorBox("Warning in management", text);
}

// Returns a reference to the pointer itself, so that the constructor and destructor can change the
// current scope through it.
NotSimulatedNotesOnce*& currentNotesScope() {
    static NotSimulatedNotesOnce* scope = nullptr;
    return scope;
}

}  // namespace

// Scopes nest: each one puts back the scope before it, so they must end in reverse order.
NotSimulatedNotesOnce::NotSimulatedNotesOnce() : previous_(currentNotesScope()) { currentNotesScope() = this; }

NotSimulatedNotesOnce::~NotSimulatedNotesOnce() { currentNotesScope() = previous_; }

bool NotSimulatedNotesOnce::firstTime(const std::string& text) {
    NotSimulatedNotesOnce* scope = currentNotesScope();
    // Without a scope every text counts as new. With nested scopes only the innermost is asked, so
    // a text told in an outer one can appear again.
    return !scope || scope->told_.insert(text).second;
}

// Appends to the year's list, so several calls for one year add up. A year outside the table is
// ignored without a message. When the list is full, the numbers already entered stay and failed_
// marks the generation.
void ManagementFile::listYearScenarios(rotation& r, int year, std::span<const int> temporaryNumbers) {
    if (year < 1 || year > RotationWork::kScenarioYears) return;
    RotationWork::YearScenarios& list = r.work().years[static_cast<size_t>(year - 1)];
    for (int number : temporaryNumbers) {
        if (list.count >= RotationWork::kScenariosPerYear) {
            refuseManagement(r.getName(),
                             trov::strprintf("too many yearly scenarios in rotation year %d, maximum is %d", year,
                                             RotationWork::kScenariosPerYear));
            failed_ = true;
            return;
        }
        list.numbers[static_cast<size_t>(list.count++)] = number;
    }
}

// Refills the temporary table and returns its size. Years beyond the calendars are left out. Each
// year is walked and then attached before the next, and the report comes last because it reads the
// used marks and the scenarios of all years.
int ManagementFile::buildRotationScenarios(rotation& r, std::span<const YearCalendar> calendars, int years,
                                           std::vector<YearlyScenario>& temporary) {
    temporary.clear();
    years = std::min(years, static_cast<int>(calendars.size()));
    ScenarioWalk walk(r, calendars, years, temporary, failed_);
    for (int y = 1; y <= years; ++y) attachYearScenarios(r, y, walk.walkYear(y), temporary);
    reportNotSimulated(r, temporary);
    return static_cast<int>(temporary.size());
}

void ManagementFile::attachYearScenarios(rotation& r, int year, std::span<const size_t> closed,
                                         std::vector<YearlyScenario>& temporary) {
    const int drainage = r.drainageNumber();
    std::vector<int>& numbers = yearNumbers_;
    numbers.clear();
    std::vector<const YearlyScenario*> yearScenarios;
    // All scenarios of the year are collected before the first is worked on, because
    // attachResidueEvents is given the whole set each time. The pointers hold because the loop
    // below changes entries in place and never adds to the table.
    for (size_t index : closed) yearScenarios.push_back(&temporary[index]);
    for (size_t index : closed) {
        YearlyScenario& s = temporary[index];
        s.drainageNumber = drainage;
        // Scenario numbers start at 1: the entry at index 0 is number 1.
        numbers.push_back(static_cast<int>(index) + 1);
        r.attachContour(s, year);
        // Both calls run before the test, so a failure of the first does not skip the second and
        // the user gets one message for the two. The scenario is still completed and listed after
        // a refusal; only failed_ carries the fault on.
        const bool cuttingsFit = r.attachCuttings(s, year);
        const bool grazingsFit = r.checkCuttingGrazing(s, year);
        if (!cuttingsFit || !grazingsFit) {
            refuseManagement(r.getName(), trov::strprintf("too many cuttings or grazings in rotation year %d", year));
            failed_ = true;
        }
        r.attachResidueEvents(s, year, yearScenarios);
    }
    listYearScenarios(r, year, numbers);
}
