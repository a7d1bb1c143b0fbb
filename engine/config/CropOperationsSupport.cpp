/*
 * Converts values between stored and shown units, reads parameter lines and writes record text.
 * Stored values are metric, and a change of unit system passes through them, so toShown and
 * toStored must stay inverse for each class. BodyReader takes lines from a shared LineSource in
 * file order, and each call to line, intLine or floatLine uses up one. After a fault it carries on
 * with zeros, so callers need no check after each value.
 */
#include "engine/config/CropOperationsSupport.h"

#include <cmath>
#include <limits>

#include "engine/config/Configuration.h"
#include "engine/config/DatabaseRecord.h"
#include "engine/config/LineSource.h"
#include "engine/config/Session.h"
#include "engine/config/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace record_support {

int managementVersionCode() { return gConfiguration ? gConfiguration->getManagementVersionCode() : kVersion984; }

namespace {

// About 8921, so 0.5 kg/m2 is shown as about 4461 lb/acre.
constexpr double kPoundsPerAcrePerKgPerM2 = kPoundsPerKilogram * kSquareMetresPerSquareYard * kSquareYardsPerAcre;
// Square yards per square metre, as the area-per-mass display has always used it.
constexpr double kSquareYardsPerSquareMetre = 1.196;

// English value per metric value of the classes that only scale.
double englishFactor(UnitClass unit) {
    switch (unit) {
        case UnitClass::Length: return kInchesPerMetre;
        case UnitClass::EnergyRatio: return kPoundsPerBtuPerKgPerMJ;
        case UnitClass::AreaPerMass: return kSquareYardsPerSquareMetre / kPoundsPerKilogram / kSquareYardsPerAcre;
        case UnitClass::MassPerArea: return kPoundsPerAcrePerKgPerM2;
        // Plain, Percent and Temperature have no single factor here; both conversions handle them
        // before asking for one.
        default: return 1.0;
    }
}

}  // namespace

double toShown(UnitClass unit, double stored, bool english) {
    switch (unit) {
        case UnitClass::Plain: return stored;
        case UnitClass::Percent: return stored * 100.0;
        case UnitClass::Temperature: return english ? stored * 9.0 / 5.0 + 32.0 : stored;
        // Length is scaled in both systems, unlike the default classes: 0.1 m shows as 10 cm or
        // 3.937 inches.
        case UnitClass::Length: return english ? stored * kInchesPerMetre : stored * 100.0;
        default: return english ? stored * englishFactor(unit) : stored;
    }
}

// Undoes toShown case by case, so a change to one switch needs its counterpart in the other.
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

std::string shortNumber(double value) { return trov::strprintf("%0.4g", value); }

// Goes by way of the stored value: a metric length "10" becomes 0.1 m, then "3.937" inches. The
// result keeps four significant digits, so converting there and back can change a longer number.
std::string convertTypedText(UnitClass unit, std::string_view text, bool textInEnglish, bool english) {
    if (textInEnglish == english || sameInBothSystems(unit)) return std::string(text);
    const std::optional<float> value = scanFloat(text);
    if (!value) return std::string(text);
    return shortNumber(toShown(unit, toStored(unit, *value, textInEnglish), english));
}

std::optional<int> truncated(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // Truncating before the range check lets 2147483647.9 through as 2147483647.
    const double t = std::trunc(value);
    if (t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(t);
}

BodyReader::BodyReader(LineSource& in, std::string_view kind, const DatabaseRecord& record)
    : in_(in), kind_(kind), record_(record) {}

void BodyReader::fault(std::string_view what) {
    // Later faults usually follow from the first, so one box per reader is enough.
    if (reported_) return;
    reported_ = true;
    trov::showErrorBox("Damaged database record",
                       trov::strprintf("%s record \"%s\", line %d: %.*s", kind_.c_str(), record_.getKey().c_str(),
                                       in_.lineNumber(), static_cast<int>(what.size()), what.data()),
                       0);
}

std::optional<std::string> BodyReader::line() {
    std::string text;
    if (in_.nextLine(text)) return text;
    fault("the file ends inside the record");
    return std::nullopt;
}

int BodyReader::intLine() {
    const std::optional<std::string> text = line();
    // line() has already reported the missing line.
    if (!text) return 0;
    const std::optional<int> value = scanInt(*text);
    if (!value) fault("a whole number is missing");
    return value.value_or(0);
}

size_t BodyReader::floatLine(std::span<float> values, size_t required) {
    // Clearing first ensures that entries not read hold 0 rather than what the caller had there.
    for (float& v : values) v = 0.0f;
    const std::optional<std::string> text = line();
    if (!text) return 0;
    TextScanner scan(*text);
    size_t count = 0;
    // Stops at the first text that is not a number, or when values is full; further numbers on the
    // line are ignored. With room for four, "1.5 2" gives 1.5, 2, 0, 0 and the count 2, a fault
    // only if more than two are required.
    while (count < values.size()) {
        const std::optional<float> v = scan.readFloat();
        if (!v) break;
        values[count++] = *v;
    }
    if (count < required) fault(trov::strprintf("%zu numbers expected, %zu found", required, count));
    return count;
}

int BodyReader::truncatedValue(float value) {
    const std::optional<int> t = truncated(value);
    if (!t) fault("a number is out of range");
    return t.value_or(0);
}

// Two decimals turn 1 and 2.5 into "1.00 2.50", with no blank at the end.
std::string joined(int decimals, std::span<const float> values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ' ';
        out += trov::strprintf("%.*f", decimals, static_cast<double>(values[i]));
    }
    return out;
}

void writeComments(std::ostream& out, const DatabaseRecord& record) {
    // Exactly three lines go out even when comments are unset, so whatever follows keeps its line
    // position.
    for (int line = 0; line < 3; ++line) {
        const std::string* c = record.getCommentPtr(line);
        out << (c ? *c : std::string()) << '\n';
    }
}

std::string exportHead(int number, const DatabaseRecord& record) {
    return trov::strprintf("%d\t%d\t%s\t%s\t%s\t%s\t%s\t", number, record.getTypeCode(), record.getKey().c_str(),
                           record.getName().c_str(), record.getComment(0).c_str(), record.getComment(1).c_str(),
                           record.getComment(2).c_str());
}

void exportToFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
    trov::SafeFileWriter out(trov::normalizeSeparators(path));
    if (!out.isOpen()) return;
    write(out.stream());
    // Commit comes last, after the callback has filled the stream; an exception from the callback
    // skips it.
    out.commit();
}

}  // namespace record_support
