/*
 * Converts single values between English and metric units, without state of its own. convertUnits
 * compares the two system flags and passes the quantity code to one of two switches, one per
 * direction, while the display and input helpers return metric values untouched and scale the rest
 * by a fixed factor. Soil loss goes through one shared chain of single-precision steps, so the
 * code-driven path and the display path give the same digits.
 */
#include "engine/config/text/Units.h"

namespace {

float toFloat(double value) { return static_cast<float>(value); }

// kg/m2 to t/ac; the scaling to per-hectare is done in single precision, each
// step rounded to single precision.
float kgPerM2ToTonsPerAcre(float value) {
    // This product is rounded to float before the division, unlike tons_per_acre::fromKgPerM2,
    // which stays in double throughout; swapping one for the other can move the last digit. Traced
    // for 1 kg/m2: 10000 kg/ha, about 4046.94 kg/ac, about 4.461 t/ac.
    const float perHectare = value * static_cast<float>(tons_per_acre::kSquareMetresPerHectare);
    const float perAcre = toFloat(static_cast<double>(perHectare) / tons_per_acre::kAcresPerHectare);
    return toFloat(static_cast<double>(perAcre) * unit_factor::kPoundsPerKilogram / tons_per_acre::kPoundsPerTon);
}

// 10 t/ha is 1 kg/m2, so it comes out as about 4.461 t/ac.
float tPerHaToTonsPerAcre(float value) { return kgPerM2ToTonsPerAcre(value / 10.0f); }

// x times `factor` in single precision, then divided by 25.4.
float scaledToInches(float value, float factor) { return toFloat(static_cast<double>(value * factor) / 25.4); }

float towardsMetric(float value, int quantity) {
    const double x = value;
    switch (quantity) {
        case 0: return convertFeetToMeters(value);
        // 11.023 is 10000 * 2.2046 / 2000, which makes this the inverse of kgPerM2ToTonsPerAcre
        // apart from rounding.
        case 1: return toFloat(x * tons_per_acre::kAcresPerHectare / 11.023);
        case 2: return toFloat(x * 4.942 / unit_factor::kPoundsPerKilogram);
        case 3: return toFloat(x * 25.4);
        case 4: return toFloat(x * 25.4 / 1000.0);
        // The length factor enters to the fourth power, one multiplication at a time; case 5 of
        // towardsEnglish undoes it with four divisions.
        case 5: return toFloat(x / unit_factor::kPoundsPerKilogram * 39.37 * 39.37 * 39.37 * 39.37);
        case 6: return toFloat(x * 47.88028);
        case 7: return toFloat(x * 25.4 / 100.0);
        default: return value;
    }
}

float towardsEnglish(float value, int quantity) {
    const double x = value;
    switch (quantity) {
        case 0: return convertMetersToFeet(value);
        case 1: return kgPerM2ToTonsPerAcre(value);
        case 2: return tPerHaToTonsPerAcre(value);
        case 3: return toFloat(x / 25.4);
        case 4: return scaledToInches(value, 1000.0f);
        case 5: return toFloat(x * unit_factor::kPoundsPerKilogram / 39.37 / 39.37 / 39.37 / 39.37);
        case 6: return toFloat(x / 47.88028);
        case 7: return scaledToInches(value, 100.0f);
        case 8: return toFloat(x * 2204.6 / 2000.0);
        default: return value;
    }
}

float times(float value, double factor) { return toFloat(static_cast<double>(value) * factor); }

}  // namespace

float convertFeetToMeters(float value) { return times(value, unit_factor::kMetresPerFoot); }
float convertMetersToFeet(float value) { return toFloat(static_cast<double>(value) / unit_factor::kMetresPerFoot); }

float convertUnits(float value, int toMetric, int quantity, int fromMetric) {
    // The flags are compared as plain ints, so both must be 0 or 1: 1 and 2 would count as
    // different systems and the value would be scaled.
    if (toMetric == fromMetric) return value;
    return toMetric != 0 ? towardsMetric(value, quantity) : towardsEnglish(value, quantity);
}

float kgForDisplay(float value, bool metric) { return metric ? value : times(value, unit_factor::kPoundsPerKilogram); }
float kgToTonsForDisplay(float value, bool metric) {
    return metric ? value
                  : toFloat(static_cast<double>(value) * unit_factor::kPoundsPerKilogram / tons_per_acre::kPoundsPerTon);
}
float kgPerM2ForDisplay(float value, bool metric) { return metric ? value : kgPerM2ToTonsPerAcre(value); }
float tPerHaForDisplay(float value, bool metric) { return metric ? value : tPerHaToTonsPerAcre(value); }
float m3ForDisplay(float value, bool metric) { return metric ? value : toFloat(static_cast<double>(value) / 0.0283); }
float haForDisplay(float value, bool metric) { return metric ? value : times(value, 2.47); }
float m2ForDisplay(float value, bool metric) { return metric ? value : times(value, 10.764); }
// The factor is rounded separately from the one in kgForDisplay, so a round trip is close but not
// exact: 100 lb is stored as 45.36 kg and shown as about 100.0007 lb.
float lbInputToKg(float value, bool metric) { return metric ? value : times(value, 0.4536); }
float ft2InputToM2(float value, bool metric) { return metric ? value : times(value, 0.0929); }

float ft3ToM3(float value) { return times(value, 0.0283); }
float tonsToTonnes(float value) { return times(value, 0.9072); }
float tonnesToTons(float value) { return times(value, 1.1022928); }
