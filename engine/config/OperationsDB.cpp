#include "engine/config/OperationsDB.h"

OperationsDB::OperationsDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 1) {}

// The operation parameter lines are not read or written yet: only the comment lines.
void OperationsRecord::print(std::ostream& out) const { printComments(out); }
void OperationsRecord::readBody(LineSource&) {}
void OperationsRecord::copyParametersFrom(const OperationsRecord&) {}
