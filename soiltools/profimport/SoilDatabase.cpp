/*
 * Answers simple queries over tables that a subclass supplies through readTable. select filters
 * with an index of row numbers, built per table and column on first use, then sorts if asked.
 * Results refer to the rows of the table instead of copying them, so they are valid only while the
 * table stays loaded. Column names are resolved to positions through SoilColumns, and a SoilColumn
 * remembers the last position it found.
 */
#include "soiltools/profimport/SoilDatabase.h"

#include <algorithm>
#include <cstdlib>

namespace soiltools {

namespace {

// A row with the value it is ordered by, its number read once for a numeric order.
struct SoilDatabaseOrderKey {
    const SoilValue* value;
    double number;
    const SoilRow* row;
};

// Rows without a value come after those with one.
bool orderedBefore(const SoilDatabaseOrderKey& a, const SoilDatabaseOrderKey& b, bool numeric) {
    // With one value missing, the one present goes first; with both missing neither does, which
    // keeps the rows equal for the sort.
    if (!*a.value || !*b.value) return *a.value && !*b.value;
    if (numeric) return a.number < b.number;
    return **a.value < **b.value;
}

}  // namespace

SoilColumns::SoilColumns(std::vector<std::string> names) : names_(std::move(names)) {
    // A name given twice is found at its first place.
    for (std::size_t i = 0; i < names_.size(); ++i) places_.try_emplace(names_[i], i);
}

std::optional<std::size_t> SoilColumns::find(const std::string& name) const {
    const auto it = places_.find(name);
    return it == places_.end() ? std::nullopt : std::optional<std::size_t>(it->second);
}

const SoilValue* SoilRow::cell(const std::string& column) const {
    if (!columns) return nullptr;
    const auto place = columns->find(column);
    // A row may hold fewer cells than there are names; such a column reads as missing.
    return place && *place < cells.size() ? &cells[*place] : nullptr;
}

SoilValue SoilRow::operator[](const std::string& column) const {
    const SoilValue* value = cell(column);
    return value ? *value : SoilValue{};
}

const std::string* SoilRow::text(const std::string& column) const {
    const SoilValue* value = cell(column);
    return value && *value ? &**value : nullptr;
}

std::optional<std::size_t> SoilColumn::placeIn(const std::shared_ptr<const SoilColumns>& columns) const {
    // A new lookup is made only when the row comes with another column set, so for rows that share
    // one the name is searched once.
    if (columns != seen_) {
        seen_ = columns;
        place_ = columns ? columns->find(name_) : std::nullopt;
    }
    return place_;
}

const std::string* SoilRow::text(const SoilColumn& column) const {
    const auto place = column.placeIn(columns);
    if (!place || *place >= cells.size()) return nullptr;
    const SoilValue& value = cells[*place];
    return value ? &*value : nullptr;
}

// Made for messages; select does not run it. The key appears as "?".
std::string SoilQuery::text() const {
    std::string t = "select * from [" + table + "]";
    if (!filterColumn.empty()) t += " where [" + filterColumn + "] = ?";
    if (!orderColumn.empty()) t += " order by [" + orderColumn + "]";
    return t;
}

const SoilDatabase::Index& SoilDatabase::index(const std::string& table, const std::string& column,
                                               const std::vector<SoilRow>& rows) {
    // An index is not checked against the rows again, so it must be dropped when the tables
    // change.
    const auto [it, isNew] = indexes_.try_emplace({table, column});
    if (!isNew) return it->second;
    Index& made = it->second;
    // Rows share their columns: the column's place is looked up once for each set of them.
    const SoilColumns* columns = nullptr;
    std::optional<std::size_t> place;
    // Each row's range, counted first, then its number placed in it.
    std::vector<Index::Range*> rangeOf(rows.size(), nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SoilRow& row = rows[i];
        if (row.columns.get() != columns) {
            columns = row.columns.get();
            place = columns ? columns->find(column) : std::nullopt;
        }
        if (!place || *place >= row.cells.size()) continue;
        if (const SoilValue& value = row.cells[*place]) {
            Index::Range& range = made.ranges[*value];
            ++range.count;
            // Later rows may still add ranges, so this pointer needs a container that leaves its
            // entries in place.
            rangeOf[i] = &range;
        }
    }
    std::size_t next = 0;
    for (auto& entry : made.ranges) {
        entry.second.first = next;
        next += entry.second.count;
        // The count starts again at 0 and serves as the fill position below. Keys A, B, A give A
        // first 0 and B first 2 when A is visited first, and the row numbers become 0, 2, 1, so a
        // key's rows keep table order.
        entry.second.count = 0;
    }
    made.rows.assign(next, 0);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (Index::Range* range = rangeOf[i]) made.rows[range->first + range->count++] = i;
    return made;
}

std::optional<SoilRows> SoilDatabase::select(const SoilQuery& query) {
    const std::vector<SoilRow>* table = readTable(query.table);
    // No table is a failure; a key without rows gives an empty result.
    if (!table) return std::nullopt;
    SoilRows rows;
    if (query.filterColumn.empty()) {
        rows.assign(table->begin(), table->end());
    } else {
        const Index& byKey = index(query.table, query.filterColumn, *table);
        if (const auto it = byKey.ranges.find(query.key); it != byKey.ranges.end()) {
            const Index::Range range = it->second;
            rows.reserve(range.count);
            for (std::size_t n = 0; n < range.count; ++n) rows.emplace_back((*table)[byKey.rows[range.first + n]]);
        }
    }
    if (query.orderColumn.empty() || rows.size() < 2) return rows;
    // Each row's value is looked up once, not at every comparison.
    static const SoilValue missing;
    std::vector<SoilDatabaseOrderKey> keyed;
    keyed.reserve(rows.size());
    for (const SoilRow& row : rows) {
        const SoilValue* value = row.cell(query.orderColumn);
        if (!value) value = &missing;
        const double number = query.numericOrder && *value ? std::strtod((*value)->c_str(), nullptr) : 0;
        keyed.push_back({value, number, &row});
    }
    // Stable, so rows with equal values stay in table order.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const SoilDatabaseOrderKey& a, const SoilDatabaseOrderKey& b) {
        return orderedBefore(a, b, query.numericOrder);
    });
    // Each keyed row points into the table, not into rows, so rows can be overwritten here; only
    // references are moved.
    for (std::size_t i = 0; i < keyed.size(); ++i) rows[i] = *keyed[i].row;
    return rows;
}

}  // namespace soiltools
