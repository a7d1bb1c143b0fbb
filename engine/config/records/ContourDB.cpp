/*
 * Reads and writes the four numbers of a contouring record. readBody and print handle the single
 * parameter line of a record file, while writeManagement makes the management-file entry, whose
 * trailing fields depend on the version code and on the configured forms.
 */
#include "engine/config/records/ContourDB.h"

#include "engine/config/session/EngineForms.h"
#include "engine/config/records/ManagementVersion.h"
#include "engine/config/databases/RecordBodyReader.h"
#include "platform/core/Format.h"

ContourDB::ContourDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 5) {}

void ContourRecord::print(std::ostream& out) const {
    printComments(out);
    const auto& v = values_;
    out << trov::strprintf("%.5f %.5f %.5f %.5f\n", v[0], v[1], v[2], v[3]);
}

void ContourRecord::readBody(LineSource& in) {
    auto& v = values_;
    RecordBodyReader(in, "Contouring", *this).readLine({&v[0], &v[1], &v[2], &v[3]});
}

void ContourRecord::writeManagement(std::ostream& out, int firstDay, int lastDay, bool withKey,
                                    int contouring2012) const {
    writeManagement(out, firstDay, lastDay, withKey, contouring2012, contourVersionCode());
}

void ContourRecord::writeManagement(std::ostream& out, int firstDay, int lastDay, bool withKey, int contouring2012,
                                    int versionCode) const {
    // withKey frames the comment lines with the key before and the land-use line after; without it
    // the entry starts at the comments.
    if (withKey) out << getKey() << '\n';
    printComments(out);
    if (withKey) out << "1  #landuse\n";  // contouring is a cropland practice
    const auto& v = values_;
    // The version code is tested first, so for 984 the forms setting has no effect. Otherwise days
    // 100 to 200 with option 1 end the line with "100 200 1", or with "100 200" when the forms
    // leave the option out.
    if (versionCode == kManagementVersion984)
        out << trov::strprintf("%.5f %.5f %.5f %.5f\n\n", v[0], v[1], v[2], v[3]);
    else if (forms().records.contourWithoutOption2012)
        out << trov::strprintf("%.5f %.5f %.5f %.5f  %d %d\n\n", v[0], v[1], v[2], v[3], firstDay, lastDay);
    else
        out << trov::strprintf("%.5f %.5f %.5f %.5f  %d %d %d\n\n", v[0], v[1], v[2], v[3], firstDay, lastDay,
                               contouring2012);
}
