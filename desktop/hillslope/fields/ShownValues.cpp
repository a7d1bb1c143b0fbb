/*
 * Looks up stored floats by the kind, units and exact text they were shown with.
 */
#include "desktop/hillslope/fields/ShownValues.h"

void ShownValues::note(int kind, bool english, const std::string& text, float stored) {
    if (text.empty()) return;
    // If 1.01 and 1.04 both show as "1.0", that text stays ambiguous until clear().
    const auto [it, added] = entries_.try_emplace({kind, english, text}, Entry{stored, false});
    if (!added && it->second.stored != stored) it->second.ambiguous = true;
}

std::optional<float> ShownValues::storedFor(int kind, bool english, const std::string& text) const {
    const auto it = entries_.find({kind, english, text});
    if (it == entries_.end() || it->second.ambiguous) return std::nullopt;
    return it->second.stored;
}
