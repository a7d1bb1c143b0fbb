// The day calendar of a cropland rotation year: which plant grows on each day,
// and the days on which a crop is planted, ended or a fallow stretch begins and ends.

#include <algorithm>

#include "engine/config/records/IniDB.h"
#include "engine/inputs/ManagementLookup.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/YearlyScenario.h"

namespace {

using namespace crop_event;

// Plantings past this number are left out of the list of planting days, and buildDayCalendar then
// returns false through plantingsFit.
constexpr size_t kMaxPlantingDays = 200;

bool isPlanting(int type) { return type == PlantAnnual || type == PlantPerennial; }

// Herbicide and silage leave the land without a plant just as a harvest or a kill does. Cuttings
// and grazing are not listed, so the crop grows on through them.
bool endsCrop(int type) { return type == HarvestAnnual || type == KillPerennial || type == HerbicideApp || type == Silage; }

int clampDay(int day) { return day < 1 ? 1 : day > YearCalendar::kDays ? YearCalendar::kDays : day; }

void fillPlant(YearCalendar& calendar, int first, int last, int plant) { calendar.fillPlant(first, last, plant); }

void markFallow(YearCalendar& calendar, int first, int last) {
    calendar.setCode(first, day_code::FallowStart);
    calendar.setCode(last, day_code::FallowEnd);
}

int endCode(int type) {
    switch (type) {
        case HerbicideApp: return day_code::Herbicide;
        case Silage: return day_code::Silage;
        default: return day_code::HarvestOrKill;
    }
}

}  // namespace

// False when the initial conditions resolve to no record, and for land that is not cropland.
bool rotation::startsPerennial() const {
    if (!isCropland()) return false;
    const auto* ini = managementRecordOf<IniRecord>(getInitialConditions());
    return ini && ini->getMang() == 2;
}

void rotation::setEventsUsed(bool used) {
    for (const auto& e : events_) e->setUsedMark(used ? 1 : 0);
}

// The search starts at the event itself, runs to the end of the rotation and then wraps to its
// beginning, so a crop planted late in the last year finds its harvest in the first. Returns -1
// when position_ does not lead back to this very event, or when nothing in the rotation ends a
// crop.
int rotation::nextCropEndYear(const rotationEvent& event) const {
    const size_t at = event.position_;
    if (at >= events_.size() || events_[at].get() != &event) return -1;
    for (size_t i = at; i < events_.size(); ++i)
        if (endsCrop(events_[i]->getType())) return events_[i]->getYear();
    for (size_t i = 0; i < at; ++i)
        if (endsCrop(events_[i]->getType())) return events_[i]->getYear();
    return -1;
}

// Works in three steps: find the plant carried into year 1, walk the years before the requested
// one to learn what grows on its first day, then fill the year from event to event. A false result
// means only that there were too many plantings to record them all; the calendar is filled all the
// same.
bool rotation::buildDayCalendar(int year, YearCalendar& calendar) const {
    calendar.clear();
    if (!isCropland()) return true;

    // The plant growing at the end of the rotation grows into its first year.
    // The walk over the whole rotation is the same for every year: while the
    // generation indexes the years, it is made once.
    RotationWork::CalendarStart& begin = work_.calendarStart;
    if (!begin.valid) {
        begin = RotationWork::CalendarStart{};
        // A crop planted in the last year and ended in the first leaves its index in begin.plant,
        // because no crop end follows its planting in this walk.
        for (const auto& e : events_) {
            const int type = e->getType();
            if (isPlanting(type)) {
                begin.plant = e->getRecordIndex();
                if (begin.plantingDays.size() < kMaxPlantingDays)
                    begin.plantingDays.push_back(e->getDayOfYear());
                else
                    begin.plantingsFit = false;
                // Unlike begin.plant, this is kept after the perennial is killed.
                if (type == PlantPerennial) begin.perennialPlanting = e.get();
            } else if (endsCrop(type)) {
                begin.plant = 0;
            }
            begin.lastYear = std::max(begin.lastYear, e->getYear());
        }
        // Asked only whether a planting day lies between two days.
        std::sort(begin.plantingDays.begin(), begin.plantingDays.end());
        // Without the index by years the result stays invalid, so the next call makes the walk
        // again.
        begin.valid = !work_.yearEvents.empty();
    }
    const std::vector<int>& plantingDays = begin.plantingDays;
    const bool fits = begin.plantingsFit;
    const bool eventsFromYear = !events_.empty() && begin.lastYear >= year;
    int current = begin.plant;
    const rotationEvent* perennialPlanting = begin.perennialPlanting;
    const rotationEvent* remembered = perennialPlanting;

    // The initial conditions can overrule the carried plant: 3 starts the rotation bare, while 2
    // keeps the carried plant or, when there is none, takes the crop of the initial conditions.
    if (const auto* ini = managementRecordOf<IniRecord>(getInitialConditions())) {
        const int mang = ini->getMang();
        if (mang == 3) {
            current = 0;
        } else if (mang == 2) {
            const rotationEvent* carried = perennialPlanting;
            if (current == 0) {
                current = ini->getCropIndex();
                carried = &getInitialConditions();
            }
            if (year == 1) calendar.setDay(1, YearCalendar::Day{0, day_code::PerennialFromInitial, carried});
        }
    }

    auto walk = [&](const rotationEvent& e) {
        if (isPlanting(e.getType())) {
            current = e.getRecordIndex();
            remembered = &e;
        } else if (endsCrop(e.getType())) {
            current = 0;
        }
        return true;
    };
    if (begin.valid && work_.yearOrdered) {
        // The calendars are built year after year: go on from the last one.
        int from = 0;
        // After year 2 was built, a call for year 3 walks only the events of year 2. The same year
        // again walks nothing, and an earlier year starts over from the carried plant.
        if (begin.walkedYear > 0 && begin.walkedYear <= year) {
            from = begin.walkedYear;
            current = begin.walkedPlant;
            remembered = begin.walkedPlanting;
        }
        for (int y = from; y < year && static_cast<size_t>(y) < work_.yearEvents.size(); ++y)
            for (const rotationEvent* e : work_.yearEvents[static_cast<size_t>(y)]) walk(*e);
        // Saved before this year's own events change the two variables; the next call walks those
        // events itself.
        begin.walkedYear = year;
        begin.walkedPlant = current;
        begin.walkedPlanting = remembered;
    } else {
        forEachEventBefore(*this, year, walk);
    }

    // With no event in this year or later, one plant or one fallow stretch covers the whole year.
    if (!eventsFromYear) {
        fillPlant(calendar, 1, YearCalendar::kDays, current);
        if (current == 0) markFallow(calendar, 1, YearCalendar::kDays);
        return fits;
    }

    // The first day whose plant has not been filled in yet.
    int start = 1;
    bool harvestWhileFallow = false;
    forEachEventOfYear(*this, year, [&](const rotationEvent& e) {
        const int type = e.getType();
        const int d = clampDay(e.getDayOfYear());
        if (isPlanting(type)) {
            fillPlant(calendar, start, d - 1, current);
            if (current == 0) {
                // The planting days carry no year, so a planting in another year of the rotation
                // counts here too.
                const bool fallowBetweenCrops =
                    d > 1 && anyValueBetween(plantingDays, start, d - 1) && harvestWhileFallow;
                // An annual that ends in another year, such as one planted on day 280 after a
                // harvest on day 200, gets days 201 to 279 marked as fallow. One that ends in the
                // year of its planting does not.
                const bool fallowBeforeCrop = type == PlantAnnual && nextCropEndYear(e) != year && start < d;
                if (fallowBetweenCrops || fallowBeforeCrop) markFallow(calendar, start, d - 1);
            }
            const int code = type == PlantAnnual ? day_code::AnnualPlanting : day_code::PerennialPlanting;
            calendar.setCode(d, code);
            calendar.setEvent(d, &e);
            current = e.getRecordIndex();
            remembered = &e;
            harvestWhileFallow = false;
            // The planting day belongs to the new crop, while the day of a crop end still belongs
            // to the old one: planted on day 120 and harvested on day 270, the crop fills 120 to
            // 270.
            start = d;
        } else if (endsCrop(type)) {
            fillPlant(calendar, start, d, current);
            start = d + 1;
            calendar.setCode(d, endCode(type));
            // A kill points to the latest planting, which may lie in an earlier year; the other
            // crop ends store no event.
            calendar.setEvent(d, type == KillPerennial ? remembered : nullptr);
            // Must be tested before current is reset, since it asks whether the harvest found no
            // crop growing.
            if (type == HarvestAnnual && current == 0) harvestWhileFallow = true;
            current = 0;
        }
        return true;
    });
    fillPlant(calendar, start, YearCalendar::kDays, current);
    // A crop end on the last day puts start past the calendar, so there is nothing left to mark.
    if (current == 0 && start <= YearCalendar::kDays && anyValueBetween(plantingDays, start, YearCalendar::kDays))
        markFallow(calendar, start, YearCalendar::kDays);
    return fits;
}
