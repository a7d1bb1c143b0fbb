#pragma once
// What the crop and operation records share: the editor's unit classes with
// their one conversion pair each, and whole numbers read as "%f".

#include <optional>
#include <string>
#include <string_view>

class RecordBodyReader;

namespace record_support {

// How the editor shows a stored value. Each class has one pair of conversions,
// so entering a shown text stores the value it was shown from.
enum class UnitClass {
    Plain,        // as stored in both systems
    Percent,      // fraction shown x 100 in both systems
    Length,       // metres shown as centimetres, or inches
    Temperature,  // degrees C, or F
    EnergyRatio,  // kg/MJ, or lb/btu
    AreaPerMass,  // m2/kg, or acres/lb
    MassPerArea,  // kg/m2, or lb/acre
};

double toShown(UnitClass unit, double stored, bool english);
double toStored(UnitClass unit, double shown, bool english);
// True when both systems show the same number.
bool sameInBothSystems(UnitClass unit);

// "%0.4g".
std::string shortNumber(double value);
// The editor's conversion of a typed text between the unit systems: unchanged when
// both flags agree, the class shows no difference or the text is not a number.
std::string convertTypedText(UnitClass unit, std::string_view text, bool textInEnglish, bool english);

// Truncates toward zero; nothing when the value is not finite or beyond int.
std::optional<int> truncated(double value);

// A number of a body line read as "%f" kept as a whole number (truncated); one
// beyond int is a fault of the body, and 0.
int truncatedField(RecordBodyReader& body, float value);

}  // namespace record_support
