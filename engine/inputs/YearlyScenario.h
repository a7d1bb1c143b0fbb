#pragma once
// The yearly scenarios of a management file: one stretch of one rotation year
// (which plant grows, which surface-effects, contour and drainage blocks apply,
// annual, perennial or fallow, its dates, cuttings, grazing and dated residue
// treatments), the dated residue treatments of one scenario, and the day
// calendar of a cropland rotation year from which the scenarios are cut.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

class rotationEvent;
class GrazeRecord;
class ResidueRecord;

// The project's table of yearly scenarios, and the table one rotation is built into.
inline constexpr int MAX_YEARLY_SCENARIOS = 100;
inline constexpr int kTemporaryScenarios = 500;

// Kinds of dated residue treatments.
namespace residue_kind {
inline constexpr int Herbicide = 1;
inline constexpr int Burning = 2;
inline constexpr int Silage = 3;
inline constexpr int Shredding = 4;
}  // namespace residue_kind

// The name of a residue treatment kind for messages.
std::string residueKindName(int kind);

// Up to 5 dated residue treatments; burning and shredding entries keep their event.
class ResidueEventSet {
public:
    static constexpr int kCapacity = 5;
    struct Entry {
        int day = 0;
        int kind = 0;
        const rotationEvent* event = nullptr;
    };

    // A sixth entry is dropped without notice.
    void add(int day, int kind, const rotationEvent* event);
    // Entry i; day 0, kind 0 and no event outside the table.
    Entry get(int i) const;
    int count() const { return count_; }
    void copyFrom(const ResidueEventSet& other) { *this = other; }
    bool equals(const ResidueEventSet& other) const;

private:
    std::array<Entry, kCapacity> entries_{};
    int count_ = 0;
};

int residueEventCount(const ResidueEventSet& set);

struct YearlyScenario {
    static constexpr int kMaxCuttings = 365;
    static constexpr int kMaxGrazings = 10;

    // Management kinds of cropland; a rangeland scenario keeps the opening event's type (0).
    static constexpr int kAnnual = 1, kPerennial = 2, kFallow = 3;

    struct Cutting {
        int day = 0;
        float fraction = 0;
    };
    // A grazing entry: the record of a Start-Grazing event, or the day and
    // amount of a Graze-Perennial event (the two share one count).
    struct Grazing {
        const GrazeRecord* record = nullptr;
        int day = 0;
        float amount = 0;
    };

    int landUse = 1;
    int endDay = 0;
    int startDay = 0;
    // Rotation years of the start and end days, for the date comments; 0 with no such day.
    int plantingYear = 0;
    int harvestYear = 0;
    int plantNumber = 0;
    float rowWidth = 0;
    int senescence = 0;
    int kind = 0;
    int surfaceNumber = 0;
    int rotationYear = 0;
    std::vector<Cutting> cuttings;
    int grazingCount = 0;
    std::array<Grazing, kMaxGrazings> grazings{};
    int contourNumber = 0;
    int drainageNumber = 0;
    const ResidueRecord* rangeBurningRecord = nullptr;
    const ResidueRecord* rangeHerbicideRecord = nullptr;
    ResidueEventSet residues;
    int rangeBurningDay = 0;
    int rangeHerbicideDay = 0;
    int cuttingType = 0;
    int grazingKind = 0;
    // Whether the stretch starts (is planted) and ends within its rotation year:
    // a crop planted in autumn ends in the next year, and one harvested in
    // spring was planted in the year before.
    bool startsInYear = false;
    bool endsInYear = false;

    bool isCropland() const { return landUse == 1; }
    // Whether a day of the rotation year lies strictly inside the stretch of
    // that year the scenario covers; every day when it has no end day.
    bool coversDay(int day) const;
    // Whether the day, its first and last day included, lies in the stretch of
    // the rotation year the scenario stands for.
    bool holdsDay(int day) const;
    // Annual and fallow scenarios carry dated residue treatments and their lines.
    bool isAnnualOrFallow() const { return kind == kAnnual || kind == kFallow; }
    // False (nothing added) when the table is full.
    bool addCutting(int day, float fraction);
    bool addGrazing(const Grazing& grazing);
};

// The one annual or fallow scenario of a year's list that takes a dated
// treatment on the day: the one whose days hold it, else the last that ended
// before it (the treatment follows its harvest), else the first; none when the
// list has no annual or fallow scenario.
const YearlyScenario* treatmentHolder(std::span<const YearlyScenario* const> yearScenarios, int day);

bool residueSetsEqual(const YearlyScenario& a, const YearlyScenario& b);
bool perennialScenariosEqual(const YearlyScenario& a, const YearlyScenario& b, int versionCode);
bool rangelandScenariosEqual(const YearlyScenario& a, const YearlyScenario& b);
// Whether the merge may use b for a (the rules of the project's table).
bool yearlyScenariosEqual(const YearlyScenario& a, const YearlyScenario& b, int versionCode);
// A hash of the fields every comparison above looks at: scenarios it finds
// equal hash alike, so that the merge compares in full only on equal hashes.
std::size_t yearlyScenarioHash(const YearlyScenario& s);

// Day codes of a cropland rotation year's calendar.
namespace day_code {
inline constexpr int None = 0;
inline constexpr int AnnualPlanting = 1;
inline constexpr int PerennialPlanting = 2;
inline constexpr int FallowStart = 3;
inline constexpr int FallowEnd = 13;
inline constexpr int PerennialFromInitial = 20;
inline constexpr int Silage = 97;
inline constexpr int Herbicide = 98;
inline constexpr int HarvestOrKill = 99;
}  // namespace day_code

// Days 1 to 365 of one rotation year: the plant growing, a day code and the event behind it.
// A year holds a few stretches of one plant and a few marked days (codes and
// events) among its 365; both are kept as short lists in day order, so that a
// calendar is small and walks pass from one marked day to the next.
struct YearCalendar {
    static constexpr int kDays = 365;
    struct Day {
        int plant = 0;
        int code = day_code::None;
        const rotationEvent* event = nullptr;
    };

    // Every day back to no plant, no code and no event.
    void clear() {
        stretches_.clear();
        marks_.clear();
    }
    // Day 1 to 365; any other day is clamped into the year.
    Day day(int d) const;
    // The plant of days first to last; days before the year are day 1's, days after it none.
    void fillPlant(int first, int last, int plant);
    void setCode(int d, int code) { markAt(d).code = code; }
    void setEvent(int d, const rotationEvent* event) { markAt(d).event = event; }
    void setDay(int d, const Day& day);
    // The first day from d that carries a code; kDays + 1 when none does (d past the year included).
    int nextMarkedDay(int d) const;
    // The last day up to d that carries a code; 0 when none does (d before the year included).
    int previousMarkedDay(int d) const;

private:
    // The plant from a day on, up to the next stretch's first day; none before the first.
    struct Stretch {
        int first = 1;
        int plant = 0;
    };
    struct Mark {
        int day = 0;
        int code = day_code::None;
        const rotationEvent* event = nullptr;
    };
    static int clamped(int d) { return d < 1 ? 1 : d > kDays ? kDays : d; }
    int plantOn(int d) const;
    Mark& markAt(int d);
    const Mark* findMark(int d) const;

    std::vector<Stretch> stretches_;  // in day order
    std::vector<Mark> marks_;         // in day order, one per day
};
