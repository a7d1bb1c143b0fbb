#pragma once
// The fixed factors of the editor's conversions between metric and English units.

namespace unit_factor {

inline constexpr double kFeetPerMetre = 3.2808;
inline constexpr double kInchesPerMetre = 39.3696;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kCentimetresPerInch = 2.54;
inline constexpr double kPoundsPerKilogram = 2.2046;
inline constexpr double kSquareMetresPerSquareYard = 0.8361;
inline constexpr double kSquareYardsPerAcre = 4840.0;
// kg/m2 to lbs/acre.
inline constexpr double kPoundsPerAcrePerKgPerM2 = kPoundsPerKilogram * kSquareMetresPerSquareYard * kSquareYardsPerAcre;
// kg/MJ to lb/btu.
inline constexpr double kPoundsPerBtuPerKgPerMJ = 0.00232587;

}  // namespace unit_factor
