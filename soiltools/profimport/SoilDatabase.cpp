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

SoilValue SoilRow::operator[](const std::string& column) const {
    const auto it = values.find(column);
    return it == values.end() ? SoilValue{} : it->second;
}

std::string SoilQuery::text() const {
    std::string t = "select * from [" + table + "]";
    if (!filterColumn.empty()) t += " where [" + filterColumn + "] = ?";
    if (!orderColumn.empty()) t += " order by [" + orderColumn + "]";
    return t;
}

std::optional<std::vector<SoilRow>> SoilDatabase::select(const SoilQuery& query) {
    auto rows = readTable(query.table);
    if (!rows) return std::nullopt;
    if (!query.filterColumn.empty())
        std::erase_if(*rows, [&](const SoilRow& row) { return row[query.filterColumn] != query.key; });
    if (!query.orderColumn.empty())
        std::stable_sort(rows->begin(), rows->end(), [&](const SoilRow& a, const SoilRow& b) {
            return orderedBefore(a[query.orderColumn], b[query.orderColumn], query.numericOrder);
        });
    return rows;
}

}  // namespace soiltools
