#include "engine/config/IniDB.h"

IniDB::IniDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 2) {}

// The initial-condition parameter lines are not read or written yet: only the comment lines.
void IniRecord::print(std::ostream& out) const { printComments(out); }
void IniRecord::readBody(LineSource&) {}
void IniRecord::copyParametersFrom(const IniRecord&) {}
