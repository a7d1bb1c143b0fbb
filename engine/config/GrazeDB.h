#pragma once
// Grazing schedules (type code 8): the database and its record.

#include "engine/config/RecordDatabase.h"

class GrazeRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the grazing parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The grazing parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The grazing parameters of a copy.
    void copyParametersFrom(const GrazeRecord& source);
};

class GrazeDB : public RecordDatabase<GrazeRecord> {
public:
    GrazeDB(std::string_view name, std::string_view path, int flag, bool load);
};
