/*
 * Reads, prints and edits residue records, whose kind number decides what the value line holds.
 * readBody and print follow the same layout for each kind, while writeManagement gives output only
 * for the herbicide and burning kinds. The editor methods address those same two kinds by index,
 * and the short overloads supply the record's own kind. Everything read is kept in one value
 * struct, so a copy is a single assignment.
 */
#include "engine/config/records/ResidueDB.h"

#include "engine/config/databases/RecordBodyReader.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"

using trov::strprintf;

namespace {

constexpr int kHerbicideKind = 5;
constexpr int kBurningKind = 6;

// The pointer refers to the text inside the key, so it is valid only while that key is unchanged;
// an unset key prints as nothing.
const char* text(const std::optional<std::string>& key) { return key ? key->c_str() : ""; }

void keepWord(std::optional<std::string>& key, size_t count, size_t position, const std::string& word) {
    // The count is how many fields were scanned and the position is zero-based, so a word at
    // position 2 needs a count of at least 3. Otherwise the key stays unset rather than becoming
    // an empty string.
    if (count > position) key = word;
}

}  // namespace

ResidueDB::ResidueDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 7) {}

int ResidueDB::parameterCount(int kind) {
    if (kind == kHerbicideKind) return ResidueRecord::kHerbicideCount;
    if (kind == kBurningKind) return ResidueRecord::kBurningCount;
    // Kinds other than herbicide and burning have nothing to edit, which also makes parameterName
    // answer "?" for each index.
    return 0;
}

std::string ResidueDB::parameterName(int kind, int index) const {
    if (index < 0 || index >= parameterCount(kind)) return "?";
    // One name list serves both kinds, with the burning names after the herbicide ones: burning
    // index 2 looks up kHerbicideCount + 2.
    return parameterName(kind == kBurningKind ? index + ResidueRecord::kHerbicideCount : index);
}

// Keys in a value line are single words; a key that is missing stays unset.
void ResidueRecord::readBody(LineSource& in) {
    RecordBodyReader body(in, "Residue", *this);
    body.read({&v_.kind}, 1);  // a kind that does not read passes its value line over
    // These kinds mix numbers with key words that may be absent, so the raw line is fetched and
    // scanned here, and the missing parts are judged afterwards.
    if (v_.kind == 1 || v_.kind == 2 || v_.kind == 7) {
        const std::optional<std::string> line = body.line();
        if (!line) return;
        // The first number is taken on its own before namesOperation() is asked which layout
        // applies; the scans below read it again with the rest.
        v_.sourceKind = scanInt(*line).value_or(0);
        std::string first, second;
        size_t n = 0;
        size_t required = 0;
        if (v_.kind == 1) {
            // With an operation, a line such as "2 0.5 OP CROP" scans four fields, the operation
            // at position 2 and the crop at 3. Without one, "2 0.5 CROP" scans three and the crop
            // moves to position 2.
            n = namesOperation() ? RecordBodyReader::scan(*line, {&v_.sourceKind, &v_.addedAmount, &first, &second})
                                 : RecordBodyReader::scan(*line, {&v_.sourceKind, &v_.addedAmount, &second});
            if (namesOperation()) keepWord(v_.operationKey, n, 2, first);
            keepWord(v_.cropKey, n, namesOperation() ? 3 : 2, second);
            required = 2;
        } else if (v_.kind == 2) {
            // A third word is scanned in either case but kept only when the record names an
            // operation.
            n = RecordBodyReader::scan(*line, {&v_.sourceKind, &v_.removedAmount, &first});
            if (namesOperation()) keepWord(v_.operationKey, n, 2, first);
            required = 2;
        } else {
            n = RecordBodyReader::scan(*line, {&v_.sourceKind, &v_.standingFraction, &v_.flatFraction, &first});
            if (namesOperation()) keepWord(v_.operationKey, n, 3, first);
            // This kind has two fractions after the source number, so three numbers are needed and
            // the operation key moves to position 3.
            required = 3;
        }
        // Only missing numbers are a fault; a line without its keys is accepted.
        if (n < required) body.fault("a number is missing or is not a number");
        return;
    }
    switch (v_.kind) {
        case 3: body.readLine({&v_.kind3[0], &v_.kind3[1]}); break;
        case 4: body.readLine({&v_.kind4}); break;
        case kHerbicideKind:
            body.readLine({&v_.herbicideActive, &v_.herbicide[0], &v_.herbicide[1], &v_.herbicide[2],
                           &v_.herbicide[3], &v_.herbicideDecomposition});
            break;
        case kBurningKind:
            body.readLine({&v_.burning[0], &v_.burning[1], &v_.burning[2], &v_.burning[3], &v_.burning[4]});
            break;
        // Taking the line keeps the source in step, so that whatever is read next does not start
        // on this value line.
        default: body.line(); break;  // a kind of no known layout: its line is passed over
    }
}

void ResidueRecord::print(std::ostream& out) const {
    printComments(out);
    out << strprintf("%d\n", v_.kind);
    // Each case has to keep the field order of readBody. A kind with no case here writes its
    // number but no value line.
    switch (v_.kind) {
        case 1:
            if (namesOperation())
                out << strprintf("%d %f %s %s\n", v_.sourceKind, double(v_.addedAmount), text(v_.operationKey),
                                 text(v_.cropKey));
            else
                out << strprintf("%d %f %s\n", v_.sourceKind, double(v_.addedAmount), text(v_.cropKey));
            break;
        case 2:
            if (namesOperation())
                out << strprintf("%d %f %s\n", v_.sourceKind, double(v_.removedAmount), text(v_.operationKey));
            else
                out << strprintf("%d %f\n", v_.sourceKind, double(v_.removedAmount));
            break;
        case 3: out << strprintf("%f %f\n", double(v_.kind3[0]), double(v_.kind3[1])); break;
        case 4: out << strprintf("%f\n", double(v_.kind4)); break;
        case kHerbicideKind:
            out << strprintf("%d %f %f %f %f %d\n", v_.herbicideActive, double(v_.herbicide[0]),
                             double(v_.herbicide[1]), double(v_.herbicide[2]), double(v_.herbicide[3]),
                             v_.herbicideDecomposition);
            break;
        case kBurningKind:
            out << strprintf("%f %f %f %f %f\n", double(v_.burning[0]), double(v_.burning[1]),
                             double(v_.burning[2]), double(v_.burning[3]), double(v_.burning[4]));
            break;
        case 7:
            if (namesOperation())
                out << strprintf("%d %f %f %s\n", v_.sourceKind, double(v_.standingFraction), double(v_.flatFraction),
                                 text(v_.operationKey));
            else
                out << strprintf("%d %f %f\n", v_.sourceKind, double(v_.standingFraction), double(v_.flatFraction));
            break;
        default: break;
    }
    // Two empty lines close the record, whatever its kind.
    out << "\n\n";
}

void ResidueRecord::writeManagement(std::ostream& out) const {
    if (v_.kind == kHerbicideKind) {
        out << strprintf("   %d    # flag active herb\n", v_.herbicideActive);
        // Four significant digits are written here, while print uses six decimals: 0.123456
        // becomes 0.1235 in the management file and stays 0.123456 in the record file.
        out << strprintf("   %.4g %.4g %.4g %.4g \n", double(v_.herbicide[0]), double(v_.herbicide[1]),
                         double(v_.herbicide[2]), double(v_.herbicide[3]));
        out << strprintf("   %d  # decomp flag\n", v_.herbicideDecomposition);
    } else if (v_.kind == kBurningKind) {
        out << strprintf("   %.4g %.4g %.4g %.4g %.4g\n", double(v_.burning[0]), double(v_.burning[1]),
                         double(v_.burning[2]), double(v_.burning[3]), double(v_.burning[4]));
    }
}

// The old form handed back its shared text buffer unchanged for a kind or
// index without a value; here that is the empty text.
std::string ResidueRecord::getParameterText(int kind, int index, bool, std::optional<std::string_view> typed,
                                            bool) const {
    // A typed text comes back unchanged, since the unit flags have no effect on residue
    // parameters.
    if (typed) return std::string(*typed);
    if (kind == kHerbicideKind) {
        if (index == 0) return strprintf("%d", v_.herbicideActive);
        // Index 0 is the active flag, so the four numbers sit one lower in their array: index 3
        // reads herbicide[2]. setParameterText uses the same mapping.
        if (index >= 1 && index <= 4) return strprintf("%0.4g", double(v_.herbicide[size_t(index - 1)]));
        if (index == 5) return strprintf("%d", v_.herbicideDecomposition);
    } else if (kind == kBurningKind && index >= 0 && index < kBurningCount) {
        return strprintf("%0.4g", double(v_.burning[size_t(index)]));
    }
    return {};
}

// A text that does not read leaves the value as it was.
void ResidueRecord::setParameterText(int kind, int index, std::string_view typed, bool) {
    // Falling back to the current value is what makes unreadable input harmless to the stored
    // number.
    auto setFloat = [&](float& value) { value = scanFloat(typed).value_or(value); };
    auto setInt = [&](int& value) { value = scanInt(typed).value_or(value); };
    if (kind == kHerbicideKind) {
        if (index == 0) setInt(v_.herbicideActive);
        if (index >= 1 && index <= 4) setFloat(v_.herbicide[size_t(index - 1)]);
        if (index == 5) setInt(v_.herbicideDecomposition);
    } else if (kind == kBurningKind && index >= 0 && index < kBurningCount) {
        setFloat(v_.burning[size_t(index)]);
    }
}

// The count follows the current kind, so it changes when a record of another kind is read or
// copied in.
int ResidueRecord::editorParameterCount() const { return ResidueDB::parameterCount(v_.kind); }

std::string ResidueRecord::getParameterText(int index, bool english) const {
    return getParameterText(v_.kind, index, english);
}

void ResidueRecord::setParameterText(int index, std::string_view typed, bool english) {
    setParameterText(v_.kind, index, typed, english);
}

// The kind and the optional operation and crop keys travel along with the numbers, so an unset key
// in the source also clears the one here.
void ResidueRecord::copyParametersFrom(const ResidueRecord& source) { v_ = source.v_; }
