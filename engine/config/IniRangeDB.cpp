#include "engine/config/IniRangeDB.h"

IniRangeDB::IniRangeDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 9) {}

// The rangeland initial-condition parameter lines are not read or written yet: only the comment lines.
void IniRangeRecord::print(std::ostream& out) const { printComments(out); }
void IniRangeRecord::readBody(LineSource&) {}
void IniRangeRecord::copyParametersFrom(const IniRangeRecord&) {}
