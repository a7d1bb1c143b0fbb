#include "engine/config/CropDB.h"

CropDB::CropDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 0) {}

// The plant parameter lines are not read or written yet: only the comment lines.
void CropRecord::print(std::ostream& out) const { printComments(out); }
void CropRecord::readBody(LineSource&) {}
void CropRecord::copyParametersFrom(const CropRecord&) {}
