// The center pivots: one "Irrigation" block each, a key per line, the span
// lists as comma-separated numbers.

#include <array>

#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedReader.h"
#include "platform/core/Format.h"

// Reads one pivot block to its end whether or not the project has room for the pivot. A null from
// addPivot is reported, but the lines that follow must still be consumed, or the reader would go
// on in the middle of the block.
void WatershedReader::readIrrigation() {
    CenterPivot* pivot = net_.addPivot();
    if (!pivot)
        report(trov::strprintf("A watershed keeps at most %d center pivots; the pivot is not kept on line",
                               static_cast<int>(ProjectNet::kMaxPivots)));
    // Takes the values of a pivot that is not kept, and goes away with them on return.
    CenterPivot unkept(0);
    CenterPivot& target = pivot ? *pivot : unkept;
    // The end of the file ends the block without a word.
    readBlockLines(nullptr, [&] { readPivotLine(target); });
}

// Reads month/day/year, where a part without a readable number becomes 1. A part whose slash is
// absent keeps the default of PivotDate: "7/15" sets month 7 and day 15 and leaves the year alone.
PivotDate WatershedReader::readDate() {
    PivotDate d;
    d.month = in_.readInt().value_or(1);
    if (in_.accept('/')) d.day = in_.readInt().value_or(1);
    if (in_.accept('/')) d.year = in_.readInt().value_or(1);
    return d;
}

// Reads numbers until one cannot be read or no comma follows. Values beyond kMaxSpans are read but
// dropped, and the flag makes one report for the whole list instead of one per value.
std::vector<float> WatershedReader::readFloatList() {
    std::vector<float> values;
    in_.accept('=');
    bool tooMany = false;
    while (const std::optional<float> value = in_.readFloat()) {
        if (values.size() < static_cast<size_t>(CenterPivot::kMaxSpans))
            values.push_back(*value);
        else
            tooMany = true;
        if (!in_.skipPast(',')) break;
    }
    if (tooMany)
        report(trov::strprintf("A pivot keeps at most %d values per span list on line", CenterPivot::kMaxSpans));
    return values;
}

// The place of a key in kKeys is its case number below, so a key added or moved in the table needs
// the same change in the switch.
void WatershedReader::readPivotLine(CenterPivot& pivot) {
    static constexpr std::array<std::string_view, 14> kKeys{
        "Radius",      "Pivot",          "Capacity",      "On",               "Sprinkler", "Time",
        "Spans",       "SpanLengths",    "NozzleSpacings", "PipeDiameters",   "NozzleElevations",
        "Pressures",   "ComputePressure", "CenterPressure"};
    // When no key matches, k ends at 14, the size of the table, and the default case passes over
    // the line.
    size_t k = 0;
    while (k < kKeys.size() && !in_.acceptText(kKeys[k], true)) ++k;
    switch (k) {
        case 0: pivot.setRadius(valueFloat()); break;
        case 1:
            pivot.setX(valueFloat());
            if (in_.accept(',')) pivot.setY(readFloat());
            break;
        case 2: pivot.setCapacity(valueFloat()); break;
        case 3:
            in_.accept('=');
            pivot.setStartDate(readDate());
            // Without the dash the end date stays as it was.
            if (in_.accept('-')) pivot.setEndDate(readDate());
            break;
        case 4: pivot.setSprinkler(valueToken()); break;
        case 5: pivot.setRevolutionTime(valueFloat()); break;
        case 6: {
            // A count that cannot be read keeps the current one.
            const int spans = valueInt().value_or(pivot.spanCount());
            if (spans > CenterPivot::kMaxSpans)
                report(trov::strprintf("A pivot has at most %d spans on line", CenterPivot::kMaxSpans));
            pivot.setSpanCount(spans);
            break;
        }
        case 7: pivot.setSpanLengths(readFloatList()); break;
        case 8: pivot.setNozzleSpacings(readFloatList()); break;
        case 9: pivot.setPipeDiameters(readFloatList()); break;
        case 10: pivot.setNozzleElevations(readFloatList()); break;
        case 11: pivot.setPressures(readFloatList()); break;
        // Only 1 turns this on; another number or none turns it off.
        case 12: pivot.setComputePressure(valueInt().value_or(0) == 1); break;
        case 13: pivot.setCenterPressure(valueFloat()); break;
        default: break;  // no key of a pivot
    }
}
