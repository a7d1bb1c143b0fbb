#include "engine/config/records/DrainDB.h"

#include "engine/config/databases/RecordBodyReader.h"
#include "platform/core/Format.h"

DrainDB::DrainDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 6) {}

std::string DrainDB::unitName(int index, bool english) {
    switch (index) {
        case 0:
        case 2: return english ? "inches" : "meters";
        case 1: return english ? "inches/day" : "mm/day";
        case 3: return english ? "feet" : "meters";
        default: return {};
    }
}

// Depth and diameter in metres or inches, the drainage coefficient in mm/day or
// inches/day, the spacing in metres or feet.
ParameterUnit DrainRecord::unitOf(int index) const {
    static constexpr ParameterUnit kMetresInches{ParameterUnit::Kind::Scaled, 1.0, unit_factor::kInchesPerMetre};
    static constexpr ParameterUnit kMetresPerDay{ParameterUnit::Kind::Scaled, 1000.0, unit_factor::kInchesPerMetre};
    switch (index) {
        case 1: return kMetresPerDay;
        case 3: return kMetresFeetUnit;
        default: return kMetresInches;  // 0 and 2
    }
}

void DrainRecord::readBody(LineSource& in) {
    RecordBodyReader reader(in, "Drainage", *this);
    auto& v = values_;
    if (reader.readLine({&landuse_})) reader.readLine({&v[0], &v[1], &v[2], &v[3]});
}

// The parameter line ends with a blank and is followed by two empty lines.
void DrainRecord::writeManagement(std::ostream& out, bool withKey) const {
    if (withKey) out << getKey() << '\n';
    printComments(out);
    const auto& v = values_;
    out << trov::strprintf("%d  #landuse\n", landuse_);
    out << trov::strprintf("%.5f %.5f %.5f %.5f \n\n\n", v[0], v[1], v[2], v[3]);
}

void DrainRecord::copyParametersFrom(const DrainRecord& source) {
    landuse_ = source.landuse_;
    values_ = source.values_;
}
