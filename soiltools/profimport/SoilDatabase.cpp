#include "soiltools/profimport/SoilDatabase.h"

#include <algorithm>
#include <cstdlib>

namespace soiltools {

namespace {

// Rows without a value come after those with one.
bool orderedBefore(const SoilValue& a, const SoilValue& b, bool numeric) {
    if (!a || !b) return a && !b;
    if (numeric) return std::strtod(a->c_str(), nullptr) < std::strtod(b->c_str(), nullptr);
    return *a < *b;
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
    return place && *place < cells.size() ? &cells[*place] : nullptr;
}

SoilValue SoilRow::operator[](const std::string& column) const {
    const SoilValue* value = cell(column);
    return value ? *value : SoilValue{};
}

std::string SoilQuery::text() const {
    std::string t = "select * from [" + table + "]";
    if (!filterColumn.empty()) t += " where [" + filterColumn + "] = ?";
    if (!orderColumn.empty()) t += " order by [" + orderColumn + "]";
    return t;
}

const SoilDatabase::Index& SoilDatabase::index(const std::string& table, const std::string& column,
                                               const std::vector<SoilRow>& rows) {
    const auto [it, made] = indexes_.try_emplace({table, column});
    if (made)
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (const SoilValue* value = rows[i].cell(column); value && *value) it->second[**value].push_back(i);
    return it->second;
}

std::optional<SoilRows> SoilDatabase::select(const SoilQuery& query) {
    const std::vector<SoilRow>* table = readTable(query.table);
    if (!table) return std::nullopt;
    SoilRows rows;
    if (query.filterColumn.empty()) {
        rows.assign(table->begin(), table->end());
    } else {
        const Index& byKey = index(query.table, query.filterColumn, *table);
        if (const auto it = byKey.find(query.key); it != byKey.end()) {
            rows.reserve(it->second.size());
            for (const std::size_t i : it->second) rows.emplace_back((*table)[i]);
        }
    }
    if (!query.orderColumn.empty())
        std::stable_sort(rows.begin(), rows.end(), [&](const SoilRow& a, const SoilRow& b) {
            return orderedBefore(a[query.orderColumn], b[query.orderColumn], query.numericOrder);
        });
    return rows;
}

}  // namespace soiltools
