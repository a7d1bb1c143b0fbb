#pragma once
// Irrigation schedules (type code 4): the database and its record.

#include "engine/config/RecordDatabase.h"

class IrrRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the irrigation parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The irrigation parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The irrigation parameters of a copy.
    void copyParametersFrom(const IrrRecord& source);

    int irrSchedule = 0;    // 1 depletion level, 2 fixed date
    int irrSystemType = 0;  // 1 sprinkler, 2 furrow
};

class IrrDB : public RecordDatabase<IrrRecord> {
public:
    IrrDB(std::string_view name, std::string_view path, int flag, bool load);
    // Appended at the end (not by name), with the schedule and system type.
    IrrRecord* addRecord(std::string_view key, std::string_view name, int schedule, int systemType);
};
