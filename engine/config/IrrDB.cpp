#include "engine/config/IrrDB.h"

IrrDB::IrrDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 4) {}

IrrRecord* IrrDB::addRecord(std::string_view key, std::string_view name, int schedule, int systemType) {
    IrrRecord* record = RecordDatabase::addRecord(key, name);
    record->irrSchedule = schedule;
    record->irrSystemType = systemType;
    return record;
}

// The irrigation parameter lines are not read or written yet: only the comment lines.
void IrrRecord::print(std::ostream& out) const { printComments(out); }
void IrrRecord::readBody(LineSource&) {}
void IrrRecord::copyParametersFrom(const IrrRecord& source) {
    irrSchedule = source.irrSchedule;
    irrSystemType = source.irrSystemType;
}
