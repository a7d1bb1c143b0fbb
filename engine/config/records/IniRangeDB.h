#pragma once
// Rangeland initial-condition records (type code 9): the database and its
// record, one named set of 18 starting values of a rangeland overland flow
// element, written into the initial-conditions section of its management file.

#include <ostream>
#include <string_view>

#include "engine/config/databases/RecordDatabase.h"
#include "engine/config/databases/UnitTextRecord.h"

class IniRangeRecord : public FloatParameterRecord<18> {
public:
    IniRangeRecord(std::string_view key, std::string_view name) : FloatParameterRecord(key, name) {}

    int getLanduse() const { return landuse_; }
    void setLanduse(int code) { landuse_ = code; }

    // The comment lines, the landuse line and the two parameter lines.
    void print(std::ostream& out) const override { writeManagement(out, false); }
    void readBody(LineSource& in) override;
    // The record body; as a management-file entry the key line comes first and
    // "description 0" to "description 2" stand in place of the comment lines.
    void writeManagement(std::ostream& out, bool withKey) const;
    void copyParametersFrom(const IniRangeRecord& source);

protected:
    ParameterUnit unitOf(int index) const override;

private:
    int landuse_ = 2;
};

class IniRangeDB : public RecordDatabase<IniRangeRecord> {
public:
    IniRangeDB(std::string_view name, std::string_view path, int flag, bool load);
};
