/*
 * Reads the legend table and, below each row, its map units and their components, depth first,
 * into a tree of GlebaItem values. Keys of map units and components go into the shared GlebaKeys
 * table as they are met, so an item carries just a number. Parent pointers come last, in
 * linkParents, when the building moves no more items. A failed query or missing key shows a box
 * and leaves that branch empty, while the rest is still read.
 */
#include "soiltools/profimport/GlebaTree.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Reporter.h"

namespace soiltools {

namespace {

std::string pairText(const SoilRow& row, const char* first, const char* second) {
    return row[first].value_or("") + " - " + row[second].value_or("");
}

// The rows below an item; nothing (after a box) without a key or when the query fails.
std::optional<SoilRows> childRows(SoilDatabase& database, const SoilValue& key, const char* noKey,
                                              SoilQuery query) {
    if (!key) {
        trov::showErrorBox("Failed", noKey);
        return std::nullopt;
    }
    query.key = *key;
    auto rows = database.select(query);
    if (!rows) trov::showErrorBox("failed", query.text());
    return rows;
}

void addComponents(SoilDatabase& database, GlebaKeys& keys, GlebaItem& mapUnit, const SoilValue& mukey) {
    const auto rows = childRows(database, mukey, "No component key", {"component", "mukey", "", "compname", false});
    if (!rows) return;
    for (const SoilRow& row : *rows) {
        // "84.6" gives 85, so the item reads like "Clarion-85"; a missing percentage counts as 0.
        const long percent = std::lround(std::strtod(row["comppct_r"].value_or("0").c_str(), nullptr));
        GlebaItem component{row["compname"].value_or("") + "-" + std::to_string(percent), 0, {}, nullptr};
        component.keyIndex = keys.setItemKey(row["cokey"]);
        mapUnit.children.push_back(std::move(component));
    }
}

void addMapUnits(SoilDatabase& database, GlebaKeys& keys, GlebaItem& area, const SoilValue& lkey) {
    const auto rows = childRows(database, lkey, "No legend key", {"mapunit", "lkey", "", "muname", false});
    if (!rows) return;
    for (const SoilRow& row : *rows) {
        GlebaItem mapUnit{pairText(row, "musym", "muname"), 0, {}, nullptr};
        mapUnit.keyIndex = keys.setItemKey(row["mukey"]);
        addComponents(database, keys, mapUnit, row["mukey"]);
        area.children.push_back(std::move(mapUnit));
    }
}

// The pointers aim at elements inside the children vectors. Set during building, they would dangle
// when push_back moves the items; copying the finished tree would leave the copies pointing into
// the original.
void linkParents(GlebaItem& item) {
    for (GlebaItem& child : item.children) {
        child.parent = &item;
        linkParents(child);
    }
}

}  // namespace

int GlebaKeys::setItemKey(const SoilValue& key) {
    if (!key || keys_.size() >= static_cast<std::size_t>(kCapacity)) return 0;
    keys_.push_back(*key);
    // The index returned is the new size, so the first key gets 1 and 0 stays free for "no key".
    return static_cast<int>(keys_.size());
}

std::optional<std::string> GlebaKeys::key(int index) const {
    if (index < 1 || index > static_cast<int>(keys_.size())) return std::nullopt;
    return keys_[static_cast<std::size_t>(index - 1)];
}

std::vector<GlebaItem> buildGlebaTree(SoilDatabase& database, GlebaKeys& keys) {
    std::vector<GlebaItem> roots;
    // An export whose legend table is merely empty gives an empty tree without a box.
    const auto legends = database.select({"legend", "", "", "", false});
    if (!legends) {
        trov::showErrorBox("Error", "Database is not recognized as a GLEBA database.\nMissing legend table");
        return roots;
    }
    for (const SoilRow& row : *legends) {
        GlebaItem area{pairText(row, "areasymbol", "areaname"), 0, {}, nullptr};
        addMapUnits(database, keys, area, row["lkey"]);
        roots.push_back(std::move(area));
    }
    for (GlebaItem& root : roots) linkParents(root);
    return roots;
}

}  // namespace soiltools
