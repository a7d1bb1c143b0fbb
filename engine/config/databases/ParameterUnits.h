#pragma once
// The editor's text of one stored parameter of the rangeland plant, rangeland
// initial-condition, contouring and drainage records. Each parameter has one
// unit rule, used for showing it, for converting a typed text between the unit
// systems and for storing a typed text, so a value shown in either system and
// stored back is unchanged (to the shown precision).

#include <optional>
#include <string>
#include <string_view>

#include "engine/config/text/UnitFactors.h"

struct ParameterUnit {
    enum class Kind {
        Scaled,      // shown as stored value x metric or x english factor, "%0.4g"
        Fahrenheit,  // degrees C, shown in degrees F in English units
        Integer,     // "%d" in both systems
    };
    Kind kind = Kind::Scaled;
    double metric = 1.0;
    double english = 1.0;
};

inline constexpr ParameterUnit kPlainUnit{};
inline constexpr ParameterUnit kIntegerUnit{ParameterUnit::Kind::Integer};
inline constexpr ParameterUnit kTemperatureUnit{ParameterUnit::Kind::Fahrenheit};
inline constexpr ParameterUnit kPercentUnit{ParameterUnit::Kind::Scaled, 100.0, 100.0};
inline constexpr ParameterUnit kMetresFeetUnit{ParameterUnit::Kind::Scaled, 1.0, unit_factor::kFeetPerMetre};
inline constexpr ParameterUnit kKgPerM2Unit{ParameterUnit::Kind::Scaled, 1.0, unit_factor::kPoundsPerAcrePerKgPerM2};

// The stored value as the editor shows it.
std::string unitDisplayText(const ParameterUnit& unit, double stored, bool english);
// A typed text in one unit system as the other shows it; the text itself when
// the systems are the same or the rule does not change with them.
std::string unitConvertedText(const ParameterUnit& unit, std::string_view text, bool fromEnglish, bool toEnglish);
// The value to store for a typed text; nothing when the text holds no number.
std::optional<double> unitStoredValue(const ParameterUnit& unit, std::string_view text, bool english);
