#pragma once
// Impoundment definitions (type code 11): the database and its record.

#include "engine/config/RecordDatabase.h"

class ImpoundRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the impoundment parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The impoundment parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The impoundment parameters of a copy.
    void copyParametersFrom(const ImpoundRecord& source);
};

class ImpoundDB : public RecordDatabase<ImpoundRecord> {
public:
    ImpoundDB(std::string_view name, std::string_view path, int flag, bool load);
};
