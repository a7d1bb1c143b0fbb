#pragma once
// Contouring records (type code 5): the database and its record, four numbers
// that describe one contouring layout (row grade, ridge height, row length and
// row spacing), written into the contouring section of the management file for
// every period of contouring of a cropland rotation.

#include <ostream>
#include <string_view>

#include "engine/config/databases/RecordDatabase.h"
#include "engine/config/databases/UnitTextRecord.h"

class ContourRecord : public FloatParameterRecord<4> {
public:
    ContourRecord(std::string_view key, std::string_view name) : FloatParameterRecord(key, name) {}

    // The comment lines and the parameter line of a record file.
    void print(std::ostream& out) const override;
    void readBody(LineSource& in) override;
    // One management-file entry, for the configured management-file version;
    // firstDay and lastDay are days of the year, contouring2012 is 0 or 1.
    void writeManagement(std::ostream& out, int firstDay, int lastDay, bool withKey, int contouring2012) const;
    // The same for a given version code (984 is "98.4": no days and no option).
    void writeManagement(std::ostream& out, int firstDay, int lastDay, bool withKey, int contouring2012,
                         int versionCode) const;
    void copyParametersFrom(const ContourRecord& source) { values_ = source.values_; }

protected:
    // 0 the row grade (a fraction, shown in percent); 1 to 3 lengths in metres.
    ParameterUnit unitOf(int index) const override { return index == 0 ? kPercentUnit : kMetresFeetUnit; }
};

class ContourDB : public RecordDatabase<ContourRecord> {
public:
    ContourDB(std::string_view name, std::string_view path, int flag, bool load);
};
