/*
 * Keeps a separate set of rows for each route, so the same id can mean different things by route.
 * Running a command and asking for its state share one lookup.
 */
#include "desktop/watershed/state/WatershedCommandTable.h"

#include <utility>

void WatershedCommandTable::add(Route route, int id, Row row) {
    // Adding an id again replaces its row.
    rows_.at(static_cast<size_t>(route))[id] = std::move(row);
}

const WatershedCommandTable::Row* WatershedCommandTable::find(Route route, int id) const {
    const auto& rows = rows_.at(static_cast<size_t>(route));
    const auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

bool WatershedCommandTable::run(Route route, int id, const Target& target) const {
    const Row* row = find(route, id);
    if (!row) return false;
    // A row without an action still counts as found, so the result is true.
    if (row->run) row->run(target);
    return true;
}

std::optional<bool> WatershedCommandTable::checked(Route route, int id) const {
    const Row* row = find(route, id);
    if (!row || !row->checked) return std::nullopt;
    return row->checked();
}

std::optional<bool> WatershedCommandTable::enabled(Route route, int id) const {
    const Row* row = find(route, id);
    if (!row) return std::nullopt;
    return row->enabled ? row->enabled() : true;
}
