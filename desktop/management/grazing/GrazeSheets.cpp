/*
 * Translates between grazing records and the text cells of the period grid, for the cropland and
 * the rangeland sheet. Each sheet builds its rows from the record, checks typed cells and stores
 * them back, and the last two steps build the shown rows again to tell edited cells from untouched
 * ones. The grid must therefore be checked and stored in the same units it was shown in. Columns 1
 * to 6 hold data and column 0 the row number, which is not read back.
 */
#include "desktop/management/grazing/GrazeSheets.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/config/records/GrazeDB.h"
#include "desktop/common/Units.h"
#include "engine/config/text/Units.h"
#include "platform/core/Format.h"

namespace graze_sheet {

namespace {

// Full size with blank cells, so writing a short record also overwrites rows left from a longer
// one.
CellRows emptyRows() { return CellRows(kRows, std::vector<std::string>(kColumns)); }

enum class Cell { Date, Whole, Number };
struct Column {
    int index;
    Cell kind;
};

constexpr std::array<Column, 6> kCroplandColumns{
    {{1, Cell::Date}, {2, Cell::Date}, {3, Cell::Whole}, {4, Cell::Number}, {5, Cell::Number}, {6, Cell::Number}}};

// With feeding off, columns 3 and 4 are left out: they are hidden, and the user could not correct
// a cell there. The column numbers must agree with rangelandColumns.
std::vector<Column> rangelandChecks(bool feeding) {
    std::vector<Column> columns{{1, Cell::Date}, {2, Cell::Date}};
    if (feeding) columns.insert(columns.end(), {{3, Cell::Date}, {4, Cell::Date}});
    columns.insert(columns.end(), {{5, Cell::Whole}, {6, Cell::Number}});
    return columns;
}

bool cellReads(const std::string& text, Cell kind) {
    switch (kind) {
        case Cell::Date: return dayOfDateText(text).has_value();
        case Cell::Whole: return intOfText(text).has_value();
        case Cell::Number: return floatOfText(text).has_value();
    }
    return false;
}

const char* askFor(Cell kind) {
    switch (kind) {
        case Cell::Date: return "Please enter a date as month/day.";
        case Cell::Whole: return "Please enter a whole number.";
        case Cell::Number: return "Please enter a number.";
    }
    return "";
}

// The first cell of rows 0 to n-1 that was typed over and does not read.
std::optional<std::string> refusal(const CellRows& rows, const CellRows& shown, int n, std::span<const Column> columns,
                                   const QStringList& headers) {
    for (int r = 0; r < n; ++r) {
        for (const Column& c : columns) {
            const std::string& text = cellText(rows, r, c.index);
            // An untouched cell passes even if its text does not read, so a value already in the
            // record cannot block a save. RowReader skips the same cells.
            if (text == cellText(shown, r, c.index) || cellReads(text, c.kind)) continue;
            // The row is reported counting from 1: "ten" typed for the animals of the first
            // cropland row gives "Row 1, Number of Animals: Please enter a whole number."
            return trov::strprintf("Row %d, %s: %s", r + 1, headers.value(c.index).toStdString().c_str(),
                                   askFor(c.kind));
        }
    }
    return std::nullopt;
}

// A typed row read against the row the record shows: a cell left as shown
// keeps the stored value, so saving unedited English values does not drift
// them. Typed cells have been checked to read.
class RowReader {
public:
    // Holds references to both sheets, so they must outlive the reader; the store functions keep
    // them as locals around the loop.
    RowReader(const CellRows& rows, const CellRows& shown, int row) : rows_(rows), shown_(shown), row_(row) {}
    void day(int c, int& value) const {
        if (edited(c))
            if (const auto v = dayOfDateText(text(c))) value = *v;
    }
    void whole(int c, int& value) const {
        if (edited(c))
            if (const auto v = intOfText(text(c))) value = *v;
    }
    // A number typed in the units shown.
    template <class Convert>
    void number(int c, float& value, Convert toStored) const {
        // The conversion runs on typed numbers alone; an untouched cell never goes through display
        // units and back.
        if (edited(c))
            if (const auto v = floatOfText(text(c))) value = toStored(*v);
    }

private:
    const std::string& text(int c) const { return cellText(rows_, row_, c); }
    bool edited(int c) const { return text(c) != cellText(shown_, row_, c); }
    const CellRows& rows_;
    const CellRows& shown_;
    int row_;
};

int croplandPeriodCount(const CellRows& rows) {
    constexpr std::array<int, 6> columns{1, 2, 3, 4, 5, 6};
    // Capped at kRows, so the stores never ask a record for more periods than the sheet holds.
    return std::min(completeRowCount(rows, columns), kRows);
}

std::vector<int> rangelandColumns(bool feeding) {
    // The columns a row must fill to count as a period; without feeding, blank feed dates do not
    // make it incomplete.
    return feeding ? std::vector<int>{1, 2, 3, 4, 5, 6} : std::vector<int>{1, 2, 5, 6};
}

int rangelandPeriodCount(const CellRows& rows, bool feeding) {
    return std::min(completeRowCount(rows, rangelandColumns(feeding)), kRows);
}

float same(float v) { return v; }

}  // namespace

QStringList croplandHeaders(bool metric) {
    return {"", "Begin Date", "End Date", "Number of Animals", metric ? "Field Size (m^2)" : "Field Size (ft^2)",
            metric ? "Body Weight (kg)" : "Body Weight (lb)", "Digestibility"};
}

std::string fieldSizeText(const GrazeRecord& record, int period, bool metric) {
    // Shown without decimals, so the text can differ from the stored area: 1234.6 in the shown
    // units appears as 1235. Leaving that cell alone keeps the 1234.6.
    return trov::strprintf("%.0f", static_cast<double>(m2ForDisplay(record.period(period).fieldArea, metric)));
}

std::string bodyWeightText(const GrazeRecord& record, int period, bool metric) {
    return g4Text(kgForDisplay(record.period(period).bodyWeight, metric));
}

CellRows croplandRows(const GrazeRecord& record, bool metric) {
    CellRows rows = emptyRows();
    // Relies on the record having at most kRows periods, as the sheet has that many rows.
    for (int p = 0; p < record.getPeriodCount(); ++p) {
        const GrazeRecord::Period& d = record.period(p);
        rows[static_cast<std::size_t>(p)] = {std::to_string(p + 1),   dateText(d.startDay),
                                             dateText(d.endDay),       std::to_string(d.animals),
                                             fieldSizeText(record, p, metric), bodyWeightText(record, p, metric),
                                             g4Text(d.digestibility)};
    }
    return rows;
}

std::optional<std::string> croplandRefusal(const GrazeRecord& record, const CellRows& rows, bool metric) {
    return refusal(rows, croplandRows(record, metric), croplandPeriodCount(rows), kCroplandColumns,
                   croplandHeaders(metric));
}

void storeCroplandRows(GrazeRecord& record, const CellRows& rows, bool metric) {
    const int n = croplandPeriodCount(rows);
    // Must be taken before the period count or any period changes. If the record has 2 periods and
    // 3 rows are complete, row 3 is blank here, so all its typed cells count as edited and are
    // stored.
    const CellRows shown = croplandRows(record, metric);
    record.setLanduse(1);
    // Set before the loop, so that every period written below lies within the record's count.
    record.setPeriodCount(n);
    for (int r = 0; r < n; ++r) {
        GrazeRecord::Period& d = record.period(r);
        const RowReader in(rows, shown, r);
        in.day(1, d.startDay);
        in.day(2, d.endDay);
        in.whole(3, d.animals);
        in.number(4, d.fieldArea, [metric](float v) { return ft2InputToM2(v, metric); });
        in.number(5, d.bodyWeight, [metric](float v) { return lbInputToKg(v, metric); });
        in.number(6, d.digestibility, same);
    }
}

QStringList rangelandHeaders(bool metric) {
    return {"Num",           "Start Date",        "End Date", "Feed Start Date", "Feed End Date",
            "Number of Animals", metric ? "Body Weight (kg)" : "Body Weight (lb)"};
}

CellRows rangelandRows(const GrazeRecord& record, bool metric) {
    CellRows rows = emptyRows();
    for (int p = 0; p < record.getPeriodCount(); ++p) {
        const GrazeRecord::Period& d = record.period(p);
        rows[static_cast<std::size_t>(p)] = {std::to_string(p + 1),  dateText(d.startDay),  dateText(d.endDay),
                                             dateText(d.feedStartDay), dateText(d.feedEndDay), std::to_string(d.animals),
                                             bodyWeightText(record, p, metric)};
    }
    return rows;
}

std::optional<int> incompleteRangelandRow(const CellRows& rows, bool feeding) {
    const auto columns = rangelandColumns(feeding);
    for (int r = 0; r < static_cast<int>(rows.size()) && r < kRows; ++r) {
        int filled = 0;
        for (int c : columns) filled += cellText(rows, r, c).empty() ? 0 : 1;
        // The first wholly blank row ends the list, and the rows above it were complete.
        if (filled == 0) return std::nullopt;
        // With feeding off four cells are needed, so a row with just its two dates has 2 of 4 and
        // is returned, counting from 1.
        if (filled < static_cast<int>(columns.size())) return r + 1;
    }
    return std::nullopt;
}

std::optional<std::string> rangelandRefusal(const GrazeRecord& record, const CellRows& rows, bool metric,
                                            bool feeding) {
    return refusal(rows, rangelandRows(record, metric), rangelandPeriodCount(rows, feeding), rangelandChecks(feeding),
                   rangelandHeaders(metric));
}

void storeRangelandRows(GrazeRecord& record, const CellRows& rows, bool metric, bool feeding) {
    const int n = rangelandPeriodCount(rows, feeding);
    // Taken before setPeriodCount, for the same reason as in storeCroplandRows.
    const CellRows shown = rangelandRows(record, metric);
    record.setLanduse(2);
    record.setPeriodCount(n);
    for (int r = 0; r < n; ++r) {
        GrazeRecord::Period& d = record.period(r);
        const RowReader in(rows, shown, r);
        in.day(1, d.startDay);
        in.day(2, d.endDay);
        if (feeding) {
            in.day(3, d.feedStartDay);
            in.day(4, d.feedEndDay);
        } else {
            // Without feeding the feed dates follow the grazing dates just stored, and whatever
            // the hidden columns hold is ignored.
            d.feedStartDay = d.startDay;
            d.feedEndDay = d.endDay;
        }
        in.whole(5, d.animals);
        in.number(6, d.bodyWeight, [metric](float v) { return lbInputToKg(v, metric); });
    }
}

// Areas are stored in square metres: 25000 shows as 2.5 hectares, or as 2.5 times the acre factor
// in English units.
float pastureForDisplay(float squareMetres, bool metric) {
    return metric ? squareMetres / 10000 : squareMetres / 10000 * units::kPastureAcresPerHectare;
}

// Exact reverse of pastureForDisplay; both must use the same acre factor, or a typed area would
// come back as a different number.
float pastureInputToM2(float shown, bool metric) { return metric ? shown * 10000 : shown / units::kPastureAcresPerHectare * 10000; }

}  // namespace graze_sheet
