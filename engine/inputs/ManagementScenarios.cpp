// Construction of the yearly scenarios: every management's scenarios are built
// into a temporary table (cropland from the day calendars of its years,
// rangeland year by year), then merged into the project's table.

#include <algorithm>

#include "engine/inputs/ManagementFile.h"
#include "engine/inputs/ManagementProject.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

bool isPlantingCode(int code) { return code == day_code::AnnualPlanting || code == day_code::PerennialPlanting; }

// Whether a harvest or kill follows day d of the year before the next planting.
bool harvestBeforeNextPlanting(const YearCalendar& calendar, int d) {
    for (int day = d + 1; day <= YearCalendar::kDays; ++day) {
        const int code = calendar.day(day).code;
        if (code == day_code::HarvestOrKill) return true;
        if (isPlantingCode(code)) return false;
    }
    return false;
}

int firstHarvestDay(const YearCalendar& calendar) {
    for (int day = 1; day <= YearCalendar::kDays; ++day)
        if (calendar.day(day).code == day_code::HarvestOrKill) return day;
    return 0;
}

struct PlantingDay {
    int year = 0;
    int day = 0;
    bool inFirstYearSearched = false;
};

// The planting that started a crop ending in year y: searched backwards from
// the end of the year before (the last year before the first), through every
// year of the rotation once.
std::optional<PlantingDay> findEarlierPlanting(std::span<const YearCalendar> calendars, int y) {
    const int years = static_cast<int>(calendars.size());
    int year = y > 1 ? y - 1 : years;
    for (int visited = 0; visited < years; ++visited) {
        const YearCalendar& calendar = calendars[static_cast<size_t>(year - 1)];
        for (int day = YearCalendar::kDays; day >= 1; --day)
            if (isPlantingCode(calendar.day(day).code)) return PlantingDay{year, day, visited == 0};
        year = year > 1 ? year - 1 : years;
    }
    return std::nullopt;
}

float rowWidthOf(const rotationEvent* e) { return e ? e->getFloat(0) : 0.0f; }
int senescenceOf(const rotationEvent* e) { return e ? e->getInt(0) : 0; }

}  // namespace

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
    const auto fresh = [&] {
        YearlyScenario s;
        s.landUse = r.getLandUse();
        return s;
    };
    const auto surfaceOf = [&](int y) { return scenarioValueAt(r, y - 1); };

    std::optional<PlantingDay> lastUsedPlanting;
    int currentPlant = 0;
    bool fromInitial = false;
    int initialPlant = 0;
    float initialRowWidth = 0;
    int initialSenescence = 0;
    float rememberedRowWidth = 0;
    int rememberedSenescence = 0;
    bool perennialActive = r.startsPerennial();
    const int drainage = r.drainageNumber();
    bool full = false;
    const auto roomLeft = [&] {
        if (temporary.size() < static_cast<size_t>(kTemporaryScenarios)) return true;
        if (!full)
            trov::showErrorBox("Error in management",
                               trov::strprintf("Error in management %s, too many temporary management scenarios.\n\n Contact ",
                                               r.getName().c_str()) +
                                   supportContact());
        full = true;
        failed_ = true;
        return false;
    };

    YearlyScenario current = fresh();
    for (int y = 1; y <= years; ++y) {
        const YearCalendar& calendar = calendars[static_cast<size_t>(y - 1)];
        std::vector<size_t> closed;
        bool open = false;
        const auto close = [&] {
            if (roomLeft()) {
                temporary.push_back(current);
                closed.push_back(temporary.size() - 1);
            }
            current = fresh();
            open = false;
        };

        for (int d = 1; d <= YearCalendar::kDays && roomLeft(); ++d) {
            const YearCalendar::Day& day = calendar.day(d);
            switch (day.code) {
                case day_code::AnnualPlanting:
                case day_code::PerennialPlanting: {
                    currentPlant = day.plant;
                    if (day.code == day_code::PerennialPlanting) perennialActive = true;
                    const bool sameOpening = lastUsedPlanting && lastUsedPlanting->year == y &&
                                             lastUsedPlanting->day == d && years == 1 && current.startDay != 0;
                    if (!sameOpening) {
                        current = fresh();
                        current.startDay = d;
                        current.kind = day.code;
                        current.plantNumber = day.plant;
                        current.rowWidth = rowWidthOf(day.event);
                        if (day.code == day_code::PerennialPlanting) {
                            current.senescence = senescenceOf(day.event);
                            rememberedRowWidth = current.rowWidth;
                            rememberedSenescence = current.senescence;
                        }
                        current.rotationYear = y;
                        current.surfaceNumber = surfaceOf(y);
                    }
                    fromInitial = false;
                    open = true;
                    break;
                }
                case day_code::PerennialFromInitial:
                    fromInitial = true;
                    initialPlant = day.plant;
                    initialRowWidth = rememberedRowWidth = rowWidthOf(day.event);
                    initialSenescence = rememberedSenescence = senescenceOf(day.event);
                    break;
                case day_code::HarvestOrKill:
                case day_code::Herbicide:
                case day_code::Silage: {
                    open = false;
                    current.endDay = d;
                    if (current.startDay == 0) {
                        current.rotationYear = y;
                        current.surfaceNumber = surfaceOf(y);
                        if (fromInitial) {
                            current.kind = YearlyScenario::kPerennial;
                            current.plantNumber = initialPlant;
                            current.rowWidth = day.event ? rowWidthOf(day.event) : initialRowWidth;
                            current.senescence = day.event ? senescenceOf(day.event) : initialSenescence;
                            fromInitial = false;
                        } else if (std::optional<PlantingDay> planting = findEarlierPlanting(calendars, y)) {
                            const YearCalendar::Day& sown =
                                calendars[static_cast<size_t>(planting->year - 1)].day(planting->day);
                            current.plantNumber = sown.plant;
                            current.kind = sown.code;
                            current.rowWidth = rowWidthOf(sown.event);
                            current.senescence =
                                sown.code == day_code::PerennialPlanting ? senescenceOf(sown.event) : 0;
                            lastUsedPlanting = planting;
                            const bool annual = sown.code == day_code::AnnualPlanting;
                            if (planting->inFirstYearSearched && (annual || y > 1)) current.startDay = planting->day;
                        } else {
                            // An end of no crop (a herbicide on a fallow field) closes a fallow stretch.
                            current.kind = YearlyScenario::kFallow;
                            current.plantNumber = 1;
                            current.startDay = 1;
                        }
                    }
                    // A herbicide or silage before the crop's harvest does not end the crop.
                    if (day.code != day_code::HarvestOrKill && harvestBeforeNextPlanting(calendar, d)) {
                        open = true;
                        break;
                    }
                    close();
                    perennialActive = false;
                    break;
                }
                case day_code::FallowStart:
                    current = fresh();
                    current.startDay = d;
                    current.kind = YearlyScenario::kFallow;
                    current.plantNumber = 1;
                    current.rotationYear = y;
                    current.surfaceNumber = surfaceOf(y);
                    perennialActive = false;
                    open = true;
                    break;
                case day_code::FallowEnd:
                    current.endDay = d;
                    current.surfaceNumber = surfaceOf(y);
                    close();
                    perennialActive = false;
                    break;
                default: break;
            }
        }

        if (open) {
            // An annual crop still growing at the year's end ends at the next year's harvest.
            if (current.kind == YearlyScenario::kAnnual)
                current.endDay = firstHarvestDay(calendars[static_cast<size_t>(y < years ? y : 0)]);
            close();
        }
        if (closed.empty() && roomLeft()) {
            current = fresh();
            current.plantNumber = currentPlant ? currentPlant : calendar.day(1).plant ? calendar.day(1).plant : 1;
            if (perennialActive) {
                current.kind = YearlyScenario::kPerennial;
                current.rowWidth = rememberedRowWidth;
                current.senescence = rememberedSenescence;
            } else {
                current.kind = YearlyScenario::kFallow;
                current.startDay = 1;
                current.endDay = YearCalendar::kDays;
            }
            current.rotationYear = y;
            current.surfaceNumber = surfaceOf(y);
            close();
        }

        std::vector<int> numbers;
        for (size_t index : closed) {
            YearlyScenario& s = temporary[index];
            s.drainageNumber = drainage;
            numbers.push_back(static_cast<int>(index) + 1);
            r.attachContour(s, y);
            const bool cuttingsFit = r.attachCuttings(s, y);
            const bool grazingsFit = r.checkCuttingGrazing(s, y);
            if (!cuttingsFit || !grazingsFit) {
                refuseManagement(r.getName(),
                                 trov::strprintf("too many cuttings or grazings in rotation year %d", y));
                failed_ = true;
            }
            r.attachResidueEvents(s, y);
        }
        listYearScenarios(r, y, numbers);
    }
    return static_cast<int>(temporary.size());
}
