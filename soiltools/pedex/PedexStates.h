#pragma once
// The entries of the state box and the two-letter code of an entry.

#include <string>
#include <string_view>
#include <vector>

namespace pedex {

inline constexpr const char* kNoState = "( None )";

// "( None )" and one entry per state, as the box lists them (sorted).
const std::vector<std::string>& stateEntries();

// The first two characters of the entry; empty for an entry that begins with "(".
std::string stateCode(std::string_view stateText);

// Compares two texts without regard to case.
bool sameText(std::string_view a, std::string_view b);

}  // namespace pedex
