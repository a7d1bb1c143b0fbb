#include "desktop/exchange/CountyCatalog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/core/Files.h"

namespace {

constexpr std::array<std::pair<const char*, const char*>, 53> kStates = {{
    {"Alabama", "AL"},        {"Arizona", "AZ"},        {"Arkansas", "AR"},       {"California", "CA"},
    {"Colorado", "CO"},       {"Connecticut", "CT"},    {"Delaware", "DE"},       {"Florida", "FL"},
    {"Georgia", "GA"},        {"Idaho", "ID"},          {"Illinois", "IL"},       {"Indiana", "IN"},
    {"Iowa", "IA"},           {"Kansas", "KS"},         {"Kentucky", "KY"},       {"Louisiana", "LA"},
    {"Maine", "ME"},          {"Maryland", "MD"},       {"Massachusetts", "MA"},  {"Michigan", "MI"},
    {"Minnesota", "MN"},      {"Mississippi", "MS"},    {"Missouri", "MO"},       {"Montana", "MT"},
    {"Nebraska", "NE"},       {"Nevada", "NV"},         {"New Hampshire", "NH"},  {"New Jersey", "NJ"},
    {"New Mexico", "NM"},     {"New York", "NY"},       {"North Carolina", "NC"}, {"North Dakota", "ND"},
    {"Ohio", "OH"},           {"Oklahoma", "OK"},       {"Oregon", "OR"},         {"Pennsylvania", "PA"},
    {"Rhode Island", "RI"},   {"South Carolina", "SC"}, {"South Dakota", "SD"},   {"Tennessee", "TN"},
    {"Texas", "TX"},          {"Utah", "UT"},           {"Vermont", "VT"},        {"Virginia", "VA"},
    {"Washington", "WA"},     {"West Virginia", "WV"},  {"Wisconsin", "WI"},      {"Wyoming", "WY"},
    {"District of Columbia", "DC"}, {"Alaska", "AK"},   {"Hawaii", "HI"},         {"Puerto Rico", "PR"},
    {"Pacific Islands", "PI"},
}};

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
    for (const auto& [name, code] : kStates) names.emplace_back(name);
    return names;
}

std::optional<std::string> CountyCatalog::stateCode(std::string_view stateName) {
    for (const auto& [name, code] : kStates)
        if (sameIgnoringCase(name, stateName)) return code;
    return std::nullopt;
}

std::vector<std::string> CountyCatalog::counties(std::string_view stateName) {
    const auto code = stateCode(stateName);
    if (!open_ || !code) return {};
    std::vector<std::string> names;
    for (const auto& row : db_.query("SELECT station, lat, longitude FROM climates2015counties WHERE state = ? ORDER BY station",
                                     {*code}))
        names.push_back(row.substr(0, row.find('|')));
    return names;
}
