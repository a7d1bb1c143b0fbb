#pragma once
// Channel definitions (type code 10): the database and its record.

#include "engine/config/RecordDatabase.h"

class ChannelRecord : public DatabaseRecord {
public:
    using DatabaseRecord::DatabaseRecord;

    // The comment lines, then the channel parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The channel parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The channel parameters of a copy.
    void copyParametersFrom(const ChannelRecord& source);
};

class ChannelDB : public RecordDatabase<ChannelRecord> {
public:
    ChannelDB(std::string_view name, std::string_view path, int flag, bool load);
};
