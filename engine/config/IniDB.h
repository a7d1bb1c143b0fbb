#pragma once
// Initial-condition records (type code 2): the database and its record.

#include "engine/config/RecordDatabase.h"

class IniRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the initial-condition parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The initial-condition parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The initial-condition parameters of a copy.
    void copyParametersFrom(const IniRecord& source);
};

class IniDB : public RecordDatabase<IniRecord> {
public:
    IniDB(std::string_view name, std::string_view path, int flag, bool load);
};
