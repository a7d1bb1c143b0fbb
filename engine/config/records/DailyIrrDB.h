#pragma once
// Daily irrigation records (type code 12): the irrigation of one day, a
// sprinkler application or a list of furrow events; the database and its record.

#include <vector>

#include "engine/config/records/IrrFurrowEvent.h"
#include "engine/config/databases/RecordDatabase.h"

class DailyIrrRecord : public DatabaseRecord {
   public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the daily irrigation parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The daily irrigation parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The daily irrigation parameters of a copy, its furrow events included.
    void copyParametersFrom(const DailyIrrRecord& source);

    // Replaces the furrow events by count new ones (none for a count below 1);
    // the caller fills them in.
    void setEventCount(int count);

    int dailyType = 0;     // 1 sprinkler, 2 furrow
    float dailyDepth = 0;  // metres
    float dailyRate = 0;   // m/s
    float dailyNozzleEnergy = 0;
    // Always the size of dailyEvents.
    int dailyEventCount = 0;
    std::vector<FurrowEvent> dailyEvents;
};

class DailyIrrDB : public RecordDatabase<DailyIrrRecord> {
   public:
    DailyIrrDB(std::string_view name, std::string_view path, int flag, bool load);
    // Appended at the end (not by name), with the type; the third argument is ignored.
    DailyIrrRecord* addRecord(std::string_view key, std::string_view name, int ignored, int type);
};
