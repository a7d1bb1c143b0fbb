#include "engine/config/DrainDB.h"

DrainDB::DrainDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 6) {}

// The drainage parameter lines are not read or written yet: only the comment lines.
void DrainRecord::print(std::ostream& out) const { printComments(out); }
void DrainRecord::readBody(LineSource&) {}
void DrainRecord::copyParametersFrom(const DrainRecord&) {}
