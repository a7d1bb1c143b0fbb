#pragma once
// Residue treatments (type code 7): the database and its record.

#include "engine/config/RecordDatabase.h"

class ResidueRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the residue parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The residue parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The residue parameters of a copy.
    void copyParametersFrom(const ResidueRecord& source);
};

class ResidueDB : public RecordDatabase<ResidueRecord> {
public:
    ResidueDB(std::string_view name, std::string_view path, int flag, bool load);
};
