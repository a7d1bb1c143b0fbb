// The management editor's side of a rotation: rows from the events, the checks
// before a save, inserting another rotation file, the timeline's spans and
// marks, and the user records a rotation needs.

#include "engine/inputs/RotationEditing.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/config/databases/Database.h"
#include "engine/config/records/IniDB.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

using namespace crop_event;

// Which row fields a cropland event's values are, by type.
struct FloatLink {
    // The member pointer lets one table serve both copy directions; slot is the index given to the
    // event's getFloat and setFloat.
    float manEditOperation::*field;
    int slot;
};
struct IntLink {
    int manEditOperation::*field;
    int slot;
};
// Only views: the arrays behind them are static in valueLinksOf, so a returned ValueLinks stays
// usable.
struct ValueLinks {
    std::span<const FloatLink> floats;
    std::span<const IntLink> ints;
};

// The one place that pairs row fields with event slots. Both copy functions read it, so a value
// added here is carried in either direction, and a type without a case copies nothing.
ValueLinks valueLinksOf(int type) {
    using Row = manEditOperation;
    static constexpr FloatLink kDepth[]{{&Row::tillageDepth, 0}};
    static constexpr IntLink kTillageValues[]{{&Row::tillageKind, 0}, {&Row::tillageThirdValue, 1}};
    static constexpr IntLink kIrrigationEnd[]{{&Row::irrigationEndDay, 0}, {&Row::irrigationEndYear, 1}};
    static constexpr FloatLink kWidth[]{{&Row::rowWidth, 0}};
    static constexpr IntLink kSenescence[]{{&Row::senescenceDay, 0}};
    static constexpr FloatLink kOneFraction[]{{&Row::firstFraction, 0}};
    static constexpr FloatLink kTwoFractions[]{{&Row::firstFraction, 0}, {&Row::secondFraction, 1}};
    switch (type) {
        case Tillage: return {kDepth, kTillageValues};
        case StartIrrigation: return {{}, kIrrigationEnd};
        case PlantAnnual: return {kWidth, {}};
        case PlantPerennial: return {kWidth, kSenescence};
        case Burning:
        case ResidueRemovalFrac: return {kTwoFractions, {}};
        case Shredding:
        case CutPerennialLeave:
        case CutAnnual:
        case CutAnnualLeave:
        case GrazePerennial:
        case StartGrazingAmounts: return {kOneFraction, {}};
        default: return {};
    }
}

bool isBetween(int type, int low, int high) { return type >= low && type <= high; }

// Type, record name and values of an event in a row; the date is the caller's.
// Cuttings keep their crop's name: the rows are turned back into events by
// name, and a cut without one would lose its crop.
void fillRow(manEditOperation& row, const rotationEvent& event, bool cropland) {
    row.type = event.getType();
    row.setName(event.getRecordName());
    if (cropland) {
        // Relies on the numeric order of the event types: every type numbered from HerbicideApp to
        // Shredding loses its name.
        if (isBetween(row.type, HerbicideApp, Shredding)) row.setName(std::nullopt);
        copyEventValuesToRow(event, row);
    }
}

// (year, month, day) for comparing dates.
std::tuple<int, int, int> dateOf(const manEditOperation& row) { return {row.year, row.month, row.day}; }

// Month and day only, for the position within a year.
bool laterInYear(int month, int day, int otherMonth, int otherDay) {
    // Compares the month first and then the day; equal dates are not later.
    return std::tie(month, day) > std::tie(otherMonth, otherDay);
}

// Spans opened by one kind of row and closed by another; every closed span, or
// when none closed but one was opened, that one up to the last row's date. An
// opening inside an open span does not restart it. A span closed without an
// opening starts where the previous one ended (at 1/1 of year 1, the initial
// conditions' row, for the first).
template <class Opens, class Closes>
std::vector<RotationSpan> collectSpans(std::span<const manEditOperation> rows, Opens opens, Closes closes) {
    std::vector<RotationSpan> spans;
    // Grid row 1 is the initial conditions' row, which a span closed without an opening reports as
    // its opener.
    RotationSpan current{1, 1, 0, 0, 1};
    bool open = false;
    bool opened = false;
    // Row 0 holds the initial conditions and can neither open nor close a span.
    for (size_t i = 1; i < rows.size(); ++i) {
        const manEditOperation& row = rows[i];
        if (opens(row.type)) {
            if (open) continue;
            current.startYear = row.year;
            current.startDay = dateToDayOfYear(row.month, row.day);
            // Grid rows count from 1, so the operation at index 1 is grid row 2.
            current.row = static_cast<int>(i) + 1;
            open = opened = true;
        } else if (closes(row.type)) {
            current.endYear = row.year;
            current.endDay = dateToDayOfYear(row.month, row.day);
            spans.push_back(current);
            // Prepared for a closing that has no opening of its own: it would start at this end
            // and keep this span's row. A real opening overwrites the start and the row.
            current = RotationSpan{current.endYear, current.endDay, 0, 0, current.row};
            open = false;
        }
    }
    // opened is true only after some row was read, so rows.back() exists here. Once any span has
    // closed, one still open at the end is dropped.
    if (spans.empty() && opened) {
        const manEditOperation& last = rows.back();
        current.endYear = last.year;
        current.endDay = dateToDayOfYear(last.month, last.day);
        spans.push_back(current);
    }
    return spans;
}

// Null when the database name is empty, the session has no such database, or there is no key, so
// callers can pass the result straight to addRecordFile.
DatabaseRecord* recordByKey(std::string_view database, const std::optional<std::string>& key) {
    Database* db = database.empty() ? nullptr : sessionDatabase(database);
    return db && key ? db->findRecordByKey(*key) : nullptr;
}

// Puts an unlocked record's file name at the front when it is not listed yet;
// true when it was added. A record already in a user record file names that
// file: two records of one name cannot share one.
bool addRecordFile(std::vector<std::string>& names, const DatabaseRecord* record) {
    if (!record || record->isLocked()) return false;
    std::string name = record->storedFileName();
    if (std::find(names.begin(), names.end(), name) != names.end()) return false;
    // Later finds go first. A crop added after the initial conditions that name it therefore
    // stands ahead of them in the list.
    names.insert(names.begin(), std::move(name));
    return true;
}

}  // namespace

// Row fields that the event's type does not use keep what they held.
void copyEventValuesToRow(const rotationEvent& event, manEditOperation& row) {
    const ValueLinks links = valueLinksOf(event.getType());
    for (const FloatLink& link : links.floats) row.*link.field = event.getFloat(link.slot);
    for (const IntLink& link : links.ints) row.*link.field = event.getInt(link.slot);
}

// The links follow the event's type, not the row's, so the event must have its type before its
// values are copied.
void copyRowValuesToEvent(const manEditOperation& row, rotationEvent& event) {
    const ValueLinks links = valueLinksOf(event.getType());
    for (const FloatLink& link : links.floats) event.setFloat(link.slot, row.*link.field);
    for (const IntLink& link : links.ints) event.setInt(link.slot, row.*link.field);
}

// Returns the number of rows filled, including row 0. Events that do not fit into the span are
// left out without notice.
int rotation::toEventArray(std::span<manEditOperation> rows) const {
    // All rows get these four defaults, also those past the returned count; their other fields are
    // not touched.
    for (manEditOperation& row : rows) {
        row.tillageKind = 2;
        row.tillageDepth = 0.1f;
        row.rowWidth = 0.8f;
        row.senescenceDay = 0;
    }
    if (rows.empty()) return 0;
    manEditOperation& first = rows[0];
    first.type = isCropland() ? crop_event::Initial : range_event::Initial;
    first.month = first.day = first.year = 1;
    first.setName(initial_->getRecordName());
    // The initial conditions reuse the row width and senescence fields for their first float and
    // first integer. Without a record name the defaults stay.
    if (first.name) {
        first.rowWidth = initial_->getFloat(0);
        first.senescenceDay = initial_->getInt(0);
    }
    size_t filled = 1;
    for (const auto& event : events_) {
        if (filled >= rows.size()) break;
        manEditOperation& row = rows[filled++];
        row.month = event->getMonth();
        row.day = event->getDay();
        row.year = event->getYear();
        fillRow(row, *event, isCropland());
    }
    return static_cast<int>(filled);
}

// More than a check: rows that pass are handed to fromEventArray and become the rotation's events.
// On failure the message is set and the function returns before that, leaving the rotation as it
// was.
bool rotation::validateEvents(std::span<const manEditOperation> rows, std::string& message) {
    // Equal dates are allowed; only a step backwards, or a date before 1/1 of year 1, fails.
    std::tuple<int, int, int> previous{1, 1, 1};
    for (const manEditOperation& row : rows) {
        if (dateOf(row) < previous) {
            message = trov::strprintf("Management operation dates out of order around %d/%d/%d", row.month, row.day,
                                      row.year);
            return false;
        }
        previous = dateOf(row);
    }
    bool open = false;
    bool perennial = false;
    int treatments = 0;
    for (const manEditOperation& row : rows) {
        if (row.type == PlantAnnual || row.type == PlantPerennial) {
            open = true;
            perennial = row.type == PlantPerennial;
            treatments = 0;
        } else if (row.type == HarvestAnnual || row.type == KillPerennial || row.type == Silage) {
            // Herbicide does not close the cycle here, although the day calendar treats it as the
            // end of a crop.
            open = false;
        } else if (row.type == HerbicideApp || row.type == Burning || row.type == Shredding) {
            // Also counted outside a crop cycle, which has no effect because each planting sets
            // the count back to zero.
            ++treatments;
            if (!open) continue;
            // After an annual planting, a burning makes the count 1 and passes; a shredding before
            // the harvest makes it 2 and fails. Under a perennial the first treatment already
            // fails in the next test.
            if (treatments > 1) {
                message = trov::strprintf(
                    "Only 1 Burning, Shredding or Herbicide Application during a crop cycle around %d/%d/%d\n"
                    "A residue removal operation may be used as a substitute.",
                    row.month, row.day, row.year);
                return false;
            }
            if (perennial) {
                message = trov::strprintf(
                    "No Burning, Shredding or Herbicide Applications allowed during a perennial crop cycle around "
                    "%d/%d/%d\nA residue removal operation may be used as a substitute.",
                    row.month, row.day, row.year);
                return false;
            }
        }
    }
    // Must stay behind both loops, so that no rejected rows reach the rotation.
    fromEventArray(rows);
    return true;
}

// Places the file's operations after the row at index and returns the new row count, or the old
// count when nothing was inserted. Only the rows change, not this rotation.
int rotation::insertRotationFile(const std::string& path, int index, std::span<manEditOperation> rows, int count,
                                 int maximum) const {
    const rotation inserted(path);
    const int n = inserted.countEvents();
    const int limit = std::min(maximum, static_cast<int>(rows.size()));
    // Reaching the limit is refused too: with a limit of 100, 60 rows and 40 new ones do not go
    // in, so at least one row stays free.
    if (count + n >= limit) {
        trov::showErrorBox("Too many operations in rotation",
                           trov::strprintf("Maximum number of operations is %d", limit));
        return count;
    }
    if (n == 0) {
        trov::showErrorBox("No operations to insert", "Rotation file only has initial conditions and no operations");
        return count;
    }
    if (index < 0 || index >= count) return count;

    const manEditOperation& at = rows[static_cast<size_t>(index)];
    const rotationEvent& first = *inserted.events().front();
    const rotationEvent& last = *inserted.events().back();
    // When the years differ, the first inserted event lands in the year after the row at index:
    // file year 1 after a row of year 3 gives a shift of 3, hence year 4. When they are equal, the
    // shift is 1 only if that row is later in the year, as 10/15 is against 4/20.
    int insertedShift = 0;
    if (first.getYear() != at.year) insertedShift = at.year - first.getYear() + 1;
    else insertedShift = laterInYear(at.month, at.day, first.getMonth(), first.getDay()) ? 1 : 0;
    // The rows behind move by the file's last year less one, and by one more when its last event
    // falls later in the year than the next row. A two-year file moves them by 1 or 2 years.
    int followingShift = last.getYear() - 1;
    if (index < count - 1) {
        const manEditOperation& next = rows[static_cast<size_t>(index) + 1];
        if (laterInYear(last.getMonth(), last.getDay(), next.month, next.day)) ++followingShift;
    }

    // Runs from the end because the old and new places overlap. With 5 rows, 2 new ones and index
    // 1, rows 4, 3 and 2 go to 6, 5 and 4; the other direction would overwrite row 4 before it was
    // moved.
    for (int i = count - 1; i > index; --i) {
        manEditOperation& moved = rows[static_cast<size_t>(i + n)];
        moved = std::move(rows[static_cast<size_t>(i)]);
        moved.year += followingShift;
    }
    int target = index + 1;
    for (const auto& event : inserted.events()) {
        manEditOperation& row = rows[static_cast<size_t>(target++)];
        // The slot may still hold a moved or older operation, and fillRow sets only the fields
        // that the event's type uses.
        row = manEditOperation{};
        row.month = event->getMonth();
        row.day = event->getDay();
        row.year = event->getYear() + insertedShift;
        fillRow(row, *event, inserted.isCropland());
    }
    return count + n;
}

// Only a harvest or a kill closes a cycle; a silage or herbicide row leaves it open.
std::vector<RotationSpan> rotation::collectCropCycles(std::span<const manEditOperation> rows) const {
    if (!isCropland()) return {};
    return collectSpans(
        rows, [](int type) { return type == PlantAnnual || type == PlantPerennial; },
        [](int type) { return type == HarvestAnnual || type == KillPerennial; });
}

// A contour started and never stopped runs to the date of the last row, provided no other contour
// span was closed.
std::vector<RotationSpan> rotation::collectContourSpans(std::span<const manEditOperation> rows) const {
    if (!isCropland()) return {};
    return collectSpans(
        rows, [](int type) { return type == StartContour; }, [](int type) { return type == StopContour; });
}

std::vector<TimelineMark> rotation::collectTimelineOperations(std::span<const manEditOperation> rows) const {
    // Types outside this list get no mark; the array's size must follow the list.
    static constexpr std::array<int, 11> kMarked{Tillage,        PlantAnnual,       PlantPerennial, HarvestAnnual,
                                                 CutPerennial,   ResidueAddition,   ResidueRemoval, CutPerennialLeave,
                                                 CutAnnual,      CutAnnualLeave,    GrazePerennial};
    std::vector<TimelineMark> marks;
    if (!isCropland()) return marks;
    for (size_t i = 1; i < rows.size(); ++i) {
        const manEditOperation& row = rows[i];
        if (std::find(kMarked.begin(), kMarked.end(), row.type) == kMarked.end()) continue;
        TimelineMark mark{row.type, row.year, dateToDayOfYear(row.month, row.day), static_cast<int>(i) + 1};
        // Two marks of one day would cover each other.
        if (!marks.empty() && marks.back().year == mark.year && marks.back().day == mark.day) mark.day += 2;
        marks.push_back(mark);
    }
    return marks;
}

// Ten spans of year 1 that do not depend on the events: days 0 to 3, 21 to 24, and so on up to 189
// to 192. For other land the caller's spans are not even cleared.
int rotation::fillFixedSpans21(std::vector<RotationSpan>& spans) const {
    if (!isCropland()) return 0;
    spans.clear();
    for (int i = 0; i < 10; ++i) spans.push_back(RotationSpan{1, 21 * i, 1, 21 * i + 3, 0});
    return 0;
}

// Five spans in the same manner, from days 0 to 10 up to days 92 to 102.
int rotation::fillFixedSpans23(std::vector<RotationSpan>& spans) const {
    if (!isCropland()) return 0;
    spans.clear();
    for (int i = 0; i < 5; ++i) spans.push_back(RotationSpan{1, 23 * i, 1, 23 * i + 10, 0});
    return 0;
}

// Adds to the list it is given, without repeating names already there and without the files of
// locked records.
void rotation::collectReferencedRecords(std::vector<std::string>& fileNames) const {
    const DatabaseRecord* initial = initial_->findRecord();
    // The crop of the initial conditions is looked up only when their own file was newly added;
    // for a locked or already listed record it is skipped.
    if (addRecordFile(fileNames, initial)) {
        if (const auto* ini = dynamic_cast<const IniRecord*>(initial))
            addRecordFile(fileNames, recordByKey("CropDef", ini->getCropKey()));
    }
    // The key "None" counts as no drainage, like a key that is absent.
    if (drainageKey_ && *drainageKey_ != "None") addRecordFile(fileNames, recordByKey("DrainDef", drainageKey_));
    for (const auto& event : events_) {
        // The event's type and the kind of land decide which database its key belongs to. An empty
        // database name leads to a null record, which adds nothing.
        const std::string_view database = referencedDatabase(event->getType(), isCropland());
        addRecordFile(fileNames, recordByKey(database, event->getRecordKey()));
    }
}
