#pragma once
// Plant-growth records (type code 0): the database and its record.

#include "engine/config/RecordDatabase.h"

class CropRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the plant parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The plant parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The plant parameters of a copy.
    void copyParametersFrom(const CropRecord& source);
};

class CropDB : public RecordDatabase<CropRecord> {
public:
    CropDB(std::string_view name, std::string_view path, int flag, bool load);
};
