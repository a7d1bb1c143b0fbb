#pragma once
// The breakpoint climate file the stand-in writes: fifteen header lines with
// the station and its monthly means, then a day line per day of every
// simulated year with that day's breakpoints (time in hours, cumulative mm).

#include <string>

#include "StationData.h"

namespace tempra {

std::string breakpointClimateText(const StationData& station);

}  // namespace tempra
