#pragma once
// "temporary.slp": the name of the watershed's scratch copy of a channel profile. It
// lives in the process's scratch folder; one left in a slopes folder by an older
// version is left out of slope lists. The channel editor's list has an entry of that
// name of its own, for the channel's own profile.

#include <string_view>

#include "engine/config/text/TextScanner.h"

inline constexpr const char* kScratchSlopeName = "temporary";

inline bool isScratchSlope(std::string_view namePart, std::string_view extension) {
    return equalsIgnoringCase(extension, ".slp") && equalsIgnoringCase(namePart, kScratchSlopeName);
}
