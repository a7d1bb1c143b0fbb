#pragma once
// Conversions of single values between English and metric units. Values are
// single precision; each conversion computes in double precision and rounds to
// single precision, except the steps marked as single-precision ones.

#include "engine/config/text/UnitFactors.h"

// Soil loss and sediment per area in tons per acre, with the factors and in the
// order of operations every result has always been computed in (double
// precision), so that the figures keep their last digit.
namespace tons_per_acre {

inline constexpr double kAcresPerHectare = 2.471;
inline constexpr double kHectaresPerAcre = 0.404694455;
inline constexpr double kSquareMetresPerHectare = 10000.0;
inline constexpr double kKilogramsPerTonne = 1000.0;
inline constexpr double kPoundsPerTon = 2000.0;

// kg/m2 to t/ac, and back.
constexpr double fromKgPerM2(double v) {
    return v * kSquareMetresPerHectare / kAcresPerHectare * unit_factor::kPoundsPerKilogram / kPoundsPerTon;
}
constexpr double toKgPerM2(double v) {
    return v / kSquareMetresPerHectare * kAcresPerHectare / unit_factor::kPoundsPerKilogram * kPoundsPerTon;
}
// t/ha, a tenth of kg/m2, to t/ac.
constexpr double fromTonnesPerHectare(double v) { return fromKgPerM2(v / 10.0); }
// t/ha to t/ac and back through the hectares of an acre (the hillslope's sediment leaving).
constexpr double fromTonnesPerHectareByAcre(double v) {
    return v * kHectaresPerAcre * kKilogramsPerTonne * unit_factor::kPoundsPerKilogram / kPoundsPerTon;
}
constexpr double toTonnesPerHectare(double v) {
    return v / kHectaresPerAcre * kPoundsPerTon / unit_factor::kPoundsPerKilogram / kKilogramsPerTonne;
}

}  // namespace tons_per_acre

// Lengths in feet and metres.
float convertFeetToMeters(float value);
float convertMetersToFeet(float value);

// Converts a value of a quantity (codes 0 to 8) from the system `fromMetric` to
// the system `toMetric` (0 English, 1 metric); equal systems or another code
// give the value unchanged.
float convertUnits(float value, int toMetric, int quantity, int fromMetric);

// Values for display: unchanged when metric, else in English units.
float kgForDisplay(float value, bool metric);        // lb
float kgToTonsForDisplay(float value, bool metric);  // short tons
float kgPerM2ForDisplay(float value, bool metric);   // t/ac
float tPerHaForDisplay(float value, bool metric);    // t/ac
float m3ForDisplay(float value, bool metric);        // ft3
float haForDisplay(float value, bool metric);        // ac
float m2ForDisplay(float value, bool metric);        // ft2
// English inputs to metric: unchanged when metric.
float lbInputToKg(float value, bool metric);
float ft2InputToM2(float value, bool metric);

float ft3ToM3(float value);
float tonsToTonnes(float value);
float tonnesToTons(float value);
