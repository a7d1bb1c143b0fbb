#pragma once
// One channel segment of a watershed: its map geometry, its slope profile, its
// soil, its channel definition record and its results of the last run.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/projects/watershed/WsElement.h"

class ChannelRecord;
class ProjectNet;
class slope;

// The channels' scratch profiles: a watershed's own profile as read, and a chosen one
// scaled to its channel. Kept in the process's scratch folder, never the user's slopes folder.
inline constexpr const char* kChannelReadProfile = "temporary.slp";
inline constexpr const char* kChannelChosenProfile = "temporary.sl_";
// Where a channel's profile name lies: a scratch name in the scratch folder, a
// full path as it stands, any other name in the slopes folder.
std::string channelProfilePath(std::string_view fileName);

class WsChannel : public MapSegment {
public:
    enum Code { kDischargeVolume = 5, kSedimentYield = 6 };

    WsChannel(ProjectNet& owner, std::string_view elementName);
    ~WsChannel();
    WsChannel(const WsChannel&) = delete;
    WsChannel& operator=(const WsChannel&) = delete;

    WsChannel* next() const { return next_; }
    ProjectNet& owner() const { return *owner_; }
    // "C<number>" as read or given.
    const std::string& elementName() const { return elementName_; }
    // The label "C%d" the user sees: the number of the element's name. The
    // sequence number is the run's own and never shows.
    std::string name() const;
    int number() const;
    // The channel's place in the last channel input written, by which the
    // run's summary lists it.
    int sequenceNumber() const { return sequenceNumber_; }
    void setSequenceNumber(int n) { sequenceNumber_ = n; }
    void renumber(int n);

    float direction() const { return direction_; }
    float directionRadians() const;
    // Stores the direction and gives the profile its aspect, turned by the
    // watershed's orientation.
    void setDirection(float degrees);
    bool outlet() const { return outlet_; }
    void setOutlet(bool on) { outlet_ = on; }

    const std::string& soilName() const { return soilName_; }
    void setSoilName(std::string_view name) { soilName_ = std::string(name); }
    // The key of the channel definition record.
    const std::string& definitionName() const { return definitionName_; }
    void setDefinition(std::string_view key) { definitionName_ = std::string(key); }
    // The management file copied from the definition record; nothing without one.
    const std::optional<std::string>& definitionText() const { return definitionText_; }
    void refreshDefinitionText();
    ChannelRecord* definitionRecord() const;
    // The record's block of the channel input; nothing without a record.
    void writeDefinition(std::ostream& out) const;

    const std::string& profileFileName() const { return profileFileName_; }
    slope* profile() const { return profile_.get(); }
    // Of the profile; 0 without one.
    float length() const;
    float width() const;
    // A new total length of the profile.
    void setLength(float length);
    void setWidth(float width);
    // Reads the profile from the slopes folder (a name beginning with '/' as
    // it is), stretched to the length (0 keeps its own), keeping the width of
    // the previous profile. False when the file gave no profile.
    bool loadProfile(const std::string& file, float length);
    void scaleProfile(float factor, float length);

    // The channel's line of the watershed summary: "%s %d %f %f".
    void readSummaryLine(std::string_view line);
    float summaryValue(int code, bool metric) const;
    float dischargeVolume() const { return results_.dischargeVolume; }
    float sedimentYield() const { return results_.sedimentYield; }
    // ---- watershed run support ----
    void clearResults() { results_ = {}; }
    // ---- end of watershed run support ----

private:
    friend class ProjectNet;
    WsChannel* next_ = nullptr;
    ProjectNet* owner_;
    std::string elementName_;
    float direction_ = 0;
    std::string soilName_;
    std::optional<std::string> definitionText_;
    std::string profileFileName_;
    bool outlet_ = false;
    std::string definitionName_;
    int sequenceNumber_ = 0;
    FlowResults results_;
    std::unique_ptr<slope> profile_;
};
