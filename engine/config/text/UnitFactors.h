#pragma once
// The fixed factors of the conversions between metric and English units, the one
// home of each. Feet per metre comes in the forms the stored files, reports and
// screens were made with; each use keeps its own, so no figure a user compares moves.

namespace unit_factor {

inline constexpr double kMetresPerFoot = 0.3048;
// The editors' and records' conversions.
inline constexpr double kFeetPerMetre = 3.2808;
// The map, its editors and reports, and the slope editor.
inline constexpr double kFeetPerMetreLong = 3.2808399;
// The runner's results, the side panel's slope chart and the OPSBANK conversions.
inline constexpr double kFeetPerMetreShort = 3.28084;
// The runner's event loss areas.
inline constexpr double kFeetPerMetreRounded = 3.281;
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
