#include "engine/config/ChannelDB.h"

ChannelDB::ChannelDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 10) {}

// The channel parameter lines are not read or written yet: only the comment lines.
void ChannelRecord::print(std::ostream& out) const { printComments(out); }
void ChannelRecord::readBody(LineSource&) {}
void ChannelRecord::copyParametersFrom(const ChannelRecord&) {}
