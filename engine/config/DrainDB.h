#pragma once
// Drainage records (type code 6): the database and its record.

#include "engine/config/RecordDatabase.h"

class DrainRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the drainage parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The drainage parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The drainage parameters of a copy.
    void copyParametersFrom(const DrainRecord& source);
};

class DrainDB : public RecordDatabase<DrainRecord> {
public:
    DrainDB(std::string_view name, std::string_view path, int flag, bool load);
};
