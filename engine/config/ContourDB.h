#pragma once
// Contouring records (type code 5): the database and its record.

#include "engine/config/RecordDatabase.h"

class ContourRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the contouring parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The contouring parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The contouring parameters of a copy.
    void copyParametersFrom(const ContourRecord& source);
};

class ContourDB : public RecordDatabase<ContourRecord> {
public:
    ContourDB(std::string_view name, std::string_view path, int flag, bool load);
};
