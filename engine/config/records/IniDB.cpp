/*
 * Reads, writes, edits and exports cropland initial-condition records. Most parameters are floats
 * reached by index, while the day counts and the two type codes are integers kept apart, and the
 * crop is held by its key. The reader and the writer follow the same line order, so a change to
 * one needs the same change in the other. Editor texts go through one classification of the index,
 * which picks the conversion both for showing and for entry, so stored values stay in metric units
 * whatever the editor shows. The crop's name is looked up in the session's crop database each
 * time.
 */
#include "engine/config/records/IniDB.h"

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/records/CropOperationsSupport.h"
#include "engine/config/records/ManagementVersion.h"
#include "engine/config/records/ModelLine.h"
#include "engine/config/databases/RecordBodyReader.h"
#include "engine/config/databases/RecordExport.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/text/UnitFactors.h"
#include "platform/core/Format.h"

using trov::strprintf;

namespace {

using namespace unit_factor;

// The product 2.2046 x 0.8361; multiplied by the square yards in an acre it turns kg per square
// metre into pounds per acre.
constexpr double kPoundsPerKgTimesSquareMetresPerSquareYard = 1.84326606;  // the entry's one constant
constexpr double kSquareMetresPerAcre = 4046.724;                          // 0.8361 x 4840

// How the editor shows a parameter.
enum class IniDBShown { Crop, Number, Percent, Whole, Length, Rainfall, Mang, Rtyp, Mass, None };

// The one place that ties an index to its unit handling. Showing, converting and entering all
// switch on the result, so a parameter moved to another kind changes in all three. An index
// outside 0 to 22 is None.
IniDBShown shownAs(int index) {
    switch (index) {
        case 0: return IniDBShown::Crop;
        case 1: return IniDBShown::Number;
        case 2: case 6: case 10: case 21: case 22: return IniDBShown::Percent;
        case 3: case 4: return IniDBShown::Whole;
        case 5: case 9: case 11: case 12: case 14: case 15: case 16: case 17: case 18: return IniDBShown::Length;
        case 7: return IniDBShown::Mang;
        case 8: return IniDBShown::Rainfall;
        case 13: return IniDBShown::Rtyp;
        case 19: case 20: return IniDBShown::Mass;
        default: return IniDBShown::None;
    }
}

constexpr std::array<const char*, 3> kMangNames{"Annual", "Perennial", "Fallow"};
constexpr std::array<const char*, 3> kMangComments{"annual", "perennial", "fallow"};

// A code outside 1 to 3 gets an empty comment, and its number is still written.
const char* mangComment(int mang) { return mang >= 1 && mang <= 3 ? kMangComments[static_cast<size_t>(mang - 1)] : ""; }

// Any code other than 1 is written as 2, so an odd value does not survive being written and read
// again.
const char* rtypLine(int rtyp) { return rtyp == 1 ? "1  # rtyp - temporary\n" : "2  # rtyp - permanent\n"; }

// Null when the session has no database manager; callers test the result before using it.
Database* cropDatabase() { return gDatabaseManager ? gDatabaseManager->findDatabase("CropDef") : nullptr; }

// Four significant digits: 0.123456 shows as 0.1235, so entering a shown text again can round the
// stored value.
std::string g4(double v) { return strprintf("%0.4g", v); }

}  // namespace

IniDB::IniDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 2) {}

// The record-file body: the crop key line, then the parameter lines. A last line
// of two numbers (the older form) leaves parameters 21 and 22 at 0.
void IniRecord::readBody(LineSource& in) {
    RecordBodyReader body(in, "Cropland initial-condition", *this);
    cropKey_ = body.line();
    // Without a crop key line nothing more is read, and the parameters keep the values they had.
    if (!cropKey_) return;
    body.readLine({&landuse_});
    // The two day counts sit in the middle of a line of floats, so they are read as floats and
    // then cut to whole numbers for parameters 3 and 4.
    float days[2]{};
    body.readLine({&value(1), &value(2), &days[0], &days[1], &value(5), &value(6)});
    whole_.daysSinceTillage = record_support::truncatedField(body, days[0]);
    whole_.daysSinceHarvest = record_support::truncatedField(body, days[1]);
    float mang = 0;
    // The code is replaced only when a number was read; otherwise the earlier one stays.
    if (body.read({&mang}, 1) == 1u) whole_.mang = record_support::truncatedField(body, mang);
    body.readLine({&value(8), &value(9), &value(10), &value(11), &value(12)});
    body.readLine({&whole_.rtyp});
    body.readLine({&value(14), &value(15), &value(16), &value(17), &value(18)});
    // The number of values found tells the form of the line: four fill it, three leave parameter
    // 22 at 0, and two or fewer, or a failed read, set both 21 and 22 below.
    const size_t last = body.read({&value(19), &value(20), &value(21), &value(22)}, 2).value_or(0);
    // The runner marks the short form by -1 in both, which its writer tells apart.
    if (last < 3) value(21) = value(22) = forms().records.keepsShortIniLastLine ? kShortLastLine : 0.0f;
    else if (last < 4) value(22) = 0;
}

// The record-file form: no record key, and the crop key on its own line, where readBody expects
// it.
void IniRecord::print(std::ostream& out) const { writeManagement(out, false); }

// Fills in the session's current management version for callers that do not name one.
void IniRecord::writeManagement(std::ostream& out, bool withKey) const {
    writeManagement(out, withKey, managementVersionCode());
}

// One writer for two forms. With the key, the record's key comes first and the crop key appears as
// a remark on the iresd line; without it, the crop key follows the comments and there is no iresd
// line.
void IniRecord::writeManagement(std::ostream& out, bool withKey, int versionCode) const {
    const char* crop = cropKey_ ? cropKey_->c_str() : "";
    if (withKey) out << getKey() << '\n';
    printComments(out);
    // Written even when there is no crop key, as an empty line, so the landuse line stays second.
    if (!withKey) out << crop << '\n';
    using model_line::Fixed;
    auto v5 = [&](int i) { return Fixed{double(value(i)), 5}; };
    // The whole day counts go between values 2 and 5, the place readBody takes them from.
    model_line::write(out, landuse_, "  #landuse\n", v5(1), " ", v5(2), " ", whole_.daysSinceTillage, " ",
                      whole_.daysSinceHarvest, " ", v5(5), " ", v5(6), "\n");
    if (withKey) model_line::write(out, iresd_, " # iresd  <", crop, ">\n");
    model_line::write(out, whole_.mang, " # mang ", mangComment(whole_.mang), "\n", v5(8), " ", v5(9), " ", v5(10),
                      " ", v5(11), " ", v5(12), "\n");
    out << rtypLine(whole_.rtyp);
    model_line::write(out, v5(14), " ", v5(15), " ", v5(16), " ", v5(17), " ", v5(18), "\n");
    // The runner writes the short form for a record that was read in it, whatever the version.
    const bool shortLine =
        forms().records.keepsShortIniLastLine ? value(21) <= kShortLastLine
                                              : withKey && versionCode == kManagementVersion984;
    // In the runner's case the test is for the marker readBody left in value 21, not for the
    // version. Otherwise only the keyed form in the one version is short, and a record file gets
    // all four values.
    if (shortLine)
        model_line::write(out, v5(19), " ", v5(20), "\n\n\n");
    else
        model_line::write(out, v5(19), " ", v5(20), " ", v5(21), " ", v5(22), "\n\n\n");
}

// A crop key that names no crop record (or a session without crops) shows as
// an absent one: one blank.
std::string IniRecord::displayText(int index, bool english) const {
    // Index 0 and indexes past the last parameter must not reach the value array, so they carry 0,
    // which their kinds do not show.
    const double v = index >= 1 && index <= kLastParameter ? double(value(index)) : 0.0;
    switch (shownAs(index)) {
        case IniDBShown::Crop: {
            Database* crops = cropDatabase();
            if (!cropKey_ || cropKey_->empty() || !crops) return " ";
            // The record holds the key, and the editor sees the name the crop database has for it
            // now.
            return crops->nameForKey(*cropKey_).value_or(" ");
        }
        case IniDBShown::Number: return g4(v);
        case IniDBShown::Percent: return g4(v * 100);
        case IniDBShown::Whole: return strprintf("%d", index == 3 ? whole_.daysSinceTillage : whole_.daysSinceHarvest);
        // Lengths are stored in metres and shown in inches or centimetres: 0.1 shows as 10 in
        // metric and as 3.937 in English units.
        case IniDBShown::Length: return g4(english ? v * kInchesPerMetre : v * 100);
        // Rainfall is stored in millimetres, so 25.4 shows as 1 in English units.
        case IniDBShown::Rainfall: return g4(english ? v / kMillimetresPerInch : v);
        case IniDBShown::Mass:
            // Stored in kg per square metre, shown in pounds per acre: 1 becomes roughly 8900.
            return g4(english ? v * kPoundsPerKilogram * kSquareMetresPerSquareYard * kSquareYardsPerAcre : v);
        case IniDBShown::Mang:
            // A code outside 1 to 3 shows as its number, which the entry leaves as it is.
            return whole_.mang >= 1 && whole_.mang <= 3 ? kMangNames[static_cast<size_t>(whole_.mang - 1)]
                                                        : strprintf("%d", whole_.mang);
        case IniDBShown::Rtyp: return whole_.rtyp == 1 ? "Temporary" : "Permanent";
        case IniDBShown::None: break;
    }
    // Reached for an index that has no parameter.
    return "huh?";
}

std::string IniRecord::getParameterText(int index, bool english) const { return displayText(index, english); }

// Converts a text the editor already holds from one unit system to the other without touching the
// record. With no text it shows the stored value, and with equal systems it returns the text
// unchanged, which avoids a needless rounding.
std::string IniRecord::getParameterText(int index, bool english, std::optional<std::string_view> text,
                                        bool textEnglish) const {
    if (!text) return displayText(index, english);
    if (english == textEnglish) return std::string(*text);
    if (index < 0 || index > kLastParameter) return "huh?";
    // Text that is not a number counts as 0 here, unlike on entry, where it leaves the value
    // alone. This matters for the three converted kinds only.
    const double v = scanFloat(*text).value_or(0);
    switch (shownAs(index)) {
        // A length goes between inches and centimetres by way of metres: 10 inches gives 100 x 10
        // / 39.37, shown as 25.4.
        case IniDBShown::Length: return g4(textEnglish ? 100 * v / kInchesPerMetre : v / 100 * kInchesPerMetre);
        case IniDBShown::Rainfall: return g4(textEnglish ? v * kMillimetresPerInch : v / kMillimetresPerInch);
        case IniDBShown::Mass:
            return g4(textEnglish ? v / kSquareMetresPerAcre / kPoundsPerKilogram
                                  : kPoundsPerKilogram * v * kSquareMetresPerSquareYard * kSquareYardsPerAcre);
        // Names, codes, percentages and day counts read the same in both systems.
        default: return std::string(*text);
    }
}

// A text that does not read as a number leaves the parameter as it was.
void IniRecord::setParameterText(int index, std::string_view text, bool english) {
    const std::optional<float> typed = scanFloat(text);
    // Each numeric kind passes its own conversion back to the stored unit; the value is written
    // only if the text scanned.
    auto store = [&](auto stored) {
        if (typed) value(index) = static_cast<float>(stored(double(*typed)));
    };
    switch (shownAs(index)) {
        case IniDBShown::Crop: {
            // The old key goes first, so without a crop database the record is left with no crop
            // rather than the former one.
            cropKey_.reset();
            if (Database* crops = cropDatabase()) cropKey_ = crops->keyForName(text);
            break;
        }
        case IniDBShown::Number: store([](double v) { return v; }); break;
        case IniDBShown::Percent: store([](double v) { return v / 100; }); break;
        case IniDBShown::Whole: {
            // Only indexes 3 and 4 have this kind, so anything but 3 means the days since harvest.
            int& whole = index == 3 ? whole_.daysSinceTillage : whole_.daysSinceHarvest;
            whole = scanInt(text).value_or(whole);
            break;
        }
        case IniDBShown::Length: store([english](double v) { return english ? v / kInchesPerMetre : v / 100; }); break;
        case IniDBShown::Rainfall: store([english](double v) { return english ? v * kMillimetresPerInch : v; }); break;
        case IniDBShown::Mass:
            // The reverse of the display: pounds per acre are divided back to kg per square metre,
            // and metric text is stored as typed.
            store([english](double v) {
                return english ? v / kPoundsPerKgTimesSquareMetresPerSquareYard / kSquareYardsPerAcre : v;
            });
            break;
        case IniDBShown::Mang:
            // A text that matches none of the three names leaves the code as it was, whatever its
            // case.
            for (size_t i = 0; i < kMangNames.size(); ++i)
                if (equalsIgnoringCase(text, kMangNames[i])) whole_.mang = static_cast<int>(i) + 1;
            break;
        // There is no unchanged case here: any text other than Temporary, in whatever case, stores
        // 2.
        case IniDBShown::Rtyp: whole_.rtyp = equalsIgnoringCase(text, "Temporary") ? 1 : 2; break;
        case IniDBShown::None: break;
    }
}

namespace {
// Parameters 3, 4, 7 and 13 are whole numbers held outside the float array, and 0 is the crop key,
// so none of these can be reached as a float.
bool isStoredNumber(int index) {
    return index >= 1 && index <= IniRecord::kLastParameter && index != 3 && index != 4 && index != 7 && index != 13;
}
}  // namespace

// A result of 0 can therefore mean a stored zero or a parameter that is no float.
float IniRecord::getValue(int index) const { return isStoredNumber(index) ? value(index) : 0.0f; }

// Setting a parameter that is not stored as a float does nothing, with no sign to the caller.
void IniRecord::setValue(int index, float v) {
    if (isStoredNumber(index)) value(index) = v;
}

// The crop key is not among what is copied: the record keeps its own crop.
void IniRecord::copyParametersFrom(const IniRecord& source) {
    landuse_ = source.landuse_;
    values_ = source.values_;
    whole_ = source.whole_;
}

// One tab-separated table row: crop key, landuse, then parameters 1 to 20 in index order, with the
// whole numbers in their places. Parameters 21 and 22 are not part of the row, and the last column
// ends the line instead of a tab.
std::string IniRecord::tableFields() const {
    return strprintf("%s\t%d\t", cropKey_ ? cropKey_->c_str() : "", landuse_) +
           strprintf("%.5f\t%.5f\t%d\t%d\t%.5f\t%.5f\t", double(value(1)), double(value(2)), whole_.daysSinceTillage,
                     whole_.daysSinceHarvest, double(value(5)), double(value(6))) +
           strprintf("%d\t", whole_.mang) +
           strprintf("%.5f\t%.5f\t%.5f\t%.5f\t%.5f\t", double(value(8)), double(value(9)), double(value(10)),
                     double(value(11)), double(value(12))) +
           strprintf("%d\t", whole_.rtyp) +
           strprintf("%.5f\t%.5f\t%.5f\t%.5f\t%.5f\t", double(value(14)), double(value(15)), double(value(16)),
                     double(value(17)), double(value(18))) +
           strprintf("%.5f\t%.5f\n", double(value(19)), double(value(20)));
}

bool IniDB::exportTable(const std::string& path, std::string* why) {
    return record_export::exportToFile(
        path,
        [this](std::ostream& out) {
            // Rows are numbered from 1 in the order of the walk. The walk's position belongs to
            // the database, so nothing inside the loop may start another walk over the same one.
            int number = 0;
            for (DatabaseRecord* r = firstRecord(); r; r = nextRecord())
                out << record_export::exportHead(++number, *r) << static_cast<const IniRecord*>(r)->tableFields();
        },
        why);
}
