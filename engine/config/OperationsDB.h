#pragma once
// Operation records (type code 1): the database and its record.

#include "engine/config/RecordDatabase.h"

class OperationsRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the operation parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The operation parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The operation parameters of a copy.
    void copyParametersFrom(const OperationsRecord& source);
};

class OperationsDB : public RecordDatabase<OperationsRecord> {
public:
    OperationsDB(std::string_view name, std::string_view path, int flag, bool load);
};
