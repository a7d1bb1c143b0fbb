// The impoundment's block of the watershed impoundment input: a presence line
// per structure, each present structure under the record's name, then the
// general values and the stage-area-length table.

#include "engine/config/records/ImpoundDB.h"
#include "engine/config/records/ImpoundLayout.h"
#include "platform/core/Format.h"

using namespace number_lines;

using namespace impound_layout;

namespace {

// Takes a line of a const record, so the writer reads the fields through the line's pointers and
// cannot change them.
void writeLine(std::ostream& out, const Line<const ImpoundRecord>& line) {
    out << lineText(formatFixed4, line) << '\n';
}

// Every value as "<format> ", then the line end.
void writeRow(std::ostream& out, FloatFormat format, const std::vector<float>& values) {
    // A blank follows the last value too, unlike the joined lines, and an empty table still gives
    // its line end, so the number of lines stays the same.
    for (float v : values) out << format(v) << ' ';
    out << '\n';
}

}  // namespace

void ImpoundRecord::writeImpoundmentInput(std::ostream& out) const {
    const ImpoundRecord& r = *this;
    const std::string nameLine = getName() + "\n";
    printComments(out);

    out << trov::strprintf("%d\t# Drop Spillway\n", dropSpillwayType);
    // Outside 1 to 3 dropLines would still return the tail line, so the guard keeps such a type to
    // its presence line alone.
    if (dropSpillwayType >= 1 && dropSpillwayType <= 3) {
        out << nameLine;
        for (const auto& line : dropLines(r, dropSpillwayType)) writeLine(out, line);
    }

    for (size_t n = 0; n < 2; ++n) {
        out << trov::strprintf("%d %d\t# Culvert %d\n", culvertPresent[n], culvertSetting[n], static_cast<int>(n + 1));
        // An absent culvert has no name or value lines, but its setting has already gone out
        // beside the presence flag.
        if (!culvertPresent[n]) continue;
        const auto lines = culvertLines(r, n);
        out << nameLine;
        writeLine(out, lines[0]);
        // The second line holds values 7 to 9 of the culvert, then four constants that no field of
        // the record supplies.
        out << lineText(formatFixed4, lines[1]) << " 0.519 0.64 0.0289 0.9\n";
    }

    out << trov::strprintf("%d\t# Rockfill Checkdam\n", rockFillPresent);
    if (rockFillPresent) {
        out << nameLine;
        writeLine(out, rockFillLine(r));
    }

    out << trov::strprintf("%d\t# Emergency Spillway\n", emergencyType);
    if (emergencyType == 1) {
        out << nameLine;
        for (const auto& line : emergencyLines(r)) writeLine(out, line);
    } else if (emergencyType == 2) {
        // The table form takes just the fourth emergency value, as the leading stage on a line of
        // its own. The count before it covers the points of the two rows below and leaves the
        // leading stage out.
        out << nameLine << trov::strprintf("%d\n", dischargePointCount) << formatFixed4(emergencyValue[3]) << '\n';
        writeRow(out, formatWidth4, dischargeStage);
        writeRow(out, formatWidth4, dischargeFlow);
    }

    out << trov::strprintf("%d\t# Filter Fence\n", filterFencePresent);
    if (filterFencePresent) {
        out << nameLine;
        writeLine(out, filterFenceLine(r));
    }

    out << trov::strprintf("%d\t# Perforated Riser\n", riserPresent);
    if (riserPresent) {
        const auto lines = riserLines(r);
        // The order is that of riserLines: drop10, drop11, drop12 and drop7 go on the first of the
        // two lines, riserExtra1, drop5, drop6 and riserExtra2 on the second.
        const std::vector<float> shared = valuesOf(lines[1]);
        out << nameLine;
        writeLine(out, lines[0]);
        // The eight shared values take two lines, the second beginning with a blank.
        out << joinFloats(formatFixed4, std::span(shared).first(4)) << "\n "
            << joinFloats(formatFixed4, std::span(shared).subspan(4)) << '\n';
        out << lineText(formatFixed4, lines[2]) << " 0\n";
    }

    // The fifth general value goes through the plain format, so it is joined by hand after the
    // four fixed ones.
    out << joinFloats(formatFixed4, std::span(miscValue).first(4)) << ' ' << formatPlain(miscValue[4]) << '\n';
    out << trov::strprintf("%d %d\n", structureSize, miscSetting);
    out << trov::strprintf("%d\t # Number of stage-area-length points\n", salPointCount);
    // The leading stage, area and length form a line of their own and are not part of the point
    // count above.
    out << joinFloats(formatFixed4, {salLeadStage, salLeadArea, salLeadLength}) << '\n';
    writeRow(out, formatFixed4, salStage);
    writeRow(out, formatFixed4, salArea);
    writeRow(out, formatFixed4, salLength);
}
