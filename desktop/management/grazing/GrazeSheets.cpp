#include "desktop/management/grazing/GrazeSheets.h"

#include <array>

#include "engine/config/records/GrazeDB.h"
#include "engine/config/text/Units.h"
#include "platform/core/Format.h"

namespace graze_sheet {

namespace {

CellRows emptyRows() { return CellRows(kRows, std::vector<std::string>(kColumns)); }

// A typed row read against the row the record shows: a cell left as shown
// keeps the stored value, so saving unedited English values does not drift them.
class RowReader {
public:
    RowReader(const CellRows& rows, const CellRows& shown, int row) : rows_(rows), shown_(shown), row_(row) {}
    void day(int c, int& value) const {
        if (edited(c))
            if (const auto v = dayOfDateText(text(c))) value = *v;
    }
    void whole(int c, int& value) const {
        if (edited(c))
            if (const auto v = intOfText(text(c))) value = *v;
    }
    // A number typed in the units shown; one that does not read leaves the value.
    template <class Convert>
    void number(int c, float& value, Convert toStored) const {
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

float same(float v) { return v; }

}  // namespace

QStringList croplandHeaders(bool metric) {
    return {"", "Begin Date", "End Date", "Number of Animals", metric ? "Field Size (m^2)" : "Field Size (ft^2)",
            metric ? "Body Weight (kg)" : "Body Weight (lb)", "Digestibility"};
}

std::string fieldSizeText(const GrazeRecord& record, int period, bool metric) {
    return trov::strprintf("%.0f", static_cast<double>(m2ForDisplay(record.period(period).fieldArea, metric)));
}

std::string bodyWeightText(const GrazeRecord& record, int period, bool metric) {
    return g4Text(kgForDisplay(record.period(period).bodyWeight, metric));
}

CellRows croplandRows(const GrazeRecord& record, bool metric) {
    CellRows rows = emptyRows();
    for (int p = 0; p < record.getPeriodCount(); ++p) {
        const GrazeRecord::Period& d = record.period(p);
        rows[static_cast<std::size_t>(p)] = {std::to_string(p + 1),   dateText(d.startDay),
                                             dateText(d.endDay),       std::to_string(d.animals),
                                             fieldSizeText(record, p, metric), bodyWeightText(record, p, metric),
                                             g4Text(d.digestibility)};
    }
    return rows;
}

void storeCroplandRows(GrazeRecord& record, const CellRows& rows, bool metric) {
    constexpr std::array<int, 6> columns{1, 2, 3, 4, 5, 6};
    const int n = std::min(completeRowCount(rows, columns), kRows);
    const CellRows shown = croplandRows(record, metric);
    record.setLanduse(1);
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

namespace {
std::vector<int> rangelandColumns(bool feeding) {
    return feeding ? std::vector<int>{1, 2, 3, 4, 5, 6} : std::vector<int>{1, 2, 5, 6};
}
}  // namespace

std::optional<int> incompleteRangelandRow(const CellRows& rows, bool feeding) {
    const auto columns = rangelandColumns(feeding);
    for (int r = 0; r < static_cast<int>(rows.size()) && r < kRows; ++r) {
        int filled = 0;
        for (int c : columns) filled += cellText(rows, r, c).empty() ? 0 : 1;
        if (filled == 0) return std::nullopt;
        if (filled < static_cast<int>(columns.size())) return r + 1;
    }
    return std::nullopt;
}

void storeRangelandRows(GrazeRecord& record, const CellRows& rows, bool metric, bool feeding) {
    const int n = std::min(completeRowCount(rows, rangelandColumns(feeding)), kRows);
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
            d.feedStartDay = d.startDay;
            d.feedEndDay = d.endDay;
        }
        in.whole(5, d.animals);
        in.number(6, d.bodyWeight, [metric](float v) { return lbInputToKg(v, metric); });
    }
}

float pastureForDisplay(float squareMetres, bool metric) {
    return metric ? squareMetres / 10000 : squareMetres / 10000 * 2.471f;
}

float pastureInputToM2(float shown, bool metric) { return metric ? shown * 10000 : shown / 2.471f * 10000; }

}  // namespace graze_sheet
