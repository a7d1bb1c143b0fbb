#pragma once
// Lengths entered in feet are kept in metres.

#include "engine/config/text/Units.h"

inline float feetToMeters(float x) { return convertFeetToMeters(x); }
inline float metersToFeet(float x) { return convertMetersToFeet(x); }
