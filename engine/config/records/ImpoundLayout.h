#pragma once
// Where an impoundment record's values go: the fields of each line of its
// record body and model block, in order, each with its unit kind (L length,
// A area, V discharge, '-' none), and the editor's parameters of each structure
// group, which follow the same lines. One description serves the reader, the
// writers, the copy and the editor, for a record (R) or a const one.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/config/records/ImpoundDB.h"
#include "engine/config/text/NumberLines.h"

class RecordBodyReader;

namespace impound_layout {

template <class R>
using FloatPtr = std::conditional_t<std::is_const_v<R>, const float*, float*>;
template <class R>
using IntPtr = std::conditional_t<std::is_const_v<R>, const int*, int*>;

template <class R>
struct Slot {
    FloatPtr<R> value;
    char unit;
};
template <class R>
using Line = std::vector<Slot<R>>;

// Consecutive entries of a value array from first on, one per unit letter.
template <class R, class Values>
Line<R> valuesLine(Values& values, std::string_view units, size_t first = 0) {
    Line<R> line;
    for (size_t i = 0; i < units.size(); ++i) line.push_back({&values[first + i], units[i]});
    return line;
}

template <class R>
Line<R> tailLine(R& r) {
    return {{&r.tail1, '-'}, {&r.tail2, '-'}, {&r.tail3, '-'}};
}

// The three drop spillway lines of type 1, 2 or 3; another type has only the third.
template <class R>
std::array<Line<R>, 3> dropLines(R& r, int type) {
    const Line<R> circularBarrel{
        {&r.drop7, 'L'}, {&r.drop10, 'L'}, {&r.drop11, 'L'}, {&r.drop12, '-'}, {&r.drop13, 'L'}};
    const Line<R> boxRiser{{&r.drop2, 'L'}, {&r.drop3, 'L'}, {&r.drop4, 'L'}, {&r.drop5, '-'}, {&r.drop6, '-'}};
    switch (type) {
        case 1:
            return {Line<R>{{&r.drop1, 'L'}, {&r.drop4, 'L'}, {&r.drop5, '-'}, {&r.drop6, '-'}}, circularBarrel,
                    tailLine(r)};
        case 2:
            return {boxRiser, circularBarrel, tailLine(r)};
        case 3:
            return {boxRiser,
                    Line<R>{{&r.drop8, 'L'},
                            {&r.drop9, 'L'},
                            {&r.drop10, 'L'},
                            {&r.drop11, 'L'},
                            {&r.drop12, '-'},
                            {&r.drop13, 'L'}},
                    tailLine(r)};
        default:
            return {Line<R>{}, Line<R>{}, tailLine(r)};
    }
}

// The perforated riser shares some drop spillway values (and the tail).
template <class R>
std::array<Line<R>, 3> riserLines(R& r) {
    return {valuesLine<R>(r.riserValue, "LLLLLAL"),
            Line<R>{{&r.drop10, 'L'},
                    {&r.drop11, 'L'},
                    {&r.drop12, '-'},
                    {&r.drop7, 'L'},
                    {&r.riserExtra1, '-'},
                    {&r.drop5, '-'},
                    {&r.drop6, '-'},
                    {&r.riserExtra2, '-'}},
            tailLine(r)};
}

// Values 1 to 6 and 7 to 9 of culvert n (0 or 1).
template <class R>
std::array<Line<R>, 2> culvertLines(R& r, size_t n) {
    return {valuesLine<R>(r.culvertValue[n], "ALLL-L"), valuesLine<R>(r.culvertValue[n], "---", 6)};
}

template <class R>
std::array<Line<R>, 2> emergencyLines(R& r) {
    return {valuesLine<R>(r.emergencyValue, "L--LL"), valuesLine<R>(r.emergencyValue, "-L-L-", 5)};
}

template <class R>
Line<R> rockFillLine(R& r) {
    return valuesLine<R>(r.rockFillValue, "LLLLL");
}
template <class R>
Line<R> filterFenceLine(R& r) {
    return valuesLine<R>(r.filterFenceValue, "LLLL");
}
template <class R>
Line<R> miscLine(R& r) {
    return valuesLine<R>(r.miscValue, "LLL-L");
}

// The values of a line, in order.
template <class R>
std::vector<float> valuesOf(const Line<R>& line) {
    std::vector<float> out;
    for (const Slot<R>& s : line) out.push_back(*s.value);
    return out;
}

inline std::string lineText(number_lines::FloatFormat format, const Line<const ImpoundRecord>& line) {
    return number_lines::joinFloats(format, valuesOf(line));
}

// Reads the next line into the line's fields; an empty line of fields reads nothing.
void readLine(RecordBodyReader& in, const Line<ImpoundRecord>& line);
void copyLine(const Line<ImpoundRecord>& to, const Line<const ImpoundRecord>& from);

// The editor's parameters of a structure group.
enum class ParamKind { Value, Integer, Size, Table };
enum class Table { DischargeStage, DischargeFlow, SalStage, SalArea, SalLength };

template <class R>
struct Param {
    ParamKind kind;
    FloatPtr<R> value = nullptr;
    IntPtr<R> integer = nullptr;
    char unit = '-';
    Table table = Table::DischargeStage;
};

template <class R>
void appendValues(std::vector<Param<R>>& out, std::span<const Line<R>> lines) {
    for (const Line<R>& line : lines)
        for (const Slot<R>& s : line) out.push_back({ParamKind::Value, s.value, nullptr, s.unit});
}

// The parameters of group 0 to 10, in the order their values take in the model block.
template <class R>
std::vector<Param<R>> groupParameters(R& r, int group) {
    std::vector<Param<R>> out;
    auto lines = [&out](const auto& list) { appendValues<R>(out, std::span<const Line<R>>(list)); };
    auto table = [&out](Table t, char unit) { out.push_back({ParamKind::Table, nullptr, nullptr, unit, t}); };
    switch (group) {
        case 0:
        case 1:
        case 2:
            lines(dropLines(r, group + 1));
            break;
        case 3:
        case 10: {
            const size_t n = group == 3 ? 0 : 1;
            out.push_back({ParamKind::Integer, nullptr, &r.culvertSetting[n]});
            lines(culvertLines(r, n));
            break;
        }
        case 4:
            lines(std::array{rockFillLine(r)});
            break;
        case 5:
            lines(emergencyLines(r));
            break;
        case 6:
            table(Table::DischargeStage, 'L');
            table(Table::DischargeFlow, 'V');
            break;
        case 7:
            lines(std::array{filterFenceLine(r)});
            break;
        case 8:
            lines(riserLines(r));
            break;
        case 9:
            lines(std::array{miscLine(r)});
            out.push_back({ParamKind::Size, nullptr, &r.structureSize});
            out.push_back({ParamKind::Integer, nullptr, &r.miscSetting});
            table(Table::SalStage, 'L');
            table(Table::SalArea, 'A');
            table(Table::SalLength, 'L');
            break;
        default:
            break;
    }
    return out;
}

}  // namespace impound_layout
