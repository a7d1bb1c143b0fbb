#include "engine/config/ResidueDB.h"

ResidueDB::ResidueDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 7) {}

// The residue parameter lines are not read or written yet: only the comment lines.
void ResidueRecord::print(std::ostream& out) const { printComments(out); }
void ResidueRecord::readBody(LineSource&) {}
void ResidueRecord::copyParametersFrom(const ResidueRecord&) {}
