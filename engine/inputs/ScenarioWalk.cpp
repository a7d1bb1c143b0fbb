#include "engine/inputs/ScenarioWalk.h"

#include <algorithm>
#include <utility>

#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

using PlantingDay = ScenarioWalk::PlantingDay;

bool isPlantingCode(int code) { return code == day_code::AnnualPlanting || code == day_code::PerennialPlanting; }

// Whether a harvest or kill follows day d of the year before the next planting.
bool harvestBeforeNextPlanting(const YearCalendar& calendar, int d) {
    for (int day = calendar.nextMarkedDay(d + 1); day <= YearCalendar::kDays; day = calendar.nextMarkedDay(day + 1)) {
        const int code = calendar.day(day).code;
        if (code == day_code::HarvestOrKill) return true;
        if (isPlantingCode(code)) return false;
    }
    return false;
}

int firstHarvestDay(const YearCalendar& calendar) {
    for (int day = calendar.nextMarkedDay(1); day <= YearCalendar::kDays; day = calendar.nextMarkedDay(day + 1))
        if (calendar.day(day).code == day_code::HarvestOrKill) return day;
    return 0;
}

// Whether the day's code ended the crop growing until then: a harvest or kill,
// or a herbicide or silage that no harvest follows before the next planting.
bool endsCrop(const YearCalendar& calendar, int day) {
    const int code = calendar.day(day).code;
    if (code == day_code::HarvestOrKill) return true;
    return (code == day_code::Herbicide || code == day_code::Silage) && !harvestBeforeNextPlanting(calendar, day);
}

// The last day before d on which a crop ended; 0 when none did.
int lastCropEndBefore(const YearCalendar& calendar, int d) {
    for (int day = calendar.previousMarkedDay(d - 1); day >= 1; day = calendar.previousMarkedDay(day - 1))
        if (endsCrop(calendar, day)) return day;
    return 0;
}

// The planting that started a crop ending on day d of year y: searched
// backwards from the end of the year before (the last year before the first),
// through every year of the rotation once. A crop that ended first (on a day
// before d or in an earlier year) leaves none: the field is bare on day d.
std::optional<PlantingDay> findEarlierPlanting(std::span<const YearCalendar> calendars, int y, int d) {
    const int years = static_cast<int>(calendars.size());
    if (lastCropEndBefore(calendars[static_cast<size_t>(y - 1)], d) > 0) return std::nullopt;
    int year = y > 1 ? y - 1 : years;
    for (int visited = 0; visited < years; ++visited) {
        const YearCalendar& calendar = calendars[static_cast<size_t>(year - 1)];
        for (int day = calendar.previousMarkedDay(YearCalendar::kDays); day >= 1;
             day = calendar.previousMarkedDay(day - 1)) {
            if (isPlantingCode(calendar.day(day).code)) return PlantingDay{year, day, visited == 0};
            if (endsCrop(calendar, day)) return std::nullopt;
        }
        year = year > 1 ? year - 1 : years;
    }
    return std::nullopt;
}

float rowWidthOf(const rotationEvent* e) { return e ? e->getFloat(0) : 0.0f; }
int senescenceOf(const rotationEvent* e) { return e ? e->getInt(0) : 0; }

}  // namespace

ScenarioWalk::ScenarioWalk(rotation& r, std::span<const YearCalendar> calendars, int years,
                           std::vector<YearlyScenario>& temporary, bool& failed)
    : r_(r),
      calendars_(calendars),
      years_(years),
      temporary_(temporary),
      failed_(failed),
      current_(fresh()),
      perennialActive_(r.startsPerennial()) {
    // A crop and a fallow stretch a year, as most rotations have, without growing the table.
    temporary_.reserve(std::min(static_cast<size_t>(kTemporaryScenarios), 2 * static_cast<size_t>(years) + 2));
}

std::span<const size_t> ScenarioWalk::walkYear(int y) {
    const YearCalendar& calendar = calendars_[static_cast<size_t>(y - 1)];
    closed_.clear();
    open_ = false;
    // Only the days that carry a code change the walk: the days between them are
    // passed over (the table's room can only change on a day taken).
    for (int d = 1; d <= YearCalendar::kDays && roomLeft(); ++d) {
        d = calendar.nextMarkedDay(d);
        if (d > YearCalendar::kDays) break;
        takeDay(y, d, calendar);
    }
    if (open_) closeAtYearEnd(y);
    if (closed_.empty() && roomLeft()) coverYear(y, calendar);
    return closed_;
}

YearlyScenario ScenarioWalk::fresh() const {
    YearlyScenario s;
    s.landUse = r_.getLandUse();
    return s;
}

bool ScenarioWalk::roomLeft() {
    if (temporary_.size() < static_cast<size_t>(kTemporaryScenarios)) return true;
    if (!full_)
        trov::showErrorBox("Error in management",
                           trov::strprintf("Error in management %s, too many temporary management scenarios.\n\n Contact ",
                                           r_.getName().c_str()) +
                               supportContact());
    full_ = true;
    failed_ = true;
    return false;
}

void ScenarioWalk::close() {
    if (roomLeft()) {
        temporary_.push_back(std::move(current_));
        closed_.push_back(temporary_.size() - 1);
    }
    current_ = fresh();
    open_ = false;
}

void ScenarioWalk::placeInYear(int y) {
    current_.rotationYear = y;
    current_.surfaceNumber = scenarioValueAt(r_, y - 1);
}

void ScenarioWalk::takeDay(int y, int d, const YearCalendar& calendar) {
    const YearCalendar::Day day = calendar.day(d);
    switch (day.code) {
        case day_code::AnnualPlanting:
        case day_code::PerennialPlanting: startCrop(y, d, day); break;
        case day_code::PerennialFromInitial: rememberInitialPerennial(day); break;
        case day_code::HarvestOrKill:
        case day_code::Herbicide:
        case day_code::Silage: endCrop(y, d, day, calendar); break;
        case day_code::FallowStart: startFallow(y, d); break;
        case day_code::FallowEnd: endFallow(y, d); break;
        default: break;
    }
}

void ScenarioWalk::startCrop(int y, int d, const YearCalendar::Day& day) {
    currentPlant_ = day.plant;
    if (day.code == day_code::PerennialPlanting) perennialActive_ = true;
    // In a one-year rotation an end day earlier in the year may have opened the crop from this very planting.
    const bool sameOpening = lastUsedPlanting_ && lastUsedPlanting_->year == y && lastUsedPlanting_->day == d &&
                             years_ == 1 && current_.startDay != 0;
    if (!sameOpening) {
        current_ = fresh();
        current_.startDay = d;
        current_.plantingYear = y;
        current_.startsInYear = true;
        current_.kind = day.code;
        current_.plantNumber = day.plant;
        current_.rowWidth = rowWidthOf(day.event);
        if (day.code == day_code::PerennialPlanting) {
            current_.senescence = senescenceOf(day.event);
            rememberedRowWidth_ = current_.rowWidth;
            rememberedSenescence_ = current_.senescence;
        }
        placeInYear(y);
    }
    fromInitial_ = false;
    open_ = true;
}

void ScenarioWalk::rememberInitialPerennial(const YearCalendar::Day& day) {
    fromInitial_ = true;
    initialPlant_ = day.plant;
    initialRowWidth_ = rememberedRowWidth_ = rowWidthOf(day.event);
    initialSenescence_ = rememberedSenescence_ = senescenceOf(day.event);
}

void ScenarioWalk::endCrop(int y, int d, const YearCalendar::Day& day, const YearCalendar& calendar) {
    open_ = false;
    current_.endDay = d;
    current_.harvestYear = y;
    current_.endsInYear = true;
    if (current_.startDay == 0) openEndedCrop(y, d, day);
    // A herbicide or silage before the crop's harvest does not end the crop.
    if (day.code != day_code::HarvestOrKill && harvestBeforeNextPlanting(calendar, d)) {
        open_ = true;
        return;
    }
    close();
    perennialActive_ = false;
}

// An end day of a scenario that no planting of the year opened: the perennial
// of the initial conditions, the crop of an earlier planting, or fallow.
void ScenarioWalk::openEndedCrop(int y, int d, const YearCalendar::Day& day) {
    placeInYear(y);
    if (fromInitial_) {
        current_.kind = YearlyScenario::kPerennial;
        current_.plantNumber = initialPlant_;
        current_.rowWidth = day.event ? rowWidthOf(day.event) : initialRowWidth_;
        current_.senescence = day.event ? senescenceOf(day.event) : initialSenescence_;
        fromInitial_ = false;
    } else if (std::optional<PlantingDay> planting = findEarlierPlanting(calendars_, y, d)) {
        const YearCalendar::Day sown = calendars_[static_cast<size_t>(planting->year - 1)].day(planting->day);
        current_.plantNumber = sown.plant;
        current_.kind = sown.code;
        current_.rowWidth = rowWidthOf(sown.event);
        current_.senescence = sown.code == day_code::PerennialPlanting ? senescenceOf(sown.event) : 0;
        lastUsedPlanting_ = planting;
        const bool annual = sown.code == day_code::AnnualPlanting;
        if (planting->inFirstYearSearched && (annual || y > 1)) {
            current_.startDay = planting->day;
            current_.plantingYear = planting->year;
        }
    } else {
        // An end of no crop (a herbicide on a bare field) closes a fallow
        // stretch, from the day after the crop before it ended.
        current_.kind = YearlyScenario::kFallow;
        current_.plantNumber = 1;
        current_.startDay = lastCropEndBefore(calendars_[static_cast<size_t>(y - 1)], d) + 1;
        current_.plantingYear = y;
        current_.startsInYear = true;
    }
}

void ScenarioWalk::startFallow(int y, int d) {
    current_ = fresh();
    current_.startDay = d;
    current_.plantingYear = y;
    current_.startsInYear = true;
    current_.kind = YearlyScenario::kFallow;
    current_.plantNumber = 1;
    placeInYear(y);
    perennialActive_ = false;
    open_ = true;
}

void ScenarioWalk::endFallow(int y, int d) {
    current_.endDay = d;
    current_.harvestYear = y;
    current_.endsInYear = true;
    current_.surfaceNumber = scenarioValueAt(r_, y - 1);
    close();
    perennialActive_ = false;
}

// An annual crop still growing at the year's end ends at the next year's harvest.
void ScenarioWalk::closeAtYearEnd(int y) {
    if (current_.kind == YearlyScenario::kAnnual) {
        current_.endDay = firstHarvestDay(calendars_[static_cast<size_t>(y < years_ ? y : 0)]);
        if (current_.endDay > 0) current_.harvestYear = y < years_ ? y + 1 : 1;
        current_.endsInYear = false;
    }
    close();
}

// A year that closed no scenario: the perennial still growing, else fallow all year.
void ScenarioWalk::coverYear(int y, const YearCalendar& calendar) {
    current_ = fresh();
    current_.plantNumber = currentPlant_ ? currentPlant_ : calendar.day(1).plant ? calendar.day(1).plant : 1;
    if (perennialActive_) {
        current_.kind = YearlyScenario::kPerennial;
        current_.rowWidth = rememberedRowWidth_;
        current_.senescence = rememberedSenescence_;
    } else {
        current_.kind = YearlyScenario::kFallow;
        current_.startDay = 1;
        current_.endDay = YearCalendar::kDays;
        current_.plantingYear = current_.harvestYear = y;
        current_.startsInYear = current_.endsInYear = true;
    }
    placeInYear(y);
    close();
}
