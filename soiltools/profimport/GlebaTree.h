#pragma once
// The tree of the import dialog: survey areas, their map units and the map
// units' components, read from the export in full before the dialog shows.
// Keyed items carry an index into the key table (0: no key).

#include <optional>
#include <string>
#include <vector>

#include "soiltools/profimport/SoilDatabase.h"

namespace soiltools {

struct GlebaItem {
    std::string text;
    int keyIndex = 0;
    std::vector<GlebaItem> children;
    const GlebaItem* parent = nullptr;  // set once the tree is complete
};

class GlebaKeys {
public:
    static constexpr int kCapacity = 4999;
    // The item data for a key: its index in the table, or 0 without a key or
    // once the table is full.
    int setItemKey(const SoilValue& key);
    // The key stored under an index; nothing for 0 or an unknown index.
    std::optional<std::string> key(int index) const;

private:
    std::vector<std::string> keys_;  // index 1 is keys_[0]
};

// Reads the survey areas, map units and components; failures are shown in boxes.
std::vector<GlebaItem> buildGlebaTree(SoilDatabase& database, GlebaKeys& keys);

}  // namespace soiltools
