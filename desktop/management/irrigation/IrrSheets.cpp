/*
 * Translates irrigation rows between grid texts, kept cells in SI units and the fields of the two
 * record types. A layout's list of quantities fixes the column order, and the headers, the readers
 * and the writers all follow it by position. Texts enter through keep and leave through restore;
 * records enter through rowsOf and leave through store. A cell that does not read keeps its text
 * and no value, so it can be shown again unaltered and leaves the record's field as it was when
 * stored.
 */
#include "desktop/management/irrigation/IrrSheets.h"

#include <algorithm>
#include <numeric>

#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/text/UnitFactors.h"
#include "platform/core/Format.h"

namespace irr_sheet {

namespace {

// What a column holds, which decides how its text is read, scaled and shown. Plain numbers have no
// unit to convert.
enum class Quantity { Date, StationaryRate, FurrowRate, AppliedDepth, Plain, Time };

// Entry i describes grid column i + 1. Changing the order here means changing headers, both rowsOf
// and both store functions alike.
std::vector<Quantity> quantities(const Layout& l) {
    using Q = Quantity;
    if (l.depletion())
        return {Q::Date, Q::Date, l.furrow() ? Q::FurrowRate : Q::StationaryRate, Q::Plain, Q::Plain,
                l.furrow() ? Q::Time : Q::Plain};
    std::vector<Q> q = l.furrow() ? std::vector<Q>{Q::FurrowRate, Q::Time, Q::Time}
                                  : std::vector<Q>{Q::StationaryRate, Q::AppliedDepth, Q::Plain};
    // Daily events carry no date, so their columns start with the rate.
    if (!l.daily) q.insert(q.begin(), Q::Date);
    return q;
}

// Shown units per SI unit; the furrow factor is 61000 in3 per m3, as the model's tools use.
double shownPerSI(Quantity q, bool english) {
    // Rates are kept per second and shown per hour: 36 mm/hr is divided by 3600000 and kept as
    // 0.00001 m/s. An applied depth is shown in metres, not millimetres, hence the factor 1.
    switch (q) {
        case Quantity::StationaryRate: return english ? 3600.0 * unit_factor::kFeetPerMetre * 12 : 3600.0 * 1000;
        case Quantity::FurrowRate: return english ? 3600.0 * 61000 : 3600.0 * 1000000;
        case Quantity::AppliedDepth: return english ? 100 / 2.54 : 1;
        default: return 1;
    }
}

// Times are carried as text alone and parsed only when stored. Other cells keep their text beside
// the value, to show it again if it did not read.
KeptCell read(Quantity q, const std::string& text, bool english) {
    if (q == Quantity::Time) return {std::nullopt, text};
    if (q == Quantity::Date) {
        const auto day = dayOfDateText(text);
        return {day ? std::optional<double>(*day) : std::nullopt, text};
    }
    const auto v = floatOfText(text);
    return {v ? std::optional<double>(*v / shownPerSI(q, english)) : std::nullopt, text};
}

// A value takes precedence over the text, so that a cell typed in one unit comes back converted to
// the other.
std::string shown(Quantity q, const KeptCell& cell, bool english) {
    if (!cell.value) return cell.text;
    if (q == Quantity::Date) return dateText(static_cast<int>(*cell.value));
    return g4Text(*cell.value * shownPerSI(q, english));
}

std::optional<double> depthOfText(const std::string& text, bool english) {
    const auto v = scanDouble(text);
    if (!v) return std::nullopt;
    return english ? *v * 25.4 / 1000 : *v / 1000;
}

// Cells made from a record: a number has a value and no text, a time a text and no value, matching
// what read gives for times.
KeptCell number(double v) { return {v, {}}; }
KeptCell time(int seconds) { return {std::nullopt, hoursMinutesText(seconds)}; }

// Record values from kept cells; a cell that did not read leaves the value.
void put(const KeptCell& cell, float& to) {
    if (cell.value) to = static_cast<float>(*cell.value);
}
void put(const KeptCell& cell, int& to) {
    if (cell.value) to = static_cast<int>(*cell.value);
}
// Times have no value in a kept cell, so the text is parsed here; one that does not parse leaves
// the field alone.
void putTime(const KeptCell& cell, int& to) {
    if (const auto s = secondsOfHoursMinutes(cell.text)) to = *s;
}

KeptRows fromRows(std::vector<std::vector<KeptCell>> rows) { return {std::move(rows), std::nullopt, std::nullopt}; }

}  // namespace

// The most rows a layout shows and stores. A daily stationary record is a single row.
int capacity(const Layout& l) {
    if (l.depletion()) return IrrRecord::kDepletionRows;
    if (l.daily) return l.furrow() ? 20 : 1;
    return IrrRecord::kDateRows;
}

// One more than the quantities, for the row number in column 0. Stationary depletion has 6 + 1 = 7
// columns, fixed date 4 + 1 = 5 and daily 3 + 1 = 4.
int columnCount(const Layout& l) { return static_cast<int>(quantities(l).size()) + 1; }

QStringList headers(const Layout& l, bool english) {
    const QString stationaryRate = english ? "Rate (in/hr)" : "Rate (mm/hr)";
    const QString furrowRate = english ? "Rate (in3/hr)" : "Rate (cm3/hr)";
    const QString rate = l.furrow() ? furrowRate : stationaryRate;
    if (l.depletion())
        return {"Num", "Start Date (mon/day)", "End Date (mon/day)", rate, "Depth Ratio", "Max Ratio",
                l.furrow() ? "Duration (h:m)" : "Nozzle Energy"};
    QStringList h{"Num"};
    if (!l.daily) h << "Date (mon/day)";
    if (l.furrow())
        h << rate << "Begin Time (h:m)" << "End Time (h:m)";
    else
        h << rate << (english ? "Depth (in)" : "Depth (m)") << "Nozzle Energy";
    return h;
}

// Only complete rows within the capacity are kept.
KeptRows keep(const Layout& l, const CellRows& rows, bool english, const std::string& minDepth,
              const std::string& maxDepth) {
    const auto q = quantities(l);
    // The columns that must be filled, counted from 1 to leave out the row number: three
    // quantities give 1, 2, 3.
    std::vector<int> columns(q.size());
    std::iota(columns.begin(), columns.end(), 1);
    const int n = std::min(completeRowCount(rows, columns), capacity(l));
    KeptRows kept;
    for (int r = 0; r < n; ++r) {
        auto& cells = kept.rows.emplace_back();
        for (std::size_t c = 0; c < q.size(); ++c)
            cells.push_back(read(q[c], cellText(rows, r, static_cast<int>(c) + 1), english));
    }
    // Outside depletion the depths stay unset, whatever the two texts hold.
    if (l.depletion()) {
        kept.minDepth = depthOfText(minDepth, english);
        kept.maxDepth = depthOfText(maxDepth, english);
    }
    return kept;
}

CellRows restore(const Layout& l, const KeptRows& kept, bool english) {
    const auto q = quantities(l);
    CellRows rows;
    for (std::size_t r = 0; r < kept.rows.size(); ++r) {
        // The 1 is a count: each row starts as a single cell, its number, and the data cells
        // follow it.
        auto& cells = rows.emplace_back(1, std::to_string(r + 1));
        for (std::size_t c = 0; c < q.size() && c < kept.rows[r].size(); ++c)
            cells.push_back(shown(q[c], kept.rows[r][c], english));
    }
    return rows;
}

std::string depthText(std::optional<double> metres, bool english) {
    if (!metres) return {};
    // Three significant digits: 0.01234 m is shown as 12.3 in millimetres.
    return trov::strprintf("%.3g", english ? *metres * 100 / 2.54 : *metres * 1000);
}

// Code 2 means furrow or fixed date; every other code falls to index 0, stationary or depletion
// level.
Layout layoutOf(const IrrRecord& r) { return {r.irrSystemType == 2 ? 1 : 0, r.irrSchedule == 2 ? 1 : 0, false}; }

Layout layoutOf(const DailyIrrRecord& r) { return {r.dailyType == 2 ? 1 : 0, 1, true}; }

KeptRows rowsOf(const IrrRecord& r) {
    const Layout l = layoutOf(r);
    // The stored count is clamped, so that a negative or too large one cannot index outside the
    // row arrays.
    const int count = std::clamp(r.irrRowCount, 0, capacity(l));
    std::vector<std::vector<KeptCell>> rows;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        // Sprinkler and furrow rows of the depletion schedule live in separate arrays for rate and
        // ratios; only the dates are shared.
        if (l.depletion() && !l.furrow())
            rows.push_back({number(r.rowDay[i]), number(r.rowEndDay[i]), number(r.sprinklerRate[i]),
                            number(r.depthRatio[i]), number(r.maxRatio[i]), number(r.nozzleEnergy[i])});
        else if (l.depletion())
            rows.push_back({number(r.rowDay[i]), number(r.rowEndDay[i]), number(r.furrowRate[i]),
                            number(r.furrowDepthRatio[i]), number(r.furrowMaxRatio[i]), time(r.furrowDuration[i])});
        else if (!l.furrow())
            rows.push_back({number(r.rowDay[i]), number(r.sprinklerRate[i]), number(r.fixedDepth[i]),
                            number(r.nozzleEnergy[i])});
        else
            for (const FurrowEvent& e : r.dateEvents[i])
                rows.push_back({number(r.rowDay[i]), number(e.rate), time(e.begin), time(e.end)});
    }
    KeptRows kept = fromRows(std::move(rows));
    kept.minDepth = r.minDepth;
    kept.maxDepth = r.maxDepth;
    return kept;
}

KeptRows rowsOf(const DailyIrrRecord& r) {
    std::vector<std::vector<KeptCell>> rows;
    // A furrow day has one row per event, a stationary one exactly one row.
    if (r.dailyType == 2)
        for (const FurrowEvent& e : r.dailyEvents) rows.push_back({number(e.rate), time(e.begin), time(e.end)});
    else
        rows.push_back({number(r.dailyRate), number(r.dailyDepth), number(r.dailyNozzleEnergy)});
    return fromRows(std::move(rows));
}

// Sets the record's type from the layout and then fills the fields that layout uses. Fields of
// other layouts keep their values.
void store(IrrRecord& r, const Layout& l, const KeptRows& kept) {
    r.irrSchedule = l.schedule + 1;
    r.irrSystemType = l.system + 1;
    const auto& rows = kept.rows;
    const int n = std::min(static_cast<int>(rows.size()), capacity(l));
    if (l.depletion()) {
        if (kept.minDepth) r.minDepth = static_cast<float>(*kept.minDepth);
        if (kept.maxDepth) r.maxDepth = static_cast<float>(*kept.maxDepth);
    }
    if (l.furrow() && !l.depletion()) {
        // A day that differs from the row before starts a date, even one seen earlier.
        std::vector<int> days, events;
        for (int i = 0; i < n; ++i) {
            // A date that did not read counts as day -1, so that neighbouring rows of this kind
            // form one date.
            const int day = rows[i][0].value ? static_cast<int>(*rows[i][0].value) : -1;
            if (days.empty() || days.back() != day) {
                days.push_back(day);
                events.push_back(0);
            }
            ++events.back();
        }
        // The first pass only counts, because the event lists must have their sizes before they
        // are filled. Rows with days 100, 100, 120, 100 give three dates with 2, 1 and 1 events.
        r.setDepletionLevels(static_cast<int>(days.size()), events);
        std::size_t date = 0, event = 0;
        for (int i = 0; i < n; ++i) {
            // When the current date's events are used up, the next row belongs to the next date.
            // This relies on the lists having exactly the sizes counted above.
            if (event == r.dateEvents[date].size()) {
                ++date;
                event = 0;
            }
            put(rows[i][0], r.rowDay[date]);
            FurrowEvent& e = r.dateEvents[date][event++];
            put(rows[i][1], e.rate);
            putTime(rows[i][2], e.begin);
            putTime(rows[i][3], e.end);
        }
        return;
    }
    // From here on one grid row is one record row. The cell positions below follow the order of
    // quantities.
    r.irrRowCount = n;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        const auto& c = rows[i];
        if (l.depletion()) {
            put(c[0], r.rowDay[i]);
            put(c[1], r.rowEndDay[i]);
            if (l.furrow()) {
                put(c[2], r.furrowRate[i]);
                put(c[3], r.furrowDepthRatio[i]);
                put(c[4], r.furrowMaxRatio[i]);
                putTime(c[5], r.furrowDuration[i]);
            } else {
                put(c[2], r.sprinklerRate[i]);
                put(c[3], r.depthRatio[i]);
                put(c[4], r.maxRatio[i]);
                put(c[5], r.nozzleEnergy[i]);
            }
        } else {
            put(c[0], r.rowDay[i]);
            put(c[1], r.sprinklerRate[i]);
            put(c[2], r.fixedDepth[i]);
            put(c[3], r.nozzleEnergy[i]);
        }
    }
}

void store(DailyIrrRecord& r, const Layout& l, const KeptRows& kept) {
    const auto& rows = kept.rows;
    if (l.furrow()) {
        r.dailyType = 2;
        r.setEventCount(static_cast<int>(rows.size()));
        // Bounded by both sizes, as the record may hold fewer events than there are rows.
        for (std::size_t i = 0; i < rows.size() && i < r.dailyEvents.size(); ++i) {
            put(rows[i][0], r.dailyEvents[i].rate);
            putTime(rows[i][1], r.dailyEvents[i].begin);
            putTime(rows[i][2], r.dailyEvents[i].end);
        }
        return;
    }
    r.dailyType = 1;
    // With no complete row the type is still set, but the stored rate, depth and energy stay.
    if (rows.empty()) return;
    put(rows[0][0], r.dailyRate);
    put(rows[0][1], r.dailyDepth);
    put(rows[0][2], r.dailyNozzleEnergy);
}

// The number of grid rows the record fills. For fixed date furrow irrRowCount counts dates, so the
// events are summed: dates with 2 and 1 events show 3 rows.
int shownRowCount(const IrrRecord& r) {
    if (r.irrSchedule == 2 && r.irrSystemType == 2) {
        const int dates = std::clamp(r.irrRowCount, 0, IrrRecord::kDateRows);
        return std::accumulate(r.dateEventCount.begin(), r.dateEventCount.begin() + dates, 0);
    }
    return r.irrRowCount;
}

int shownRowCount(const DailyIrrRecord& r) { return r.dailyType == 2 ? r.dailyEventCount : 1; }

// Counts rows up to the first whose column 1 is empty, even if its other cells are filled, and
// stops at the limit.
int filledRowCount(const CellRows& rows, int limit) {
    int n = 0;
    while (n < limit && !cellText(rows, n, 1).empty()) ++n;
    return n;
}

}  // namespace irr_sheet
