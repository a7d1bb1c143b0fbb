/*
 * Turns a state name into its two-letter code and uses that code to find the state's counties.
 * Names and codes come from a fixed table, while the county query also needs the database that the
 * constructor opens once and keeps. A failed opening is remembered, so later county calls simply
 * return nothing.
 */
#include "desktop/exchange/CountyCatalog.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/inputs/UsStates.h"
#include "platform/core/Files.h"

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

CountyCatalog::CountyCatalog(const std::string& dataRoot)
    : db_(trov::joinPath(dataRoot, "data/trov-counties-sqlite.db")) {
    open_ = db_.open();
}

std::vector<std::string> CountyCatalog::stateNames() {
    std::vector<std::string> names;
    for (const auto& [name, code] : us_states::kStates) names.emplace_back(name);
    return names;
}

std::optional<std::string> CountyCatalog::stateCode(std::string_view stateName) {
    for (const auto& [name, code] : us_states::kStates)
        if (sameIgnoringCase(name, stateName)) return std::string(code);
    return std::nullopt;
}

std::vector<std::string> CountyCatalog::counties(std::string_view stateName) {
    const auto code = stateCode(stateName);
    // An unknown state and a database that did not open look the same to the caller: an empty
    // list.
    if (!open_ || !code) return {};
    std::vector<std::string> names;
    // The columns of a row arrive joined by "|", so a row such as "Adams|40.1|-91.2" is cut to
    // "Adams".
    for (const auto& row : db_.query("SELECT station, lat, longitude FROM climates2015counties WHERE state = ? ORDER BY station",
                                     {*code}))
        names.push_back(row.substr(0, row.find('|')));
    return names;
}
