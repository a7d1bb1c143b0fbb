/*
 * Loads, edits, exports and writes plant-growth records, whose parameters are addressed by an
 * index from 0 to 33. One Parameters block holds them: the text, the fragility and parameter 28
 * have fields of their own and the other numbers sit in a float array, so code that goes by index
 * treats 0, 19 and 28 apart. readBody fills the block from a record file, and writeParameterLines
 * gives it back in the same order for both print and writeManagement. getParameterText and
 * setParameterText convert between stored and shown values through the unit table.
 */
#include "engine/config/records/CropDB.h"

#include "engine/config/records/CropOperationsSupport.h"
#include "engine/config/records/ManagementVersion.h"
#include "engine/config/records/ModelLine.h"
#include "engine/config/databases/RecordBodyReader.h"
#include "engine/config/databases/RecordExport.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"

using record_support::UnitClass;

namespace {

// How the editor shows each numeric parameter (index 0, 19 and 28 are not numbers of a unit).
constexpr std::array<UnitClass, CropRecord::kParameterCount> kCropDBUnits{
    UnitClass::Plain,        UnitClass::Plain,       UnitClass::Plain,       UnitClass::EnergyRatio,
    UnitClass::Temperature,  UnitClass::AreaPerMass, UnitClass::Temperature, UnitClass::MassPerArea,
    UnitClass::Length,       UnitClass::Percent,     UnitClass::Length,      UnitClass::Percent,
    UnitClass::Percent,      UnitClass::Plain,       UnitClass::Percent,     UnitClass::Plain,
    UnitClass::Temperature,  UnitClass::Percent,     UnitClass::Length,      UnitClass::Plain,
    UnitClass::Plain,        UnitClass::Plain,       UnitClass::Temperature, UnitClass::Percent,
    UnitClass::Length,       UnitClass::Length,      UnitClass::Percent,     UnitClass::MassPerArea,
    UnitClass::Plain,        UnitClass::Temperature, UnitClass::Temperature, UnitClass::Plain,
    UnitClass::MassPerArea,  UnitClass::Percent,
};

bool isIndex(int index) { return index >= 0 && index < CropRecord::kParameterCount; }
// Does no check of its own, so the index must have passed isIndex first.
UnitClass unitOf(int index) { return kCropDBUnits[static_cast<size_t>(index)]; }

constexpr const char* kHuh = "huh?";

}  // namespace

CropDB::CropDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 0) {}

bool CropDB::loadExtra(const std::string& path) {
    loadMore(path);
    setDirty();
    return true;
}

bool CropDB::exportTable(const std::string& path, std::string* why) {
    return record_export::exportToFile(path, [this](std::ostream& out) { exportTable(out); }, why);
}

void CropDB::exportTable(std::ostream& out) {
    int number = 0;
    // The database keeps the position of this walk, since nextRecord takes no record; nothing
    // inside the loop may start another walk.
    for (DatabaseRecord* r = firstRecord(); r; r = nextRecord()) {
        const auto& crop = static_cast<const CropRecord&>(*r);
        out << record_export::exportHead(++number, crop);
        out << trov::strprintf("%d\t%s\t", crop.getLanduse(), crop.getTextParameter().c_str());
        // Columns follow the parameter index, with 19 and 28 printed as whole numbers in their
        // places, hence the split loops. Parameter 33 is not exported.
        for (int i = 1; i <= 18; ++i) out << trov::strprintf("%.5f\t", static_cast<double>(crop.getValue(i)));
        out << trov::strprintf("%d\t", static_cast<int>(crop.getValue(CropRecord::kFragilityIndex)));
        for (int i = 20; i <= 27; ++i) out << trov::strprintf("%.5f\t", static_cast<double>(crop.getValue(i)));
        out << trov::strprintf("%d\t%.5f\t", static_cast<int>(crop.getValue(CropRecord::kIntegerIndex)),
                               static_cast<double>(crop.getValue(29)));
        out << trov::strprintf("%.5f\t%.5f\t%.5f\n", static_cast<double>(crop.getValue(30)),
                               static_cast<double>(crop.getValue(31)), static_cast<double>(crop.getValue(32)));
    }
}

void CropRecord::setTextParameter(std::string_view text) { p_.text = std::string(text.substr(0, kTextLength)); }

float CropRecord::getValue(int index) const {
    if (index == kFragilityIndex) return static_cast<float>(p_.fragility);
    if (index == kIntegerIndex) return static_cast<float>(p_.integer28);
    return index >= 1 && isIndex(index) ? p_.values[static_cast<size_t>(index)] : 0.0f;
}

// For 19 and 28 a value that is not finite or does not fit an int is stored as 0, and 3.9 is kept
// as 3. Index 0 and indexes outside the table change nothing.
void CropRecord::setValue(int index, float value) {
    if (index == kFragilityIndex)
        p_.fragility = record_support::truncated(value).value_or(0);
    else if (index == kIntegerIndex)
        p_.integer28 = record_support::truncated(value).value_or(0);
    else if (index >= 1 && isIndex(index))
        p_.values[static_cast<size_t>(index)] = value;
}

// Leaves calibration_ as it is, because that comes from a rotation file and is not a plant
// parameter.
void CropRecord::copyParametersFrom(const CropRecord& source) { p_ = source.p_; }

// Missing values are 0; the reader reports the first fault of the record.
void CropRecord::readBody(LineSource& in) {
    RecordBodyReader body(in, "Crop", *this);
    // Starting from the defaults keeps values of an earlier read out of a record that ends early.
    p_ = Parameters{};
    const std::span<float> v(p_.values);
    body.readLine({&p_.landuse});
    setTextParameter(body.line().value_or(std::string()));
    body.readFloats(v.subspan(1, 10), 10);
    body.readFloats(v.subspan(11, 8), 8);
    body.readLine({&p_.fragility});
    // Reads 20 to 29 in one run because 28 stands among the floats in the file. It is then moved
    // to its own field, so 2.7 becomes 2, and its array slot is cleared.
    body.readFloats(v.subspan(20, 10), 10);
    p_.integer28 = record_support::truncatedField(body, v[kIntegerIndex]);
    v[kIntegerIndex] = 0.0f;
    // Older files end the record after parameter 32.
    body.readFloats(v.subspan(30, 4), 3);
}

// Parameter 28 goes out between 27 and 29, the place where readBody looks for it, so the order
// here and there must change together.
void CropRecord::writeParameterLines(std::ostream& out, bool withParameter33) const {
    const std::span<const float> v(p_.values);
    auto values = [&](size_t first, size_t count) { return model_line::FixedList{v.subspan(first, count), 5}; };
    model_line::write(out, p_.landuse, "  #landuse\n", p_.text, "\n", values(1, 10), "\n", values(11, 8), "\n",
                      p_.fragility, isFragile() ? "  # mfo - <fragile>\n" : "  # mfo - <non fragile>\n",
                      values(20, 8), " ", p_.integer28, " ", model_line::Fixed{double(p_.values[29]), 5}, "\n",
                      values(30, withParameter33 ? 4 : 3), "\n\n");
}

void CropRecord::print(std::ostream& out) const {
    printComments(out);
    writeParameterLines(out, true);
}

void CropRecord::writeManagement(std::ostream& out, bool withKey) const {
    if (withKey) out << getKey() << '\n';
    printComments(out);
    // Parameter 33 is left out for management version 984 only; the other versions get all four
    // numbers on the last line.
    writeParameterLines(out, managementVersionCode() != kManagementVersion984);
}

// With a text, the stored record is not consulted: for index 4, a temperature, "10" typed in
// metric and wanted in English gives "50". Without one, the stored value is converted and
// shortened to four significant digits.
std::string CropRecord::getParameterText(int index, bool english, std::optional<std::string_view> text,
                                         bool textInEnglish) const {
    if (!isIndex(index)) return kHuh;
    if (text) {
        if (index == 0 || index == kFragilityIndex || index == kIntegerIndex) return std::string(*text);
        return record_support::convertTypedText(unitOf(index), *text, textInEnglish, english);
    }
    if (index == 0) return p_.text;
    if (index == kFragilityIndex) return isFragile() ? "Fragile" : "Non-Fragile";
    if (index == kIntegerIndex) return trov::strprintf("%d", p_.integer28);
    return record_support::shortNumber(record_support::toShown(unitOf(index), p_.values[static_cast<size_t>(index)], english));
}

// A text that is not a number leaves the value as it was.
void CropRecord::setParameterText(int index, std::string_view text, bool english) {
    if (!isIndex(index)) return;
    if (index == 0) {
        setTextParameter(text);
    } else if (index == kFragilityIndex) {
        // The match is exact, so any other text, "fragile" in lower case included, stores 2, which
        // isFragile reports as not fragile.
        p_.fragility = text == "Fragile" ? 1 : 2;
    } else if (index == kIntegerIndex) {
        if (std::optional<int> v = scanInt(text)) p_.integer28 = *v;
    } else if (std::optional<float> v = scanFloat(text)) {
        // The typed number is taken to be in shown units: "50" for index 4 is stored as 10 when
        // english is set, and "50" for index 9, a percentage, as 0.5.
        p_.values[static_cast<size_t>(index)] = static_cast<float>(record_support::toStored(unitOf(index), *v, english));
    }
}
