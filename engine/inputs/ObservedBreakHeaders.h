#pragma once
// Header lines of the observed breakpoint files: keywords set the columns,
// units, include flags and delimiters by themselves.

#include <string>
#include <string_view>

#include "engine/inputs/ObservedBreakSettings.h"

namespace observed_break {

// The control states a header changes besides the settings.
struct HeaderControls {
    bool endColumnEnabled = true;
    bool stormControlsEnabled = true;
};

// The first line (upper-cased) names the header kind.
bool isDailyHeader(std::string_view upperLine);   // "TMAX" and "TMIN"
bool isValueHeader(std::string_view upperLine);   // "YEAR", "MO", "DA" and "VALUE"
bool isIntervalHeader(std::string_view upperLine);  // "DATE", "START" and "END"
std::string upperCased(std::string_view text);

void readDailyHeader(std::string_view line, ObservedBreakSettings& s);
void readValueHeader(std::string_view line, ObservedBreakSettings& s, HeaderControls& controls);
void readIntervalHeader(std::string_view line, ObservedBreakSettings& s, HeaderControls& controls);

}  // namespace observed_break
