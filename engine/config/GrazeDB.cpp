#include "engine/config/GrazeDB.h"

GrazeDB::GrazeDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 8) {}

// The grazing parameter lines are not read or written yet: only the comment lines.
void GrazeRecord::print(std::ostream& out) const { printComments(out); }
void GrazeRecord::readBody(LineSource&) {}
void GrazeRecord::copyParametersFrom(const GrazeRecord&) {}
