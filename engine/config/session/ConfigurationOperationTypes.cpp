/*
 * Keeps two tables of operation types, one for cropland and one for rangeland, built from fixed
 * name lists. initOperationTypes fills both and has to run first: on empty tables every lookup
 * fails, and renames and hides are dropped silently. The other methods walk a table or find an
 * entry by its default name, ignoring letter case, and give out its shown() text or change its
 * displayName or visible flag. Filling the tables again discards earlier renames and hides.
 */
#include <algorithm>
#include <span>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/ConfigurationText.h"
#include "engine/config/text/TextScanner.h"

// The operation types of the management editor. Files and the model keep the
// default names; renaming and hiding only change what the user sees.

namespace {

// Order matters: forms without allCroplandTypes get only the first 20 entries, up to "Irrigate",
// so a type added before that point needs kRunnerCroplandTypes raised with it.
constexpr const char* kCroplandTypes[] = {
    "Tillage", "Plant - Annual", "Plant - Perennial", "Harvest - Annual", "Cut - Perennial", "Kill - Perennial",
    "Residue Addition", "Residue Removal", "Start Contouring", "Stop Contouring", "Start Irrigation Schedule",
    "Stop Irrigation", "Start Grazing Schedule", "Stop Grazing", "Herbicide Application", "Burning", "Silage",
    "Shredding/Cutting", "Initial Conditions", "Irrigate", "NO-OP", "+Cut Leave - Perennial", "+Cut - Annual",
    "+Cut Leave - Annual", "+Graze Perennial", "+Residue Stand+Flat Removal", "+Graze by Amount"};
constexpr const char* kCroplandHidden[] = {"Stop Irrigation", "Initial Conditions", "NO-OP", "+Graze by Amount"};
constexpr const char* kRangelandTypes[] = {"Plant Community", "Start Grazing Schedule", "Stop Grazing",
                                           "Herbicide Application", "Burning", "Initial Conditions"};
constexpr const char* kRangelandHidden[] = {"Initial Conditions"};
// The runner's table ends with "Irrigate".
constexpr std::size_t kRunnerCroplandTypes = 20;

}  // namespace

void Configuration::initOperationTypes() {
    auto fill = [](OperationTable& table, std::span<const char* const> names, const auto& hidden) {
        table.clear();
        for (const char* name : names) {
            OperationType t;
            t.defaultName = name;
            // This comparison is exact, letter case included, so a hidden name must be spelled as
            // in the type list or the type stays visible.
            t.visible = std::none_of(std::begin(hidden), std::end(hidden),
                                     [&](const char* h) { return t.defaultName == h; });
            table.push_back(std::move(t));
        }
    };
    const std::span<const char* const> cropland(kCroplandTypes);
    fill(cropland_, forms_.allCroplandTypes ? cropland : cropland.first(kRunnerCroplandTypes), kCroplandHidden);
    fill(rangeland_, kRangelandTypes, kRangelandHidden);
}

// Serves const and non-const tables alike, as the decltype gives a pointer to const for a const
// table. The pointer holds only until the table is filled again.
template <typename Table>
auto Configuration::findOperationType(Table& table, std::string_view name) -> decltype(&table[0]) {
    for (auto& t : table)
        if (equalsIgnoringCase(t.defaultName, name)) return &t;
    return nullptr;
}

// Names in both lists, such as "Burning", resolve to the cropland entry; hiding "Burning" leaves
// the rangeland one as it was.
Configuration::OperationType* Configuration::findCroplandThenRangeland(std::string_view name) {
    OperationType* t = findOperationType(cropland_, name);
    return t ? t : findOperationType(rangeland_, name);
}

void Configuration::getOperationTypeNames(std::vector<std::string>& cropland,
                                          std::vector<std::string>& rangeland) const {
    cropland.clear();
    rangeland.clear();
    for (const auto& t : cropland_) cropland.push_back(t.shown());
    for (const auto& t : rangeland_) rangeland.push_back(t.shown());
}

// The value 1 picks cropland, anything else rangeland; each name, the last included, ends with a
// line break.
std::string Configuration::listVisibleOperationTypes(int cropland) const {
    std::string list;
    for (const auto& t : cropland == 1 ? cropland_ : rangeland_)
        if (t.visible) list += t.shown() + "\n";
    return list;
}

std::string Configuration::croplandOperationDisplayName(std::string_view defaultName) const {
    const OperationType* t = findOperationType(cropland_, defaultName);
    return t ? t->shown() : std::string();
}

std::string Configuration::rangelandOperationDisplayName(std::string_view defaultName) const {
    const OperationType* t = findOperationType(rangeland_, defaultName);
    return t ? t->shown() : std::string();
}

// defaultName stays, so later lookups still need the default name, not the new one.
void Configuration::renameOperationType(std::string_view oldName, std::string_view newName) {
    if (OperationType* t = findCroplandThenRangeland(oldName)) t->displayName = std::string(newName);
}

void Configuration::hideOperationType(std::string_view name) {
    if (OperationType* t = findCroplandThenRangeland(name)) t->visible = false;
}
