#pragma once
// What the channel editor edits, apart from its window: the profile, soil and
// channel definition chosen for one channel, the texts and chart it shows,
// and Save, which checks everything first and then stores all of it in the
// channel or nothing.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/common/ScratchSlope.h"
#include "engine/projects/watershed/WsChannel.h"

class WsChannel;
class slope;
class soil;

namespace channel_edit {

inline constexpr int kChartPositions = 50;
// The slope list's entry for the channel's own profile, under this text.
inline constexpr const char* kCurrentProfileEntry = "Current, Click to Change";
inline constexpr const char* kCurrentProfileFile = kScratchSlopeName;
// The chosen profile, scaled to the channel's length, until Save.
inline constexpr const char* kScratchProfile = kChannelChosenProfile;

struct ProfileChart {
    std::vector<float> x, y;            // evenly spaced positions
    std::vector<float> pointX, pointY;  // the profile's own points
    std::string xLabel, yLabel;
};

// True for the entry of the channel's own profile (any case).
bool isCurrentProfileEntry(std::string_view entryName);
// The channel definition records' names in the database's order; none without the database.
std::vector<std::string> channelTypeNames();

class ChannelEdit {
public:
    explicit ChannelEdit(WsChannel& channel);
    ~ChannelEdit();
    ChannelEdit(const ChannelEdit&) = delete;
    ChannelEdit& operator=(const ChannelEdit&) = delete;

    WsChannel& channel() const { return *channel_; }
    // The profile shown: the channel's own until another slope file is chosen.
    slope* profile() const;
    bool profileChosen() const { return chosenProfile_ != nullptr; }
    soil& editedSoil() const { return *soil_; }
    const std::string& slopePath() const { return slopePath_; }
    const std::string& soilPath() const { return soilPath_; }
    const std::string& managementPath() const { return managementPath_; }
    void setManagementPath(std::string path) { managementPath_ = std::move(path); }
    // The definition record's key at start, a record name after a choice.
    const std::string& definition() const { return definition_; }
    // The "Channel Type" name of the definition: the name of the record keyed by it, else itself.
    std::string definitionShownName() const;
    float originalLength() const { return originalLength_; }

    // A slope entry (path relative to the slopes folder, no extension): copies it
    // onto the scratch profile, scaled to the channel's length with its width.
    // The "Current, Click to Change" entry goes back to the channel's own profile. Returns an error text
    // when the scratch file cannot be written; the profile is then unchanged.
    std::optional<std::string> chooseSlope(const std::string& entryName);
    void chooseSoil(const std::string& entryName);
    // A "Channel Type" name; its record, when there is one, names the management.
    void chooseDefinition(const std::string& name);
    // Re-reads the soil file (after the soil editor saved it).
    void reloadSoil();

    // Texts of the window, in metres or feet.
    std::string lengthText(bool metric) const;
    static std::string widthLabel(bool metric);
    std::string widthText(bool metric) const;
    // The management file's name without folder and extension.
    std::string managementName() const;
    ProfileChart chart(bool metric) const;

    // The width as entered, in metres; nothing for a text that is no number
    // greater than 0.
    static std::optional<float> parseWidth(std::string_view text, bool metric);
    // Save: with a valid width stores the soil entry (none keeps the soil), the
    // chosen profile, the width and the definition, and returns nothing; with an
    // invalid one returns the refusal and leaves the channel as it was.
    std::optional<std::string> apply(const std::optional<std::string>& soilEntry, std::string_view widthText,
                                     bool metric);

private:
    WsChannel* channel_;
    float originalLength_;
    std::unique_ptr<slope> chosenProfile_;
    std::unique_ptr<soil> soil_;
    std::string slopePath_, soilPath_, managementPath_, definition_;
};

}  // namespace channel_edit
