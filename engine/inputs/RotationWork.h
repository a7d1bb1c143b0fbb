#pragma once
// The working tables a rotation carries through one management-file
// generation: filled and read by the generation only, reset before each use.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rotation-side steps of the generation (declared in Rotation.h) take these.
struct YearlyScenario;
struct YearCalendar;
class ResidueRecord;
class rotationEvent;

// One soil- or residue-disturbing operation of a rotation year, as the surface
// effects section lists it. The name is a text of the event (or a fixed one),
// valid while the rotation's events are.
struct SurfaceOperation {
    int day = 0;  // day of the year
    std::string_view name;
    float depth = 0;
    int type = 0;
    int opNumber = 0;  // the operation's block in the operation section
};

// A rotation's events by year (index = year), in list order, in one table: a
// generation indexes every rotation, and a table per year cost an allocation
// each. Cleared, it keeps its room for the next generation.
class YearEventIndex {
public:
    bool empty() const { return starts_.empty(); }
    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    std::span<rotationEvent* const> operator[](std::size_t year) const {
        return std::span<rotationEvent* const>(events_).subspan(starts_[year], starts_[year + 1] - starts_[year]);
    }
    // The event types of a year as bits (1 << type; types past 31 are not kept):
    // most steps look for a few types that most years do not hold.
    std::uint32_t typesOf(std::size_t year) const { return year < types_.size() ? types_[year] : 0; }
    static constexpr std::uint32_t typeBit(int type) { return type >= 0 && type < 32 ? std::uint32_t{1} << type : 0; }
    void clear() {
        events_.clear();
        starts_.clear();
        types_.clear();
    }
    // Indexes the events of years 0 to lastYear; `yearOf` gives an event's year
    // and `typeOf` its type.
    template <class Events, class YearOf, class TypeOf>
    void build(const Events& events, int lastYear, YearOf&& yearOf, TypeOf&& typeOf) {
        clear();
        starts_.assign(static_cast<std::size_t>(lastYear) + 2, 0);
        types_.assign(static_cast<std::size_t>(lastYear) + 1, 0);
        for (const auto& e : events) {
            const auto year = static_cast<std::size_t>(yearOf(*e));
            ++starts_[year + 1];
            types_[year] |= typeBit(typeOf(*e));
        }
        for (std::size_t y = 1; y < starts_.size(); ++y) starts_[y] += starts_[y - 1];
        events_.resize(events.size());
        std::vector<std::size_t>& next = fill_;
        next.assign(starts_.begin(), starts_.end() - 1);
        for (const auto& e : events) events_[next[static_cast<std::size_t>(yearOf(*e))]++] = &*e;
    }

private:
    std::vector<rotationEvent*> events_;
    std::vector<std::size_t> starts_;
    std::vector<std::uint32_t> types_;
    std::vector<std::size_t> fill_;
};

struct RotationWork {
    // Rotation years that hold a surface-effects scenario number.
    static constexpr int kSurfaceYears = 500;
    // Rotation years that hold yearly scenario numbers, and numbers per year.
    static constexpr int kScenarioYears = 100;
    static constexpr int kScenariosPerYear = 10;

    struct YearScenarios {
        int count = 0;
        std::array<int, kScenariosPerYear> numbers{};
    };

    // Surface-effects scenario number of each rotation year (index = year - 1), 0 when none.
    std::array<int, kSurfaceYears> surfaceScenario{};
    // Yearly scenario numbers of each rotation year (index = year - 1): first
    // temporary positions, then the project's numbers (-1 when a scenario got none).
    std::array<YearScenarios, kScenarioYears> years{};

    // While a generation runs: each year's events in list order (index = year),
    // and whether the list runs in year order. Empty outside a generation.
    YearEventIndex yearEvents;
    bool yearOrdered = false;

    // What every year's day calendar starts from: the plant growing at the end
    // of the rotation, the last perennial planting, the planting days and the
    // last year with events (the planting days in ascending order). Kept while
    // the year index is.
    struct CalendarStart {
        bool valid = false;
        int plant = 0;
        const rotationEvent* perennialPlanting = nullptr;
        std::vector<int> plantingDays;
        bool plantingsFit = true;
        int lastYear = 0;
        // The plant and planting after the years before walkedYear, for the
        // next year's calendar.
        int walkedYear = 0;
        int walkedPlant = 0;
        const rotationEvent* walkedPlanting = nullptr;
    };
    mutable CalendarStart calendarStart;

    void clearSurfaceScenarios() { surfaceScenario.fill(0); }
    void clearYearScenarios() { years.fill(YearScenarios{}); }
};
