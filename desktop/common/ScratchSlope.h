#pragma once
// The slopes folder's "temporary.slp": the watershed's scratch copy of a channel
// profile, which slope lists leave out (the channel editor lists it as the channel's own).

#include <string_view>

#include "engine/config/text/TextScanner.h"

inline bool isScratchSlope(std::string_view namePart, std::string_view extension) {
    return equalsIgnoringCase(extension, ".slp") && equalsIgnoringCase(namePart, "temporary");
}
