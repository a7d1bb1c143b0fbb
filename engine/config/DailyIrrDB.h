#pragma once
// Daily irrigation records (type code 12): the database and its record.

#include "engine/config/RecordDatabase.h"

class DailyIrrRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the daily irrigation parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The daily irrigation parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The daily irrigation parameters of a copy.
    void copyParametersFrom(const DailyIrrRecord& source);

    int dailyType = 0;  // 1 sprinkler, 2 furrow
};

class DailyIrrDB : public RecordDatabase<DailyIrrRecord> {
public:
    DailyIrrDB(std::string_view name, std::string_view path, int flag, bool load);
    // Appended at the end (not by name), with the type; the third argument is ignored.
    DailyIrrRecord* addRecord(std::string_view key, std::string_view name, int ignored, int type);
};
