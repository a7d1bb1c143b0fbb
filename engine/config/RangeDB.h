#pragma once
// Rangeland plant records (type code 3): the database and its record.

#include "engine/config/RecordDatabase.h"

class RangeRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the rangeland plant parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The rangeland plant parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The rangeland plant parameters of a copy.
    void copyParametersFrom(const RangeRecord& source);
};

class RangeDB : public RecordDatabase<RangeRecord> {
public:
    RangeDB(std::string_view name, std::string_view path, int flag, bool load);
};
