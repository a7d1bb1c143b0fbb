#include "engine/config/RangeDB.h"

RangeDB::RangeDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 3) {}

// The rangeland plant parameter lines are not read or written yet: only the comment lines.
void RangeRecord::print(std::ostream& out) const { printComments(out); }
void RangeRecord::readBody(LineSource&) {}
void RangeRecord::copyParametersFrom(const RangeRecord&) {}
