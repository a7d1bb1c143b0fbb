#include "engine/config/ImpoundDB.h"

ImpoundDB::ImpoundDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 11) {}

// The impoundment parameter lines are not read or written yet: only the comment lines.
void ImpoundRecord::print(std::ostream& out) const { printComments(out); }
void ImpoundRecord::readBody(LineSource&) {}
void ImpoundRecord::copyParametersFrom(const ImpoundRecord&) {}
