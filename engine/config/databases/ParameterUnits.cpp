/*
 * Scaled and temperature values pass through one pair of inverse helpers, for display, for storing
 * and for conversion. A conversion between systems goes by way of the stored value, which for
 * temperatures is in degrees C.
 */
#include "engine/config/databases/ParameterUnits.h"

#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"

namespace {

bool changesWithSystem(const ParameterUnit& unit) {
    switch (unit.kind) {
        case ParameterUnit::Kind::Integer: return false;
        case ParameterUnit::Kind::Fahrenheit: return true;
        case ParameterUnit::Kind::Scaled: return unit.metric != unit.english;
    }
    return false;
}

double shown(const ParameterUnit& unit, double stored, bool english) {
    if (unit.kind == ParameterUnit::Kind::Fahrenheit) return english ? stored * 9 / 5 + 32 : stored;
    return stored * (english ? unit.english : unit.metric);
}

// Inverse of shown, so a Scaled rule's factors must not be zero. An English 68 gives (68 - 32) * 5
// / 9 = 20.
double stored(const ParameterUnit& unit, double shownValue, bool english) {
    if (unit.kind == ParameterUnit::Kind::Fahrenheit) return english ? (shownValue - 32) * 5 / 9 : shownValue;
    return shownValue / (english ? unit.english : unit.metric);
}

// atof: the leading number of the text, 0 without one.
double leadingNumber(std::string_view text) { return scanFloat(text).value_or(0.0f); }

}  // namespace

std::string unitDisplayText(const ParameterUnit& unit, double value, bool english) {
    if (unit.kind == ParameterUnit::Kind::Integer) return trov::strprintf("%d", static_cast<int>(value));
    return trov::strprintf("%0.4g", shown(unit, value, english));
}

std::string unitConvertedText(const ParameterUnit& unit, std::string_view text, bool fromEnglish, bool toEnglish) {
    // Returning the text itself spares it a needless rounding to four significant digits.
    if (fromEnglish == toEnglish || !changesWithSystem(unit)) return std::string(text);
    // Text without a leading number counts as 0 here, so a metric temperature then becomes "32" in
    // English.
    return trov::strprintf("%0.4g", shown(unit, stored(unit, leadingNumber(text), fromEnglish), toEnglish));
}

std::optional<double> unitStoredValue(const ParameterUnit& unit, std::string_view text, bool english) {
    // Whole numbers skip the factors and are stored as scanned, whichever system is shown.
    if (unit.kind == ParameterUnit::Kind::Integer) {
        const std::optional<int> n = scanInt(text);
        return n ? std::optional<double>(*n) : std::nullopt;
    }
    const std::optional<float> v = scanFloat(text);
    if (!v) return std::nullopt;
    return stored(unit, *v, english);
}
