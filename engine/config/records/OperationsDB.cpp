/*
 * Keeps field operation records and turns them into record file text, tab-separated export lines
 * and management file blocks. The state of a record sits in one parameter struct that readBody
 * fills, the editor methods read and change as text, and the writers format. The database side
 * finds or makes the built-in herbicide, silage, burning and shredding operations under fixed or
 * computed keys, and sets burn and shred shares only on a record it has just made. Those built-in
 * records have their own block writers, which print placeholder zeros instead of the ordinary
 * parameters.
 */
#include "engine/config/records/OperationsDB.h"

#include "engine/config/records/CropOperationsSupport.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/records/ManagementVersion.h"
#include "engine/config/records/ModelLine.h"
#include "engine/config/records/ShareUnit.h"
#include "engine/config/text/NumberLines.h"
#include "engine/config/databases/RecordBodyReader.h"
#include "engine/config/databases/RecordExport.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"

using number_lines::formatFixed4;
using number_lines::joinFloats;
using record_support::UnitClass;

namespace {

bool operationsDBIsIndex(int index) { return index >= 0 && index < OperationsRecord::kParameterCount; }
// Indexes 2 to 4 live in their own int fields, so their slots in the float array stay unused and
// code that indexes the array directly has to branch on this first.
bool isWholeNumber(int index) { return index >= 2 && index <= 4; }
// These four convert as lengths; 0, 1, 7, 8, 10, 12 and 13 fall through to the percentage unit. A
// wrong entry here would scale typed and shown values by the wrong factor.
bool isLength(int index) { return index == 5 || index == 6 || index == 9 || index == 11; }
// Every other number is a fraction shown as a percentage.
UnitClass operationsDBUnitOf(int index) { return isLength(index) ? UnitClass::Length : UnitClass::Percent; }

// The editor's implement words, codes 1 to 4.
constexpr std::array<const char*, 4> kImplementWords{"Planter", "Drill", "Cultivator", "Other"};
// The management file's, with the blank that has always followed "other".
std::string_view implementComment(int code) {
    static constexpr std::array<std::string_view, 4> kWords{"planter", "drill", "cultivator", "other "};
    // Code 3 picks slot 2, "cultivator"; a code outside 1 to 4, such as the initial 0, gives an
    // empty word, so the line still gets written.
    return code >= 1 && code <= 4 ? kWords[static_cast<size_t>(code - 1)] : std::string_view();
}

// getParameterText shows this wording and setParameterText compares against it, so both directions
// have to share the one constant.
constexpr const char* kFrontMounted = "Front mounted";
constexpr const char* kRearMounted = "Rear mounted";

}  // namespace

OperationsDB::OperationsDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 1) {}

bool OperationsDB::exportTable(const std::string& path, std::string* why) {
    // The file form only wraps the stream overload below, so both give identical lines; failure to
    // write is reported through the return value and why.
    return record_export::exportToFile(path, [this](std::ostream& out) { exportTable(out); }, why);
}

void OperationsDB::exportTable(std::ostream& out) {
    int number = 0;
    // The walk uses the position the database keeps between firstRecord and nextRecord, so nothing
    // in the loop body may start another walk on the same database.
    for (DatabaseRecord* r = firstRecord(); r; r = nextRecord()) {
        const auto& op = static_cast<const OperationsRecord&>(*r);
        out << record_export::exportHead(++number, op);
        out << trov::strprintf("%d\t%.4f\t%.4f\t%d\t", op.getLanduse(), static_cast<double>(op.getValue(0)),
                               static_cast<double>(op.getValue(1)), static_cast<int>(op.getValue(2)));
        out << trov::strprintf("%d\t%d\t", op.getImplementCode(), op.getCultivatorPosition());
        // Parameters 5 to 10 each end in a tab, while 11 is written apart because it ends the row.
        // Parameters 12 and 13 are not exported.
        for (int i = 5; i <= 10; ++i) out << trov::strprintf("%.4f\t", static_cast<double>(op.getValue(i)));
        out << trov::strprintf("%.4f\n", static_cast<double>(op.getValue(11)));
    }
}

// Looks the key up first, so a second request returns the existing record instead of adding a
// duplicate. The made flag tells the caller whether the record is new and still needs its shares.
OperationsRecord* OperationsDB::builtIn(const std::string& key, std::string_view name, bool& made) {
    made = false;
    if (auto* found = dynamic_cast<OperationsRecord*>(findRecordByKey(key))) return found;
    OperationsRecord* op = addRecord(key, name);
    op->setComment(0, "comment...");
    op->setComment(1, "comment...");
    op->setComment(2, "comment..");
    made = true;
    return op;
}

OperationsRecord* OperationsDB::getHerbicideOp() {
    bool made = false;
    // The key is fixed and there are no shares to fill in, so the made flag is ignored.
    return builtIn("000_HERB", "Herbicide", made);
}

OperationsRecord* OperationsDB::getSilageOp() {
    bool made = false;
    return builtIn("000_SILAGE", "Silage", made);
}

namespace {
// The desktop's keys scale the percentages in single precision (12.5 gives 1250,
// 0.3 gives 30); the runner's name the fractions times 100, the percentages,
// unless that key already names a record of other shares.
int keyNumber(float percent, bool fine) {
    const bool scaled = fine || !forms().records.shareKeysInPercent;
    // Truncation lets different shares meet in one key: without scaling, 12.0 and 12.5 both give
    // 12. A share with no truncated value counts as 0.
    return record_support::truncated(scaled ? percent * 100.0f : percent).value_or(0);
}

// keyOf(fine) forms the key; holds tells whether a record has the shares asked for.
template <typename KeyOf, typename Holds>
std::string shareKey(OperationsDB& db, KeyOf keyOf, Holds holds) {
    // Tries the plain key first and falls back to the scaled one only when another record already
    // holds it. With percentage keys, asking for 12.5 and 0 while "12_0_BURN" holds 12 and 0 gives
    // "1250_0_BURN". If the form already scales, both attempts give the same key.
    std::string key = keyOf(false);
    const auto* found = dynamic_cast<const OperationsRecord*>(db.findRecordByKey(key));
    return found && !holds(*found) ? keyOf(true) : key;
}
}  // namespace

OperationsRecord* OperationsDB::getBurnOp(float standingPercent, float flatPercent) {
    const std::string key = shareKey(
        *this,
        [&](bool fine) {
            return trov::strprintf("%d_%d_BURN", keyNumber(standingPercent, fine), keyNumber(flatPercent, fine));
        },
        [&](const OperationsRecord& op) {
            // The comparison is exact, so a share that differs only in its last bits counts as
            // another operation.
            return op.getBurnedStanding() == standingPercent && op.getBurnedFlat() == flatPercent;
        });
    bool made = false;
    OperationsRecord* op = builtIn(key, "Burn", made);
    // A record that already existed keeps its shares; only a new one, whose shares start at 0,
    // takes the requested pair.
    if (made) op->setBurned(standingPercent, flatPercent);
    return op;
}

OperationsRecord* OperationsDB::getShredOp(float percent) {
    const std::string key =
        shareKey(*this, [&](bool fine) { return trov::strprintf("%d_SHRED", keyNumber(percent, fine)); },
                 [&](const OperationsRecord& op) { return op.getShredded() == percent; });
    bool made = false;
    OperationsRecord* op = builtIn(key, "Shredding", made);
    if (made) op->setShredded(percent);
    return op;
}

float OperationsRecord::getValue(int index) const {
    // The three whole numbers are answered before the array is touched, because their array slots
    // never receive a value.
    if (index == kRowsIndex) return static_cast<float>(p_.rows);
    if (index == kImplementIndex) return static_cast<float>(p_.implement);
    if (index == kPositionIndex) return static_cast<float>(p_.position);
    return operationsDBIsIndex(index) ? p_.values[static_cast<size_t>(index)] : 0.0f;
}

void OperationsRecord::setValue(int index, float value) {
    if (!operationsDBIsIndex(index)) return;
    if (!isWholeNumber(index)) {
        p_.values[static_cast<size_t>(index)] = value;
        return;
    }
    // Truncation is toward zero, so 2.9 becomes 2; a value that cannot be truncated is stored as
    // 0.
    const int whole = record_support::truncated(value).value_or(0);
    if (index == kRowsIndex) p_.rows = whole;
    else if (index == kImplementIndex) p_.implement = whole;
    else p_.position = whole;
}

void OperationsRecord::copyParametersFrom(const OperationsRecord& source) { p_ = source.p_; }

// Missing values are 0; the reader reports the first fault of the record.
void OperationsRecord::readBody(LineSource& in) {
    RecordBodyReader body(in, "Operation", *this);
    // Starting from fresh defaults keeps values of an earlier read from surviving where a line is
    // short or absent. It also clears the burn and shred shares, which the body lines do not
    // carry.
    p_ = Parameters{};
    body.readLine({&p_.landuse});
    // The row count is read as a float and then truncated, so a file may hold it with a decimal
    // point.
    float rows = 0.0f;
    body.readLine({&p_.values[0], &p_.values[1], &rows});
    p_.rows = record_support::truncatedField(body, rows);
    body.readLine({&p_.implement});
    // Only a cultivator has a position line.
    if (p_.implement == kCultivator) {
        float position = 0.0f;
        body.readLine({&position});
        p_.position = record_support::truncatedField(body, position);
    }
    // Files written for "98.4" end the line after parameter 11; a ninth number missing is 0.
    body.readFloats(std::span(p_.values).subspan(5, 9), 7);
}

// Writes the lines in the order readBody expects them, including the cultivator-only position
// line. A change to the layout has to be made in both methods.
void OperationsRecord::writeParameterLines(std::ostream& out, bool withParameters12And13) const {
    const std::span<const float> v(p_.values);
    model_line::Line line(out);
    line.put(p_.landuse);
    line.put("  #landuse\n");
    line.put(model_line::FixedList{v.first(2), 4});
    line.put(" ");
    line.put(p_.rows);
    line.put("\n");
    line.put(p_.implement);
    line.put(" # pcode - ");
    line.put(implementComment(p_.implement));
    line.put("\n");
    if (p_.implement == kCultivator) {
        line.put(p_.position);
        line.put(" # cultposition\n");
    }
    // Counting from index 5, nine values reach parameter 13 and seven stop at parameter 11, the
    // shortest line readBody accepts.
    line.put(model_line::FixedList{v.subspan(5, withParameters12And13 ? 9 : 7), 4});
    line.put("\n\n");
}

void OperationsRecord::print(std::ostream& out) const {
    printComments(out);
    writeParameterLines(out, true);
}

void OperationsRecord::writeManagement(std::ostream& out, bool withKey) const {
    if (withKey) out << getKey() << '\n';
    printComments(out);
    // Only the 98.4 format drops parameters 12 and 13; print keeps them whatever version is
    // configured, so record files lose nothing.
    writeParameterLines(out, managementVersionCode() != kManagementVersion984);
    if (forms().records.operationEntryBlankLine) out << '\n';
}

void OperationsRecord::writeResidueOperation(const DatabaseRecord& residue, int eventType, int /*disturbFlag*/,
                                             float firstAmount, float secondAmount, int plantIndex,
                                             std::ostream& out) const {
    const std::span<const float> v(p_.values);
    // The entry is this operation under a derived key, but its comment lines come from the residue
    // record.
    out << getKey() << "_RES\n";
    residue.printComments(out);
    out << trov::strprintf("%d  #landuse\n", p_.landuse);
    out << trov::strprintf("%.4f %.4f %d\n", static_cast<double>(v[0]), static_cast<double>(v[1]), p_.rows);
    const bool byFraction = forms().records.residueRemovalByFraction;
    // Event types 6, 7 and 25 become operation codes 12, 13 and 19. Another event type writes
    // neither a code line here nor amounts below, so callers should pass one of these three.
    switch (eventType) {
        case 6: out << "12   # residue addition - disturb\n"; break;
        case 7:
            out << (byFraction ? "13  # residue removal - disturb \n" : "13  # residue removal (flat) - disturb \n");
            break;
        case 25:
            out << (byFraction ? "19  # residue removal by fraction - disturb \n"
                               : "19  # residue removal (tand and flat) - disturb \n");
            break;
        default: break;
    }
    // These are parameters 5 to 13, with no version check, unlike writeManagement.
    out << joinFloats(formatFixed4, v.subspan(5, 9)) << '\n';
    const double first = static_cast<double>(firstAmount);
    const double second = static_cast<double>(secondAmount);
    switch (eventType) {
        case 7: out << trov::strprintf(byFraction ? "%.4f #  amount\n" : "%.4f #  amount\n\n\n", first); break;
        case 6:
            out << trov::strprintf("%d  # plant index\n", plantIndex);
            out << trov::strprintf("%.4g # amount\n\n\n", first);
            break;
        case 25:
            // The order of the two amounts depends on the form: by fraction, standing comes before
            // flat; otherwise flat comes first. In both cases firstAmount is the standing part and
            // secondAmount the flat part.
            if (byFraction) {
                out << trov::strprintf("%.4f #  stand amount\n", first);
                out << trov::strprintf("%.4f #  flat amount\n\n\n", second);
            } else {
                out << trov::strprintf("%.4f #  amount flat\n", second);
                out << trov::strprintf("%.4f #  amount standing\n\n\n", first);
            }
            break;
        default: break;
    }
}

// The landuse and the three placeholders are fixed text, so the record's own values do not show in
// a built-in block. The codeLine text must bring its own newline, since none is added.
void OperationsRecord::writeBuiltInHead(std::ostream& out, const char* title, const char* codeLine) const {
    out << getKey() << "    # " << title << '\n';
    printComments(out);
    out << "1  # landuse <CROPLAND>\n";
    out << "0 0 0  # place holder for interrill frag,non-frag, rows\n";
    out << codeLine;
}

namespace {
// Rotations hold percentages, in the desktop and the runner alike; the model takes fractions.
double modelShare(float stored) { return static_cast<double>(share_unit::fractionOf(stored)); }
}  // namespace

void OperationsRecord::writeBurning(std::ostream& out) const {
    writeBuiltInHead(out, "Burning", "15  # burning\n");
    // Nine zeros stand where an ordinary operation writes parameters 5 to 13; the shares follow on
    // their own lines, standing before flat.
    out << "0 0 0 0 0 0 0 0 0\n";
    out << trov::strprintf("%.4g \n", modelShare(p_.burnedStanding));
    out << trov::strprintf("%.4g  \n\n\n", modelShare(p_.burnedFlat));
}

void OperationsRecord::writeShredding(std::ostream& out) const {
    writeBuiltInHead(out, "Shredding", "14  # shredding\n");
    out << "0 0 0 0 0 0 0 0 0\n";
    out << trov::strprintf("%.4g  # amount\n\n\n", modelShare(p_.shredded));
}

void OperationsRecord::writeHerbicide(std::ostream& out) const {
    writeBuiltInHead(out, "Herbicide", "17  # herbicide\n");
    out << "0 0 0 0 0 0 0 0 0\n\n\n";
}

void OperationsRecord::writeSilage(std::ostream& out) const {
    writeBuiltInHead(out, "Silage", "16  # silage\n");
    out << "0 0 0 0 0 0 0 0 0\n\n\n";
}

std::string OperationsRecord::getParameterText(int index, bool english, std::optional<std::string_view> text,
                                               bool textInEnglish) const {
    if (!operationsDBIsIndex(index)) return {};
    if (text) {
        // Whole-number parameters have no unit, so their text goes back unchanged; the others are
        // converted between the two unit systems.
        if (isWholeNumber(index)) return std::string(*text);
        return record_support::convertTypedText(operationsDBUnitOf(index), *text, textInEnglish, english);
    }
    switch (index) {
        case kRowsIndex: return trov::strprintf("%d", p_.rows);
        case kImplementIndex:
            return p_.implement >= 1 && p_.implement <= 4 ? kImplementWords[static_cast<size_t>(p_.implement - 1)] : "";
        // Any position other than 1 shows as rear mounted, including the 0 of a record that never
        // had a position line.
        case kPositionIndex: return p_.position == 1 ? kFrontMounted : kRearMounted;
        default:
            return record_support::shortNumber(
                record_support::toShown(operationsDBUnitOf(index), p_.values[static_cast<size_t>(index)], english));
    }
}

// A text that is not a number, or an unknown implement word, leaves the value as it was.
void OperationsRecord::setParameterText(int index, std::string_view text, bool english) {
    if (!operationsDBIsIndex(index)) return;
    switch (index) {
        case kRowsIndex:
            if (std::optional<int> v = scanInt(text)) p_.rows = *v;
            return;
        case kImplementIndex:
            for (size_t i = 0; i < kImplementWords.size(); ++i)
                if (text == kImplementWords[i]) p_.implement = static_cast<int>(i) + 1;
            return;
        // Any text other than the front wording stores 2, so this case always changes the
        // position.
        case kPositionIndex: p_.position = text == kFrontMounted ? 1 : 2; return;
        default:
            if (std::optional<float> v = scanFloat(text))
                p_.values[static_cast<size_t>(index)] = static_cast<float>(record_support::toStored(operationsDBUnitOf(index), *v, english));
    }
}
