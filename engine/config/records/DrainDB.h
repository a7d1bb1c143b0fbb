#pragma once
// Drainage records (type code 6): the database and its record, a land-use code
// and four numbers that describe one subsurface drainage layout (drain depth,
// drainage coefficient, drain diameter and drain spacing), written into the
// drainage section of the management file.

#include <ostream>
#include <string>
#include <string_view>

#include "engine/config/databases/RecordDatabase.h"
#include "engine/config/databases/UnitTextRecord.h"

class DrainRecord : public FloatParameterRecord<4> {
public:
    DrainRecord(std::string_view key, std::string_view name) : FloatParameterRecord(key, name) {}

    int getLanduse() const { return landuse_; }
    void setLanduse(int code) { landuse_ = code; }

    // The comment lines, the landuse line and the parameter line.
    void print(std::ostream& out) const override { writeManagement(out, false); }
    void readBody(LineSource& in) override;
    // The record body; with the key line in front as a management-file entry.
    void writeManagement(std::ostream& out, bool withKey) const;
    void copyParametersFrom(const DrainRecord& source);

protected:
    ParameterUnit unitOf(int index) const override;

private:
    int landuse_ = 1;
};

class DrainDB : public RecordDatabase<DrainRecord> {
public:
    DrainDB(std::string_view name, std::string_view path, int flag, bool load);

    // The unit label of a parameter: the labels of this kind come from here, not
    // from the definitions. Empty for an index outside 0 to 3.
    static std::string unitName(int index, bool english);
};
