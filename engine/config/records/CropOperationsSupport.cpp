/*
 * Converts numbers between the metric values that records store and the values the editor shows,
 * and turns floats into whole numbers with a range check. toShown and toStored are inverse
 * switches over the unit class, so a change to a case in one needs the matching change in the
 * other. convertTypedText chains the two, going through the stored value to get from one unit
 * system to the other.
 */
#include "engine/config/records/CropOperationsSupport.h"

#include <cmath>
#include <limits>

#include "engine/config/databases/RecordBodyReader.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/text/UnitFactors.h"
#include "platform/core/Format.h"

namespace record_support {

namespace {

using namespace unit_factor;

// Square yards per square metre, as the area-per-mass display has always used it.
constexpr double kSquareYardsPerSquareMetre = 1.196;

// English value per metric value of the classes that only scale.
double englishFactor(UnitClass unit) {
    switch (unit) {
        case UnitClass::Length: return kInchesPerMetre;
        case UnitClass::EnergyRatio: return kPoundsPerBtuPerKgPerMJ;
        // Built up in steps: square metres per kilogram become square yards per kilogram, then
        // square yards per pound, then acres per pound.
        case UnitClass::AreaPerMass: return kSquareYardsPerSquareMetre / kPoundsPerKilogram / kSquareYardsPerAcre;
        case UnitClass::MassPerArea: return kPoundsPerAcrePerKgPerM2;
        default: return 1.0;
    }
}

}  // namespace

double toShown(UnitClass unit, double stored, bool english) {
    switch (unit) {
        case UnitClass::Plain: return stored;
        case UnitClass::Percent: return stored * 100.0;
        case UnitClass::Temperature: return english ? stored * 9.0 / 5.0 + 32.0 : stored;
        // Length is scaled in both systems, since metres are stored but centimetres shown: 0.25 is
        // shown as 25.
        case UnitClass::Length: return english ? stored * kInchesPerMetre : stored * 100.0;
        default: return english ? stored * englishFactor(unit) : stored;
    }
}

double toStored(UnitClass unit, double shown, bool english) {
    switch (unit) {
        case UnitClass::Plain: return shown;
        case UnitClass::Percent: return shown / 100.0;
        case UnitClass::Temperature: return english ? (shown - 32.0) * 5.0 / 9.0 : shown;
        case UnitClass::Length: return english ? shown / kInchesPerMetre : shown / 100.0;
        default: return english ? shown / englishFactor(unit) : shown;
    }
}

bool sameInBothSystems(UnitClass unit) { return unit == UnitClass::Plain || unit == UnitClass::Percent; }

// Keeps four significant digits, so 0.123456 gives 0.1235 and 123456 gives 1.235e+05.
std::string shortNumber(double value) { return trov::strprintf("%0.4g", value); }

std::string convertTypedText(UnitClass unit, std::string_view text, bool textInEnglish, bool english) {
    // Returning the text itself keeps digits that shortNumber would round away.
    if (textInEnglish == english || sameInBothSystems(unit)) return std::string(text);
    const std::optional<float> value = scanFloat(text);
    if (!value) return std::string(text);
    return shortNumber(toShown(unit, toStored(unit, *value, textInEnglish), english));
}

std::optional<int> truncated(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double t = std::trunc(value);
    // The test is on the truncated value, so 2147483647.9 still fits. It must come before the
    // cast, which is undefined for a double beyond int.
    if (t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(t);
}

int truncatedField(RecordBodyReader& body, float value) {
    const std::optional<int> t = truncated(value);
    if (!t) body.fault("a number is out of range");
    return t.value_or(0);
}

}  // namespace record_support
