/*
 * Ties one watershed channel to the slope profile it owns and to a definition record it looks up
 * by key. loadProfile finds the file through channelProfilePath and replaces the whole profile;
 * the setters for length, width and aspect then act on that object. The record is searched afresh
 * at each use, but definitionText_ is a copy, so refreshDefinitionText has to follow a change of
 * key. Likewise a newly loaded profile gets its aspect only from a later setDirection.
 */
#include "engine/projects/watershed/WsChannel.h"

#include "engine/config/records/ChannelDB.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/ScratchFolder.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsElement.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace {

// Null without a manager or the database, and for a record of another type, which dynamic_cast
// turns to null; callers must test the result.
ChannelRecord* channelRecord(std::string_view key) {
    Database* db = gDatabaseManager ? gDatabaseManager->findDatabase("ChannelDef") : nullptr;
    return db ? dynamic_cast<ChannelRecord*>(db->findRecordByKey(key)) : nullptr;
}

bool isChannelScratchProfile(std::string_view fileName) {
    return equalsIgnoringCase(fileName, kChannelReadProfile) || equalsIgnoringCase(fileName, kChannelChosenProfile);
}

}  // namespace

std::string channelProfilePath(std::string_view fileName) {
    const std::string name = trov::normalizeSeparators(fileName);
    // The whole name is compared, so a scratch name with a folder in front counts as an ordinary
    // slopes file.
    if (isChannelScratchProfile(name)) return trov::joinPath(scratchFolderOr(gDirectories.getSlopesDir()), name);
    return !name.empty() && name.front() == '/' ? name : trov::joinPath(gDirectories.getSlopesDir(), name);
}

WsChannel::WsChannel(ProjectNet& owner, std::string_view elementName)
    : owner_(&owner), elementName_(elementName), sequenceNumber_(elementNumberOf(elementName)) {}

// Defined here because the header only declares slope, and unique_ptr needs the complete type to
// delete it.
WsChannel::~WsChannel() = default;

std::string WsChannel::name() const { return trov::strprintf("C%d", number()); }

int WsChannel::number() const { return elementNumberOf(elementName_); }

void WsChannel::renumber(int n) {
    elementName_ = trov::strprintf("C%d", n);
    sequenceNumber_ = n;
}

float WsChannel::directionRadians() const { return direction_ * kDegreesToRadians; }

void WsChannel::setDirection(float degrees) {
    direction_ = degrees;
    // With direction 300 and orientation 350 this gives 330, then 360 - 20 = 340. Equal angles
    // give 360, which the last test brings to 0. Each test takes off one turn at most, so both
    // angles are expected within 0 to 360.
    float a = 360 - degrees + 270;
    if (a >= 360) a -= 360;
    const float o = owner_->orientation();
    a = a > o ? a - o : 360 - (o - a);
    if (a >= 360) a -= 360;
    if (profile_) profile_->setAspect(a);
}

void WsChannel::refreshDefinitionText() {
    definitionText_.reset();
    if (const ChannelRecord* r = definitionRecord()) {
        if (const std::string* text = r->getDefinitionText()) definitionText_ = *text;
    }
}

ChannelRecord* WsChannel::definitionRecord() const { return channelRecord(definitionName_); }

void WsChannel::writeDefinition(std::ostream& out) const {
    if (const ChannelRecord* r = definitionRecord()) r->writeChannelInput(out);
}

float WsChannel::length() const { return profile_ ? profile_->getLength() : 0.0f; }

float WsChannel::width() const { return profile_ ? profile_->getWidth() : 0.0f; }

void WsChannel::setLength(float length) {
    // The last stretch of the profile takes up the difference; the others stay.
    if (profile_ && length > 0 && length != profile_->getLength()) profile_->scaleLength(1.0f, length);
}

void WsChannel::setWidth(float width) {
    if (profile_) profile_->setWidth(width);
}

bool WsChannel::loadProfile(const std::string& file, float length) {
    const float keptWidth = !profileFileName_.empty() && profile_ ? profile_->getWidth() : 0.0f;
    profileFileName_ = file;
    auto fresh = std::make_unique<slope>(channelProfilePath(file));
    // A good profile has a length above 0, which the division below needs: 50 stretched to 100
    // gives the factor 2.
    const bool good = fresh->getErrorCount() == 0 && fresh->getLength() > 0;
    if (good && length > 0) fresh->scaleLength(length / fresh->getLength(), length);
    if (keptWidth > 0) fresh->setWidth(keptWidth);
    // The new profile and its file name stay even when the load failed; false does not mean the
    // old ones were kept.
    profile_ = std::move(fresh);
    return good;
}

void WsChannel::scaleProfile(float factor, float length) {
    if (profile_) profile_->scaleLength(factor, length);
}

void WsChannel::readSummaryLine(std::string_view line) { results_.readSummaryLine(line); }

float WsChannel::summaryValue(int code, bool metric) const {
    if (code == kDischargeVolume) return results_.discharge(metric);
    if (code == kSedimentYield) return results_.sediment(metric);
    return 0;
}
