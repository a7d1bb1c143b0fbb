#pragma once
// Rangeland initial-condition records (type code 9): the database and its record.

#include "engine/config/RecordDatabase.h"

class IniRangeRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the rangeland initial-condition parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The rangeland initial-condition parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The rangeland initial-condition parameters of a copy.
    void copyParametersFrom(const IniRangeRecord& source);
};

class IniRangeDB : public RecordDatabase<IniRangeRecord> {
public:
    IniRangeDB(std::string_view name, std::string_view path, int flag, bool load);
};
