#include "engine/config/ContourDB.h"

ContourDB::ContourDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 5) {}

// The contouring parameter lines are not read or written yet: only the comment lines.
void ContourRecord::print(std::ostream& out) const { printComments(out); }
void ContourRecord::readBody(LineSource&) {}
void ContourRecord::copyParametersFrom(const ContourRecord&) {}
