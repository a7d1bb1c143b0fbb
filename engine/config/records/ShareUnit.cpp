#include "engine/config/records/ShareUnit.h"

#include <cmath>

namespace share_unit {

float fractionOf(float percent) { return percent / 100.0f; }

// Rounded to a ten-thousandth of a percent, so that a percentage taken to a
// fraction and back is the one entered (30 % gives 30, not 30.000002).
float percentOf(float fraction) { return static_cast<float>(std::round(static_cast<double>(fraction) * 1e6) / 1e4); }

}  // namespace share_unit
