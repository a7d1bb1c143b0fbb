/*
 * Collects edits to a watershed channel and writes them into the channel only in apply. The choose
 * methods replace local objects and paths, while the texts and the chart are derived from
 * profile(), which prefers a newly chosen slope over the channel's own. A chosen slope is copied
 * to a scratch file and fitted to the channel's length and width; apply then has the channel load
 * that file. Values are held in metres and converted to feet only for display, so the channel must
 * outlive this object and receives metric values.
 */
#include "desktop/map/editors/ChannelEdit.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "desktop/common/Units.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Slope.h"
#include "engine/inputs/Soil.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "engine/projects/watershed/WsChannel.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace fs = std::filesystem;

namespace channel_edit {

namespace {

constexpr std::size_t kWidthTextLength = 31;

Database* channelDB() { return gDatabaseManager ? gDatabaseManager->getChannelDB() : nullptr; }

float shown(float metres, bool metric) { return metric ? metres : units::toFeet(metres); }

// The management named by the definition record of that name, under the managements folder.
std::optional<std::string> managementOfRecord(std::string_view name) {
    // The cast gives null for a missing record as well as for one of another type, so no database,
    // no channel record and no definition text all end as nullopt.
    Database* db = channelDB();
    const auto* record = db ? dynamic_cast<const ChannelRecord*>(db->findRecord(name)) : nullptr;
    const std::string* text = record ? record->getDefinitionText() : nullptr;
    if (!text) return std::nullopt;
    return trov::joinPath(gDirectories.getManagementsDir(), *text);
}

// The file a list entry ("sub/name", shown without its extension) stands for,
// in its own letter case: "ATHENA.SOL" is not found as "ATHENA.sol".
std::string listedFile(const std::string& folder, const std::string& entryName, const char* extension) {
    // The entry's subfolder is kept and only the file name takes the case found on disk:
    // "sub/ATHENA" with ".sol" gives "sub/ATHENA.SOL" if that is the file. The result stays
    // relative to the folder, since callers join or store it that way. With no match the wanted
    // name is returned unchanged.
    const std::string wanted = entryName + extension;
    const auto found = trov::findFileIgnoringCase(trov::joinPath(folder, wanted));
    return found ? (fs::path(wanted).parent_path() / found->filename()).string() : wanted;
}

}  // namespace

bool isCurrentProfileEntry(std::string_view entryName) {
    return equalsIgnoringCase(entryName, kCurrentProfileFile);
}

std::vector<std::string> channelTypeNames() {
    std::vector<std::string> names;
    if (Database* db = channelDB())
        for (auto name = db->firstRecordName(); name; name = db->nextRecordName()) names.push_back(*name);
    return names;
}

ChannelEdit::ChannelEdit(WsChannel& channel)
    : channel_(&channel),
      originalLength_(channel.length()),
      soil_(std::make_unique<soil>(trov::joinPath(gDirectories.soilsDir(), channel.soilName()))),
      slopePath_(channelProfilePath(channel.profileFileName())),
      soilPath_(trov::joinPath(gDirectories.soilsDir(), channel.soilName())),
      managementPath_(trov::joinPath(gDirectories.getManagementsDir(), channel.definitionText().value_or(""))),
      definition_(channel.definitionName()) {}

// Defined here because the owned soil and slope objects can only be deleted where their types are
// complete.
ChannelEdit::~ChannelEdit() = default;

// The pointer is borrowed: choosing another slope or calling apply can destroy the chosen profile
// behind it, so fetch it anew after either.
slope* ChannelEdit::profile() const { return chosenProfile_ ? chosenProfile_.get() : channel_->profile(); }

std::optional<std::string> ChannelEdit::chooseSlope(const std::string& entryName) {
    // The entry stands for the profile the channel has: the channel's own comes back, nothing is read.
    if (isCurrentProfileEntry(entryName)) {
        chosenProfile_.reset();
        slopePath_ = channelProfilePath(channel_->profileFileName());
        return std::nullopt;
    }
    const std::string& folder = gDirectories.getSlopesDir();
    const std::string source = trov::joinPath(folder, listedFile(folder, entryName, ".slp"));
    const std::string scratch = channelProfilePath(kScratchProfile);
    std::error_code ec;
    // A read-only scratch file left from an earlier pick would block the overwrite. The copy can
    // take over the source's permissions, so it is made writable again afterwards for save.
    if (fs::exists(scratch, ec)) trov::makeWritable(scratch);
    fs::copy_file(source, scratch, fs::copy_options::overwrite_existing, ec);
    if (ec) return trov::strprintf("Could not copy %s to %s", source.c_str(), scratch.c_str());
    trov::makeWritable(scratch);

    // Measured on the channel's own profile, not on an earlier pick, so repeated picks do not
    // build on each other.
    const slope* current = channel_->profile();
    const float length = current ? current->getLength() : 0.0f;
    const float width = current ? current->getWidth() : 0.0f;
    auto fresh = std::make_unique<slope>(scratch);
    // For a channel of 120 m and a file of 60 m the factor is 2 and the target length 120. A zero
    // length on either side skips the scaling and with it the division.
    if (length > 0 && fresh->getLength() > 0) fresh->scaleLength(length / fresh->getLength(), length);
    fresh->setWidth(width);
    if (!fresh->save()) return trov::strprintf("Could not write %s", scratch.c_str());
    // Taken over only once the file is written, so profile() does not return a slope that failed
    // to save.
    chosenProfile_ = std::move(fresh);
    slopePath_ = scratch;
    return std::nullopt;
}

void ChannelEdit::chooseSoil(const std::string& entryName) {
    soilPath_ = trov::joinPath(gDirectories.soilsDir(), listedFile(gDirectories.soilsDir(), entryName, ".sol"));
    soil_ = std::make_unique<soil>(soilPath_);
}

// Reads the same path again, which picks up changes made to the file since it was loaded.
void ChannelEdit::reloadSoil() { soil_ = std::make_unique<soil>(soilPath_); }

void ChannelEdit::chooseDefinition(const std::string& name) {
    definition_ = name;
    // A name without a management leaves the earlier path in place.
    if (auto management = managementOfRecord(name)) managementPath_ = std::move(*management);
}

std::string ChannelEdit::definitionShownName() const {
    Database* db = channelDB();
    const auto name = db ? db->nameForKey(definition_) : std::nullopt;
    // definition_ may hold a key, as apply gives the channel, or a name from the list; text that
    // is not a known key is shown as it stands.
    return name.value_or(definition_);
}

std::string ChannelEdit::lengthText(bool metric) const {
    const slope* p = profile();
    return trov::strprintf(metric ? "Channel Length (m): %.1f" : "Channel Length (ft): %.1f",
                           static_cast<double>(shown(p ? p->getLength() : 0.0f, metric)));
}

std::string ChannelEdit::widthLabel(bool metric) { return metric ? "Channel Width (m):" : "Channel Width (ft):"; }

std::string ChannelEdit::widthText(bool metric) const {
    const slope* p = profile();
    return trov::strprintf("%.1f", static_cast<double>(shown(p ? p->getWidth() : 0.0f, metric)));
}

std::string ChannelEdit::managementName() const { return pathBaseName(managementPath_); }

ProfileChart ChannelEdit::chart(bool metric) const {
    ProfileChart c;
    c.xLabel = metric ? "Distance (m)" : "Distance (ft)";
    c.yLabel = metric ? "Elevation (m)" : "Elevation (ft)";
    slope* p = profile();
    // Without a usable profile the chart has its labels but no points.
    if (!p || p->getLength() <= 0) return c;
    c.x.resize(kChartPositions);
    c.y.resize(kChartPositions);
    p->computeProfile(kChartPositions, 0, c.x, c.y, true);
    slope::shiftToEndZero(kChartPositions, c.y);
    c.pointX.resize(slope::kMaxPoints);
    c.pointY.resize(slope::kMaxPoints);
    // The buffers are sized for the maximum first, then cut to the number of points delivered; the
    // cap keeps that number within them.
    const int points = std::min(p->getElevationProfile(c.pointX, c.pointY), slope::kMaxPoints);
    c.pointX.resize(static_cast<std::size_t>(points));
    c.pointY.resize(static_cast<std::size_t>(points));
    slope::shiftToEndZero(points, c.pointY);
    // Conversion comes last, so that the curve and its points are computed and shifted in metres.
    if (!metric)
        for (auto* values : {&c.x, &c.y, &c.pointX, &c.pointY})
            for (float& v : *values) v = units::toFeet(v);
    return c;
}

std::optional<float> ChannelEdit::parseWidth(std::string_view text, bool metric) {
    const auto value = scanFloat(text.substr(0, std::min(text.size(), kWidthTextLength)));
    // Written as a negated comparison so that NaN is refused along with zero and negative numbers.
    // In feet, "10" yields about 3.05 m.
    if (!value || !(*value > 0)) return std::nullopt;
    return metric ? *value : units::toMetres(*value);
}

std::optional<std::string> ChannelEdit::apply(const std::optional<std::string>& soilEntry,
                                              std::string_view widthText, bool metric) {
    // Everything is checked before the channel changes, so a refusal leaves it as it was.
    const auto width = parseWidth(widthText, metric);
    if (!width) return std::string("Channel width is not valid.");
    if (soilEntry) channel_->setSoilName(listedFile(gDirectories.soilsDir(), *soilEntry, ".sol"));
    if (chosenProfile_) {
        // After the channel has loaded the scratch file the local slope is dropped, and profile()
        // goes back to the channel's.
        channel_->loadProfile(kScratchProfile, chosenProfile_->getLength());
        chosenProfile_.reset();
        slopePath_ = channelProfilePath(kScratchProfile);
    }
    // Set after the load, because the scratch file carries the width the channel had when the
    // slope was picked.
    channel_->setWidth(*width);
    if (Database* db = channelDB())
        if (auto key = db->keyForName(definition_)) {
            channel_->setDefinition(*key);
            channel_->refreshDefinitionText();
        }
    return std::nullopt;
}

}  // namespace channel_edit
