// The impoundment record's editor texts, parameter by parameter of a structure
// group: values in metric or English units, the integer settings, the size,
// and the rows of the stage-discharge and stage-area-length tables.

#include <algorithm>

#include "engine/config/records/ImpoundDB.h"
#include "engine/config/records/ImpoundLayout.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/text/UnitFactors.h"
#include "platform/core/Format.h"

using namespace impound_layout;

namespace {

constexpr double kMetresPerFoot = unit_factor::kMetresPerFoot;

// English value = metric value / factor; English text back = text * factor.
double englishDivisor(char unit) {
    switch (unit) {
        case 'L':
            return kMetresPerFoot;
        case 'A':
            return kMetresPerFoot * kMetresPerFoot;
        case 'V':
            return kMetresPerFoot * kMetresPerFoot * kMetresPerFoot;
        // A value without a unit kind has divisor 1, so its text is the same in both systems.
        default:
            return 1;
    }
}

std::string valueText(float value, char unit, bool english) {
    // The division is done in double and only the text is rounded. With 0.3048 m to the foot, a
    // length of 3.048 shows as 10.0000 in English units and 3.0480 in metric.
    const double shown = english ? value / englishDivisor(unit) : value;
    return trov::strprintf("%.4f", shown);
}

std::optional<float> typedValue(std::string_view text, char unit, bool english) {
    // Text that does not scan as a number gives no value, which lets the callers keep what the
    // field held.
    const std::optional<double> typed = scanDouble(text);
    if (!typed) return std::nullopt;
    return static_cast<float>(english ? *typed * englishDivisor(unit) : *typed);
}

}  // namespace

namespace {

// Row 0 of a table is its leading value (none for the discharge), row r its point r.
template <class R>
FloatPtr<R> tableCell(R& r, Table table, int row) {
    // Row 0 never touches the arrays, so it can be reached even when the table has no points.
    if (row == 0) {
        switch (table) {
            case Table::DischargeStage:
                return &r.emergencyValue[3];
            case Table::DischargeFlow:
                return nullptr;
            case Table::SalStage:
                return &r.salLeadStage;
            case Table::SalArea:
                return &r.salLeadArea;
            case Table::SalLength:
                return &r.salLeadLength;
        }
    }
    auto& column = table == Table::DischargeStage  ? r.dischargeStage
                   : table == Table::DischargeFlow ? r.dischargeFlow
                   : table == Table::SalStage      ? r.salStage
                   : table == Table::SalArea       ? r.salArea
                                                   : r.salLength;
    // The bound is the array's own size. With three points, rows 1 to 3 reach entries 0 to 2,
    // while row 4 or a negative row gives null.
    if (row < 1 || static_cast<size_t>(row) > column.size()) return nullptr;
    return &column[static_cast<size_t>(row - 1)];
}

// The points of the table a column belongs to, without the leading row; callers that count editor
// rows add 1 for it.
template <class R>
int tablePoints(R& r, Table table) {
    return table == Table::DischargeStage || table == Table::DischargeFlow ? r.dischargePointCount : r.salPointCount;
}

// A new point count makes the table's arrays anew; the editor writes every row after.
void resizeTable(ImpoundRecord& r, Table table, int points) {
    // A negative count from the editor is taken as an empty table.
    points = std::max(0, points);
    const size_t n = static_cast<size_t>(points);
    if (table == Table::DischargeStage || table == Table::DischargeFlow) {
        // An unchanged count must leave the arrays alone: the editor sends the count with each
        // row, and clearing here would wipe the rows entered just before.
        if (points == r.dischargePointCount) return;
        r.dischargePointCount = points;
        // Both columns are remade whichever one was being set, so they keep the same length as the
        // count. Setting the other column with that count then returns early above.
        r.dischargeStage.assign(n, 0.0f);
        r.dischargeFlow.assign(n, 0.0f);
        return;
    }
    if (points == r.salPointCount) return;
    r.salPointCount = points;
    r.salStage.assign(n, 0.0f);
    r.salArea.assign(n, 0.0f);
    r.salLength.assign(n, 0.0f);
}

}  // namespace

std::string ImpoundRecord::getParameterText(int group, int index, bool english, int row) const {
    const std::vector<Param<const ImpoundRecord>> params = groupParameters(*this, group);
    // An unknown group has an empty parameter list, so this test covers a wrong group as well as a
    // wrong index.
    if (index < 0 || static_cast<size_t>(index) >= params.size()) return {};
    const Param<const ImpoundRecord>& p = params[static_cast<size_t>(index)];
    switch (p.kind) {
        case ParamKind::Value:
            return valueText(*p.value, p.unit, english);
        case ParamKind::Integer:
            return trov::strprintf("%d", *p.integer);
        case ParamKind::Size:
            // Any stored size other than 1 reads as large.
            return *p.integer == 1 ? "small" : "large";
        case ParamKind::Table: {
            // The discharge column has no leading value, so its row 0 comes back as empty text.
            const float* cell = tableCell(*this, p.table, row);
            return cell ? valueText(*cell, p.unit, english) : std::string();
        }
    }
    return {};
}

void ImpoundRecord::setParameterText(int group, int index, std::string_view text, bool english, int row,
                                     int pointCount) {
    const std::vector<Param<ImpoundRecord>> params = groupParameters(*this, group);
    if (index < 0 || static_cast<size_t>(index) >= params.size()) return;
    // The parameter is const but its pointers are not: the assignments below go straight into the
    // record's fields.
    const Param<ImpoundRecord>& p = params[static_cast<size_t>(index)];
    switch (p.kind) {
        case ParamKind::Value:
            if (std::optional<float> v = typedValue(text, p.unit, english)) *p.value = *v;
            break;
        case ParamKind::Integer:
            if (std::optional<int> v = scanInt(text)) *p.integer = *v;
            break;
        case ParamKind::Size:
            *p.integer = text == "small" ? 1 : 2;
            break;
        case ParamKind::Table:
            // The resize has to come before the cell lookup, since it may move the arrays and
            // decides which rows exist. It takes effect even if the text then fails to scan.
            resizeTable(*this, p.table, pointCount);
            if (float* cell = tableCell(*this, p.table, row))
                if (std::optional<float> v = typedValue(text, p.unit, english)) *cell = *v;
            break;
    }
}

// Turns a flat editor index into group, parameter and row by taking off the rows of each parameter
// passed. Groups 0 to 5 have 12, 13, 14, 10, 5 and 10 parameters, so index 64 is the leading row
// of the discharge stage table. With two points that table covers 64 to 66, and the flow column
// starts at 67.
std::optional<ImpoundRecord::Place> ImpoundRecord::editorPlace(int index) const {
    if (index < 0) return std::nullopt;
    for (int group = 0; group < kStructureGroupCount; ++group) {
        const std::vector<Param<const ImpoundRecord>> params = groupParameters(*this, group);
        for (size_t i = 0; i < params.size(); ++i) {
            // A table takes one row more than its points, for the leading value; the discharge
            // column keeps that row too, although it has no cell behind it.
            const int rows = params[i].kind == ParamKind::Table ? 1 + tablePoints(*this, params[i].table) : 1;
            if (index < rows) return Place{group, static_cast<int>(i), index};
            index -= rows;
        }
    }
    return std::nullopt;
}

// Must count rows exactly as editorPlace does, so that each index below the count finds a place.
// The total changes with the point counts, and so do the indexes after a table.
int ImpoundRecord::editorParameterCount() const {
    int count = 0;
    for (int group = 0; group < kStructureGroupCount; ++group)
        for (const Param<const ImpoundRecord>& p : groupParameters(*this, group))
            count += p.kind == ParamKind::Table ? 1 + tablePoints(*this, p.table) : 1;
    return count;
}

std::string ImpoundRecord::getParameterText(int index, bool english) const {
    const std::optional<Place> at = editorPlace(index);
    return at ? getParameterText(at->group, at->index, english, at->row) : std::string();
}

void ImpoundRecord::setParameterText(int index, std::string_view text, bool english) {
    const std::optional<Place> at = editorPlace(index);
    if (!at) return;
    const std::vector<Param<ImpoundRecord>> params = groupParameters(*this, at->group);
    const Param<ImpoundRecord>& p = params[static_cast<size_t>(at->index)];
    // Passing the table's present count makes the resize do nothing, so the flat view can edit
    // points but not add or remove them. Other kinds ignore the 0.
    const int points = p.kind == ParamKind::Table ? tablePoints(*this, p.table) : 0;
    setParameterText(at->group, at->index, text, english, at->row, points);
}
