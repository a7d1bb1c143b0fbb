// Construction of the yearly scenarios: every management's scenarios are built
// into a temporary table (cropland from the day calendars of its years,
// rangeland year by year), then merged into the project's table.

#include <algorithm>

#include "engine/inputs/ManagementFile.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/ScenarioWalk.h"
#include "platform/core/Format.h"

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

int ManagementFile::buildRotationScenarios(rotation& r, std::span<const YearCalendar> calendars, int years,
                                           std::vector<YearlyScenario>& temporary) {
    temporary.clear();
    years = std::min(years, static_cast<int>(calendars.size()));
    ScenarioWalk walk(r, calendars, years, temporary, failed_);
    for (int y = 1; y <= years; ++y) attachYearScenarios(r, y, walk.walkYear(y), temporary);
    return static_cast<int>(temporary.size());
}

void ManagementFile::attachYearScenarios(rotation& r, int year, std::span<const size_t> closed,
                                         std::vector<YearlyScenario>& temporary) {
    const int drainage = r.drainageNumber();
    std::vector<int> numbers;
    for (size_t index : closed) {
        YearlyScenario& s = temporary[index];
        s.drainageNumber = drainage;
        numbers.push_back(static_cast<int>(index) + 1);
        r.attachContour(s, year);
        const bool cuttingsFit = r.attachCuttings(s, year);
        const bool grazingsFit = r.checkCuttingGrazing(s, year);
        if (!cuttingsFit || !grazingsFit) {
            refuseManagement(r.getName(), trov::strprintf("too many cuttings or grazings in rotation year %d", year));
            failed_ = true;
        }
        r.attachResidueEvents(s, year);
    }
    listYearScenarios(r, year, numbers);
}
