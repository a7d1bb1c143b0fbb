/*
 * Reads, prints and copies impoundment records, which are a fixed sequence of optional structures
 * followed by a table of stage, area and length. Each structure starts with a type or presence
 * number, and its further lines exist only when that number calls for them. The layout functions
 * list the lines of a structure as slots pointing into a record, so reading, printing and copying
 * can work from the same lists. readBody and print must keep the same sequence, since nothing in
 * the file names a line. updateStructureKind and structureIndex then sum up which structure the
 * record stands for.
 */
#include "engine/config/records/ImpoundDB.h"

#include <algorithm>

#include "engine/config/records/ImpoundLayout.h"
#include "engine/config/databases/RecordBodyReader.h"
#include "platform/core/Format.h"

using namespace number_lines;

using namespace impound_layout;

ImpoundDB::ImpoundDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 11) {}

// The slots hold pointers into the record, so reading the fields fills the record directly. An
// empty line in a layout takes nothing from the input, just as printLines writes nothing for it.
void impound_layout::readLine(RecordBodyReader& in, const Line<ImpoundRecord>& line) {
    if (line.empty()) return;
    std::vector<BodyField> fields;
    for (const Slot<ImpoundRecord>& s : line) fields.emplace_back(s.value);
    in.readLine(fields);
}

void impound_layout::copyLine(const Line<ImpoundRecord>& to, const Line<const ImpoundRecord>& from) {
    // Pairs slots by position and stops at the shorter line, so both lines should come from the
    // same layout.
    for (size_t i = 0; i < to.size() && i < from.size(); ++i) *to[i].value = *from[i].value;
}

namespace {

template <size_t N>
void readLines(RecordBodyReader& in, const std::array<Line<ImpoundRecord>, N>& lines) {
    for (const Line<ImpoundRecord>& line : lines) readLine(in, line);
}

template <size_t N>
void copyLines(const std::array<Line<ImpoundRecord>, N>& to, const std::array<Line<const ImpoundRecord>, N>& from) {
    for (size_t i = 0; i < N; ++i) copyLine(to[i], from[i]);
}

template <size_t N>
void printLines(std::ostream& out, const std::array<Line<const ImpoundRecord>, N>& lines) {
    for (const auto& line : lines)
        if (!line.empty()) out << lineText(formatPlain, line) << '\n';
}

void printInt(std::ostream& out, int value) { out << trov::strprintf("%d\n", value); }

// Up to count lines of one number each; the column ends early at the end of the input.
std::vector<float> readColumn(RecordBodyReader& in, int count) {
    std::vector<float> column;
    for (int i = 0; i < count; ++i) {
        float value = 0;
        if (!in.readLine({&value})) break;
        column.push_back(value);
    }
    return column;
}

// The columns of a point table: the count is what the first column holds, and
// the others are made to hold as many (missing points read as 0).
int readTable(RecordBodyReader& in, int declared, std::initializer_list<std::vector<float>*> columns) {
    // A negative count is taken as 0, which leaves all columns empty.
    int count = std::max(0, declared);
    bool first = true;
    for (std::vector<float>* column : columns) {
        *column = readColumn(in, count);
        // If 5 points are declared but the input ends after 3 numbers of the first column, the
        // count becomes 3 and the later columns are filled up to 3 with zeros. The columns
        // therefore always have equal length.
        if (first) count = static_cast<int>(column->size());
        column->resize(static_cast<size_t>(count), 0.0f);
        first = false;
    }
    return count;
}

void printColumn(std::ostream& out, const std::vector<float>& column) {
    for (float v : column) out << formatPlain(v) << '\n';
}

}  // namespace

void ImpoundRecord::readBody(LineSource& source) {
    RecordBodyReader in(source, "Impoundment", *this);
    in.readLine({&structureKind});
    in.readLine({&dropSpillwayType});
    // The type just read also chooses which lines follow, so it is passed on to the layout.
    if (dropSpillwayType != 0) readLines(in, dropLines(*this, dropSpillwayType));
    for (size_t n = 0; n < 2; ++n) {
        in.readLine({&culvertPresent[n]});
        // An absent culvert has only its presence line, so the next line already belongs to the
        // next structure.
        if (!culvertPresent[n]) continue;
        in.readLine({&culvertSetting[n]});
        readLines(in, culvertLines(*this, n));
    }
    in.readLine({&rockFillPresent});
    if (rockFillPresent) readLine(in, rockFillLine(*this));
    in.readLine({&emergencyType});
    if (emergencyType == 1) readLines(in, emergencyLines(*this));
    if (emergencyType == 2) {
        // The stated count stays in a local until the table is read; the member then gets the
        // number of points really held.
        int declared = dischargePointCount;
        in.readLine({&declared});
        in.readLine({&emergencyValue[3]});
        // The file holds the whole stage column first and then the whole flow column, not pairs of
        // the two.
        dischargePointCount = readTable(in, declared, {&dischargeStage, &dischargeFlow});
    }
    in.readLine({&filterFencePresent});
    if (filterFencePresent) readLine(in, filterFenceLine(*this));
    in.readLine({&riserPresent});
    if (riserPresent) readLines(in, riserLines(*this));
    readLine(in, miscLine(*this));
    in.readLine({&structureSize, &miscSetting});
    int declared = salPointCount;
    in.readLine({&declared});
    in.readLine({&salLeadStage, &salLeadArea, &salLeadLength});
    salPointCount = readTable(in, declared, {&salStage, &salArea, &salLength});
}

void ImpoundRecord::print(std::ostream& out) const {
    const ImpoundRecord& r = *this;
    printComments(out);
    printInt(out, structureKind);
    printInt(out, dropSpillwayType);
    if (dropSpillwayType != 0) printLines(out, dropLines(r, dropSpillwayType));
    for (size_t n = 0; n < 2; ++n) {
        printInt(out, culvertPresent[n]);
        if (!culvertPresent[n]) continue;
        printInt(out, culvertSetting[n]);
        printLines(out, culvertLines(r, n));
    }
    printInt(out, rockFillPresent);
    // Wrapping the single line in an array lets printLines handle it, including the skip of an
    // empty line.
    if (rockFillPresent) printLines(out, std::array{rockFillLine(r)});
    printInt(out, emergencyType);
    if (emergencyType == 1) printLines(out, emergencyLines(r));
    if (emergencyType == 2) {
        printInt(out, dischargePointCount);
        out << formatPlain(emergencyValue[3]) << '\n';
        printColumn(out, dischargeStage);
        printColumn(out, dischargeFlow);
    }
    printInt(out, filterFencePresent);
    if (filterFencePresent) printLines(out, std::array{filterFenceLine(r)});
    printInt(out, riserPresent);
    if (riserPresent) printLines(out, riserLines(r));
    printLines(out, std::array{miscLine(r)});
    out << trov::strprintf("%d %d\n", structureSize, miscSetting);
    printInt(out, salPointCount);
    out << joinFloats(formatPlain, {salLeadStage, salLeadArea, salLeadLength}) << '\n';
    printColumn(out, salStage);
    printColumn(out, salArea);
    printColumn(out, salLength);
}

// Structures that the source lacks are only marked absent here; their old values stay in this
// record but are not printed. The types and presence numbers are copied before they are tested, so
// the tests reflect the source.
void ImpoundRecord::copyParametersFrom(const ImpoundRecord& s) {
    structureKind = s.structureKind;
    dropSpillwayType = s.dropSpillwayType;
    // Both sides use the same type for their layout, which makes the slots match one to one.
    if (dropSpillwayType != 0) copyLines(dropLines(*this, dropSpillwayType), dropLines(s, dropSpillwayType));
    for (size_t n = 0; n < 2; ++n) {
        culvertPresent[n] = s.culvertPresent[n];
        if (!culvertPresent[n]) continue;
        culvertSetting[n] = s.culvertSetting[n];
        culvertValue[n] = s.culvertValue[n];
    }
    rockFillPresent = s.rockFillPresent;
    if (rockFillPresent) rockFillValue = s.rockFillValue;
    emergencyType = s.emergencyType;
    if (emergencyType == 1) emergencyValue = s.emergencyValue;
    if (emergencyType == 2) {
        // Type 2 uses this one slot of emergencyValue besides its table, so the others are left
        // alone.
        emergencyValue[3] = s.emergencyValue[3];
        dischargePointCount = s.dischargePointCount;
        dischargeStage = s.dischargeStage;
        dischargeFlow = s.dischargeFlow;
    }
    filterFencePresent = s.filterFencePresent;
    if (filterFencePresent) filterFenceValue = s.filterFenceValue;
    riserPresent = s.riserPresent;
    if (riserPresent) copyLines(riserLines(*this), riserLines(s));
    miscValue = s.miscValue;
    structureSize = s.structureSize;
    miscSetting = s.miscSetting;
    salPointCount = s.salPointCount;
    salLeadStage = s.salLeadStage;
    salLeadArea = s.salLeadArea;
    salLeadLength = s.salLeadLength;
    salStage = s.salStage;
    salArea = s.salArea;
    salLength = s.salLength;
}

// The first structure found decides, so the order of the tests is a ranking: a record with a drop
// spillway and a riser gets 1. The second culvert counts only without the first, and ranks above
// rock fill although its number is 7. Call this after changing a type or presence field, as
// structureIndex relies on the result.
void ImpoundRecord::updateStructureKind() {
    if (dropSpillwayType != 0)
        structureKind = 1;
    else if (culvertPresent[0])
        structureKind = 2;
    else if (culvertPresent[1])
        structureKind = 7;
    else if (rockFillPresent)
        structureKind = 3;
    else if (emergencyType != 0)
        structureKind = 4;
    else if (filterFencePresent)
        structureKind = 5;
    else if (riserPresent)
        structureKind = 6;
    else
        structureKind = 0;
}

int ImpoundRecord::structureIndex() const {
    switch (structureKind) {
        case 1:
            // Kind 1 is spread over three indexes by spillway type: types 1 to 3 give 0 to 2, and
            // another type gives -1.
            return dropSpillwayType >= 1 && dropSpillwayType <= 3 ? dropSpillwayType - 1 : -1;
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            // Kind 4 splits in two by emergency type, which is why the indexes after it run ahead
            // of the kinds.
            return emergencyType == 1 ? 5 : emergencyType == 2 ? 6 : -1;
        case 5:
            return 7;
        case 6:
            return 8;
        case 7:
            return 10;
        // Kind 0, a record without any structure, ends here too, so callers must be ready for -1.
        default:
            return -1;
    }
}
