#pragma once
// The walk through a rotation's day calendars, year by year, that closes its
// yearly scenarios into a temporary table: a crop from its planting (or from
// the planting found before its end) to its harvest or kill, a fallow stretch,
// and a scenario for a year that closed none.

#include <optional>
#include <span>
#include <vector>

#include "engine/inputs/YearlyScenario.h"

class rotation;

class ScenarioWalk {
public:
    // Walks the first `years` calendars; a table found full is reported once and sets `failed`.
    ScenarioWalk(rotation& r, std::span<const YearCalendar> calendars, int years,
                 std::vector<YearlyScenario>& temporary, bool& failed);

    // The positions in the table of the scenarios that year y (from 1) closed,
    // valid until the next year is walked.
    std::span<const size_t> walkYear(int y);

    // The planting a crop ending in a later year started from.
    struct PlantingDay {
        int year = 0;
        int day = 0;
        bool inFirstYearSearched = false;
    };

private:
    YearlyScenario fresh() const;
    bool roomLeft();
    void close();
    void takeDay(int y, int d, const YearCalendar& calendar);
    void startCrop(int y, int d, const YearCalendar::Day& day);
    void rememberInitialPerennial(const YearCalendar::Day& day);
    void endCrop(int y, int d, const YearCalendar::Day& day, const YearCalendar& calendar);
    void openEndedCrop(int y, int d, const YearCalendar::Day& day);
    void startFallow(int y, int d);
    void endFallow(int y, int d);
    void closeAtYearEnd(int y);
    void coverYear(int y, const YearCalendar& calendar);
    void placeInYear(int y);

    rotation& r_;
    std::span<const YearCalendar> calendars_;
    int years_;
    std::vector<YearlyScenario>& temporary_;
    bool& failed_;
    bool full_ = false;

    YearlyScenario current_;
    bool open_ = false;
    std::vector<size_t> closed_;

    std::optional<PlantingDay> lastUsedPlanting_;
    int currentPlant_ = 0;
    bool fromInitial_ = false;
    int initialPlant_ = 0;
    float initialRowWidth_ = 0;
    int initialSenescence_ = 0;
    float rememberedRowWidth_ = 0;
    int rememberedSenescence_ = 0;
    bool perennialActive_ = false;
};
