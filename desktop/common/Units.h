#pragma once
// The desktop's unit conversions. Each screen keeps the factor it has always
// shown with, so the figures users compare between versions do not move.

#include <concepts>

#include "engine/config/text/Units.h"

namespace units {

// Lengths on the map, its editors and reports, and the slope editor.
inline constexpr double kFeetPerMetre = unit_factor::kFeetPerMetreLong;
// The five-figure factor of the side panel's slope chart and the OPSBANK conversions.
inline constexpr double kFeetPerMetreShort = unit_factor::kFeetPerMetreShort;
// Lengths typed in feet (wizards, elevations, the scale bar).
inline constexpr double kMetresPerFoot = unit_factor::kMetresPerFoot;
inline constexpr double kSquareFeetPerAcre = 43560;
inline constexpr double kSquareMetresPerHectare = 10000;
inline constexpr double kAcresPerHectare = 2.47;
// The grazing editors' pasture areas: the results' factor, in single precision.
inline constexpr float kPastureAcresPerHectare = static_cast<float>(tons_per_acre::kAcresPerHectare);
// The residue editors' amounts: lb per kg and m2 per sq.yd, in single precision.
inline constexpr float kResiduePoundsPerKilogram = static_cast<float>(unit_factor::kPoundsPerKilogram);
inline constexpr float kResidueSquareMetresPerSquareYard =
    static_cast<float>(unit_factor::kSquareMetresPerSquareYard);

// In the precision of the value, as each screen has computed it.
template <std::floating_point T>
constexpr T toFeet(T metres) {
    return metres * static_cast<T>(kFeetPerMetre);
}
template <std::floating_point T>
constexpr T toMetres(T feet) {
    return feet / static_cast<T>(kFeetPerMetre);
}
template <std::floating_point T>
constexpr T toAcres(T hectares) {
    return hectares * static_cast<T>(kAcresPerHectare);
}

}  // namespace units

// Lengths entered in feet are kept in metres (the model's own conversion).
inline float feetToMeters(float x) { return convertFeetToMeters(x); }
inline float metersToFeet(float x) { return convertMetersToFeet(x); }
