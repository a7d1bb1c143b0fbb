#include "engine/config/DailyIrrDB.h"

DailyIrrDB::DailyIrrDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 12) {}

DailyIrrRecord* DailyIrrDB::addRecord(std::string_view key, std::string_view name, int, int type) {
    DailyIrrRecord* record = RecordDatabase::addRecord(key, name);
    record->dailyType = type;
    return record;
}

// The daily irrigation parameter lines are not read or written yet: only the comment lines.
void DailyIrrRecord::print(std::ostream& out) const { printComments(out); }
void DailyIrrRecord::readBody(LineSource&) {}
void DailyIrrRecord::copyParametersFrom(const DailyIrrRecord& source) { dailyType = source.dailyType; }
