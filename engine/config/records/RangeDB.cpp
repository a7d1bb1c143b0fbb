/*
 * Stores rangeland plant parameters and moves them between text lines, numeric access and the
 * management file. Whole numbers and floats are held in separate tables, and the index decides
 * which one is used. Reading and writing walk the same table of line ranges, which keeps the two
 * layouts in step.
 */
#include "engine/config/records/RangeDB.h"

#include <utility>
#include <vector>

#include "engine/config/databases/RecordBodyReader.h"
#include "platform/core/Format.h"

namespace {

// The four parameter lines: first and one-past-last parameter index.
constexpr std::array<std::pair<int, int>, 4> kLines{{{0, 10}, {10, 20}, {20, 30}, {30, 33}}};

}  // namespace

// The ranges are half-open and adjoin, 10 + 10 + 10 + 3 = 33, so each parameter falls on exactly
// one line.
RangeDB::RangeDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 3) {}

ParameterUnit RangeRecord::unitOf(int index) const {
    switch (index) {
        case 4:
        case 8:
        case 16:
        case 19:
        case 20: return kKgPerM2Unit;
        case 11:
        case 12:
        case 15:
        case 24:
        case 25:
        case 28:
        case 30: return kMetresFeetUnit;
        case 14:
        case 29: return kTemperatureUnit;
        // These three must stay the same indexes that isIntegerParameter names, or unit handling
        // and storage would disagree.
        case 9:
        case 18:
        case 22: return kIntegerUnit;
        default: return kPlainUnit;
    }
}

double RangeRecord::getParameter(int index) const {
    if (!hasParameter(index)) return 0;
    if (isIntegerParameter(index)) return integers_[integerSlot(index)];
    return values_[static_cast<size_t>(index)];
}

void RangeRecord::setParameter(int index, double value) {
    if (!hasParameter(index)) return;
    if (isIntegerParameter(index))
        integers_[integerSlot(index)] = static_cast<int>(value);
    else
        values_[static_cast<size_t>(index)] = static_cast<float>(value);
}

void RangeRecord::readBody(LineSource& in) {
    RecordBodyReader reader(in, "Rangeland plant", *this);
    if (!reader.readLine({&landuse_})) return;
    for (const auto& [first, last] : kLines) {
        // The fields point straight into the two tables, in index order, so reading a line stores
        // its numbers in place.
        std::vector<BodyField> fields;
        for (int i = first; i < last; ++i) {
            if (isIntegerParameter(i))
                fields.emplace_back(&integers_[integerSlot(i)]);
            else
                fields.emplace_back(&values_[static_cast<size_t>(i)]);
        }
        // A failed line ends the read, and parameters of later lines keep the values they had,
        // since nothing is reset beforehand.
        if (!reader.readLine(fields)) return;
    }
}

// Each parameter line holds its floats as "%.5f" and its whole numbers as "%d",
// separated by one blank; the last line is followed by an empty one.
void RangeRecord::writeManagement(std::ostream& out, bool withKey) const {
    if (withKey) out << getKey() << '\n';
    printComments(out);
    out << trov::strprintf("%d  #landuse\n", landuse_);
    for (const auto& [first, last] : kLines) {
        for (int i = first; i < last; ++i) {
            // The blank goes before each value but the first, which leaves none at the end of the
            // line.
            if (i > first) out << ' ';
            out << (isIntegerParameter(i) ? trov::strprintf("%d", integers_[integerSlot(i)])
                                          : trov::strprintf("%.5f", values_[static_cast<size_t>(i)]));
        }
        out << '\n';
    }
    out << '\n';
}

void RangeRecord::copyParametersFrom(const RangeRecord& source) {
    // Both tables have to be copied, because the float table does not hold parameters 9, 18 and
    // 22.
    landuse_ = source.landuse_;
    values_ = source.values_;
    integers_ = source.integers_;
}
