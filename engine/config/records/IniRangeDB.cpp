/*
 * Holds the unit, reading, writing and copying rules of a record made of one landuse code and 18
 * floats. The body is three lines: the landuse, values 0 to 8, then values 9 to 17. Reading goes
 * by position, so readBody and writeManagement must keep the same order.
 */
#include "engine/config/records/IniRangeDB.h"

#include "engine/config/databases/RecordBodyReader.h"
#include "platform/core/Format.h"

namespace {

// Factors from stored metres: 0.0254 m shows as 25.4 mm or 1 inch.
constexpr ParameterUnit kMillimetresUnit{ParameterUnit::Kind::Scaled, 1000.0,
                                         1000.0 / unit_factor::kMillimetresPerInch};
constexpr ParameterUnit kCentimetresUnit{ParameterUnit::Kind::Scaled, 100.0, 100.0 / unit_factor::kCentimetresPerInch};

}  // namespace

IniRangeDB::IniRangeDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 9) {}

ParameterUnit IniRangeRecord::unitOf(int index) const {
    switch (index) {
        case 0:
        case 5:
        case 6: return kMetresFeetUnit;
        case 1: return kMillimetresUnit;
        case 2:
        case 3: return kKgPerM2Unit;
        case 4:
        case 7:
        case 8: return kCentimetresUnit;
        default: return kPercentUnit;  // 9 to 17: fractions
    }
}

void IniRangeRecord::readBody(LineSource& in) {
    RecordBodyReader reader(in, "Rangeland initial-condition", *this);
    // When a line cannot be had, reading stops and the values of the later lines stay as they
    // were.
    if (!reader.readLine({&landuse_})) return;
    auto& v = values_;
    if (!reader.readLine({&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]})) return;
    reader.readLine({&v[9], &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &v[16], &v[17]});
}

void IniRangeRecord::writeManagement(std::ostream& out, bool withKey) const {
    if (withKey) {
        out << getKey() << '\n';
        for (int line = 0; line < 3; ++line) out << trov::strprintf("description %d\n", line);
    } else {
        printComments(out);
    }
    const auto& v = values_;
    out << trov::strprintf("%d  #landuse\n", landuse_);
    // Five decimals are kept, so a stored 0.123456 comes back from the file as 0.12346.
    out << trov::strprintf("%.5f %.5f %.5f %.5f %.5f %.5f %.5f %.5f %.5f\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                           v[7], v[8]);
    out << trov::strprintf("%.5f %.5f %.5f %.5f %.5f %.5f %.5f %.5f %.5f\n", v[9], v[10], v[11], v[12], v[13], v[14],
                           v[15], v[16], v[17]);
}

// Key, name and comment lines stay those of the receiving record.
void IniRangeRecord::copyParametersFrom(const IniRangeRecord& source) {
    landuse_ = source.landuse_;
    values_ = source.values_;
}
