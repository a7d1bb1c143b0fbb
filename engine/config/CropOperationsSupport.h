#pragma once
// What the crop and operation records share: the configured management-file
// version, the editor's unit classes with their one conversion pair each, the
// parameter-line reader that reports damaged bodies, and the pieces of the
// model-input and export lines.

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

class DatabaseRecord;
class LineSource;

namespace record_support {

// The configured management-file version code (984 without a configuration).
int managementVersionCode();
inline constexpr int kVersion984 = 984;

// Fixed factors of the editor's English units.
inline constexpr double kInchesPerMetre = 39.3696;
inline constexpr double kPoundsPerKilogram = 2.2046;
inline constexpr double kSquareMetresPerSquareYard = 0.8361;
inline constexpr double kSquareYardsPerAcre = 4840.0;
inline constexpr double kPoundsPerBtuPerKgPerMJ = 0.00232587;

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

// Reads a record's parameter lines. A missing line, a missing number or a
// number out of range is reported once per record, naming the record and the
// line; the values that could not be read are 0.
class BodyReader {
public:
    BodyReader(LineSource& in, std::string_view kind, const DatabaseRecord& record);

    // The next line; nothing at the end of the input.
    std::optional<std::string> line();
    // "%d" of the next line.
    int intLine();
    // "%f %f ..." of the next line into values (the rest 0); the count read.
    // Fewer than required numbers is a fault.
    size_t floatLine(std::span<float> values, size_t required);
    // A number read as "%f" kept as an integer (truncated).
    int truncatedValue(float value);

private:
    void fault(std::string_view what);

    LineSource& in_;
    std::string kind_;
    const DatabaseRecord& record_;
    bool reported_ = false;
};

// The values as "%.<decimals>f" each, separated by blanks ("%.5f %.5f ...").
std::string joined(int decimals, std::span<const float> values);
// The record's three comment lines, an unset one as an empty line.
void writeComments(std::ostream& out, const DatabaseRecord& record);

// The leading columns of an export line: number, type code, key, name and the
// three comment lines (tabs as blanks), each followed by a tab.
std::string exportHead(int number, const DatabaseRecord& record);
// Writes an export file through the writer; nothing when it cannot be created.
void exportToFile(const std::string& path, const std::function<void(std::ostream&)>& write);

}  // namespace record_support
