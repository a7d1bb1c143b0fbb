#pragma once
// The English display conversions of the watershed results, which are held in
// metric units: each returns the value unchanged when metric is asked for.

#include "engine/config/text/Units.h"

namespace watershed_units {

inline float millimetresToInches(float mm, bool metric) { return metric ? mm : static_cast<float>(mm / 25.4); }
inline float cubicMetresToFeet(float m3, bool metric) { return metric ? m3 : static_cast<float>(m3 / 0.0283); }
inline float kilogramsToTons(float kg, bool metric) {
    return metric ? kg : static_cast<float>(kg * unit_factor::kPoundsPerKilogram / tons_per_acre::kPoundsPerTon);
}
inline float tonnesToTons(float t, bool metric) { return metric ? t : static_cast<float>(t * 2204.6 / 2000.0); }
inline float kgPerSquareMetreToTonsPerAcre(float v, bool metric) {
    return metric ? v : static_cast<float>(tons_per_acre::fromKgPerM2(v));
}
// t/ha is a tenth of kg/m2.
inline float tonnesPerHectareToTonsPerAcre(float v, bool metric) {
    return metric ? v : static_cast<float>(tons_per_acre::fromTonnesPerHectare(v));
}

}  // namespace watershed_units
