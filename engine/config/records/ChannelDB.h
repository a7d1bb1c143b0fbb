#pragma once
// Channel definitions (type code 10): the hydraulics of a watershed channel
// and the management that grows on it; the database and its record.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/databases/RecordDatabase.h"

class ChannelRecord : public DatabaseRecord {
   public:
    using DatabaseRecord::DatabaseRecord;

    static constexpr int kValueCount = 13;
    static constexpr int kParameterCount = 17;

    // The comment lines, then the channel parameter lines of a record file.
    void print(std::ostream& out) const override;
    // The channel parameter lines that follow the comment lines.
    void readBody(LineSource& in) override;
    // The channel parameters of a copy.
    void copyParametersFrom(const ChannelRecord& source);

    // The channel's block of the watershed channel input.
    void writeChannelInput(std::ostream& out) const;
    // The management rotation file; null when the record has none.
    const std::string* getDefinitionText() const { return managementPath ? &*managementPath : nullptr; }

    // Editor text of parameter 0 to 16. Without a typed text: the stored value in
    // the wanted units. With one: the text converted from the units it was typed
    // in (textEnglish) to the wanted ones.
    std::string getParameterText(int index, bool english, std::optional<std::string_view> text, bool textEnglish) const;
    int editorParameterCount() const override { return kParameterCount; }
    std::string getParameterText(int index, bool english) const override;
    void setParameterText(int index, std::string_view text, bool english) override;

    int channelShape = 0;      // 1 triangular, 2 naturally eroded
    int controlStructure = 0;  // 0 none ... 4 rating curve at the outlet
    int frictionMethod = 0;    // 1 CREAMS, 2 friction slope equal to bed slope
    int channelReserved = 0;   // always 0
    std::array<float, kValueCount> channelValue{};
    std::optional<std::string> managementPath;

   private:
    std::string managementShown() const;
};

class ChannelDB : public RecordDatabase<ChannelRecord> {
   public:
    ChannelDB(std::string_view name, std::string_view path, int flag, bool load);
};
