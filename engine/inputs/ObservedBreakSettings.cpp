/*
 * Supplies the factors that bring values as read to the importer's units, and the set of
 * characters at which lines are split into columns.
 */
#include "engine/inputs/ObservedBreakSettings.h"

namespace observed_break {

// Only tenths are scaled, 215 becoming 21.5; Fahrenheit values get 1 and stay Fahrenheit.
float temperatureDivisor(TemperatureUnit unit) { return unit == TemperatureUnit::TenthC ? 10.0f : 1.0f; }

// The value as read is multiplied by this: 125 hundredths of an inch give 31.75 mm.
float precipToMm(PrecipUnit unit) {
    switch (unit) {
    case PrecipUnit::Mm: return 1.0f;
    case PrecipUnit::Inches: return 25.4f;
    case PrecipUnit::HundredthInch: return 0.254f;
    case PrecipUnit::TenthMm: return 0.1f;
    case PrecipUnit::TenthInch: return 2.54f;
    }
    return 1.0f;
}

float windToMetersPerSecond(WindUnit unit) {
    switch (unit) {
    case WindUnit::MetersPerSecond: return 1.0f;
    case WindUnit::MilesPerHour: return 0.44704f;
    case WindUnit::KmPerHour: return 0.277778f;
    }
    return 1.0f;
}

bool precipShownInInches(PrecipUnit unit) {
    return unit == PrecipUnit::Inches || unit == PrecipUnit::HundredthInch || unit == PrecipUnit::TenthInch;
}

// With no box checked the result is empty, and columnText then takes the whole line as column 1.
std::string Delimiters::characters() const {
    std::string out;
    if (spacesOrTabs) out += " \t";
    if (bar) out += '|';
    if (comma) out += ',';
    if (slash) out += '/';
    if (semicolon) out += ';';
    return out;
}

}  // namespace observed_break
