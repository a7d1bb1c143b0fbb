/*
 * Holds the preferences of a session and derives texts from them. Construction sets defaults first
 * and then reads the program folder's configuration file, which may load a profile over them.
 * Model, management and climate versions are kept as numbers, from which labels, program names and
 * file names are built on request. Indexed settings pass a range check first, so a write to an
 * unknown index is dropped.
 */
#include "engine/config/session/Configuration.h"

#include <algorithm>
#include <fstream>

#include "engine/config/session/ConfigurationText.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ManagementVersion.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace {

// The model program of a year: <stem>_2012, <stem>_2024, else <stem>.
std::string programForYear(int year, std::string_view stem) {
    std::string name(stem);
    if (year == 2012 || year == 2024) name += "_" + std::to_string(year);
    return trov::programFileName(name + ".exe");
}

}  // namespace

Configuration::Configuration(const std::string& installDir) : forms_(forms().configuration) {
    if (forms_.manyChannels) maxChannels_ = kRunnerMaxChannels;
    if (forms().management.fixedVersion) managementVersionCode_ = kManagementVersion20171;
    setDefaults(config_text::programFolderFile(installDir, "default.pro"));
    profileChanged_ = true;
    // Slots 13 to 19 are zeroed here, before the extension file is read, so that this cannot wipe
    // anything a profile loads later.
    std::fill(ksat_.begin() + 13, ksat_.end(), 0.0);
    // The tables must exist before the extension file is read, since its RENAME_OP and HIDE_OP
    // lines change them.
    initOperationTypes();
    // Only whether the marker file opens counts, not its content. This has to be known before the
    // next call: without it the title, add, RENAME_OP and HIDE_OP lines are ignored, and a rem
    // line moves its file the other way, from the "_bak" name back.
    if (auto marker = trov::findFileIgnoringCase("loadconfig.txt")) extension_ = std::ifstream(*marker).is_open();
    readExtensionFile(installDir);
}

Configuration::~Configuration() = default;

void Configuration::setCalTol(float percent) {
    if (auto v = config_text::truncateToInt(percent)) calTol_ = *v;
}

bool Configuration::setDefaultProject(std::string_view path) { return config_text::assignBounded(defaultProject_, path, kPathCapacity); }
bool Configuration::setTemplate(std::string_view path) { return config_text::assignBounded(template_, path, kPathCapacity); }
bool Configuration::setSoilVersion(std::string_view version) {
    return config_text::assignBounded(soilVersion_, version, kVersionCapacity);
}

// The year takes precedence; the stored label is returned only while the year is neither 2012 nor
// 2024.
std::string Configuration::getModelLabel() const {
    if (modelYear_ == 2012) return "TROV 2012";
    if (modelYear_ == 2024) return "TROV 2024";
    return modelLabel_;
}

void Configuration::setModelByLabel(std::string_view label) {
    modelLabel_ = label.substr(0, kVersionCapacity);
    modelYear_ = label == "TROV 2012" ? 2012 : 2024;
}

std::string Configuration::getModelExeName() const { return programForYear(modelYear_, "trov"); }
std::string Configuration::getLongRunModelExeName() const { return programForYear(modelYear_, "trov1000"); }

// The text member is mutable because this const getter stores its result there, which is what an
// unknown code then gets back.
std::string Configuration::getManagementVersion() const {
    switch (managementVersionCode_) {
        case 984: managementVersionText_ = "98.4"; break;
        case 20171: managementVersionText_ = "2017.1"; break;
        case 20245: managementVersionText_ = "2024.5"; break;
        default: break;
    }
    return managementVersionText_;
}

int Configuration::setManagementVersion(std::string_view text) {
    // Read and scaled in single precision, as the code has always been made.
    std::optional<int> code;
    if (auto v = scanFloat(text)) {
        // The product must be rounded to float before it is truncated: "2017.1" is held as about
        // 2017.09998, whose exact tenfold, 20170.9998, would truncate to 20170, while the nearest
        // float is 20171.
        float scaled = *v * 10.0f;
        code = config_text::truncateToInt(scaled);
    }
    // Text without a number, or a number too large for an int, selects 984, that is "98.4".
    managementVersionCode_ = code.value_or(984);
    return managementVersionCode_;
}

std::string Configuration::climateDataVersion() const { return climateDataVersion_ == 1995 ? "1995" : "2015"; }

int Configuration::setClimateDataVersion(std::string_view text) {
    // Text that gives no integer falls back to 2015, which leads to stations2015.txt and
    // parfiles-2015.zip.
    climateDataVersion_ = scanInt(text).value_or(2015);
    return climateDataVersion_;
}

std::string Configuration::stationListFileName() const { return trov::strprintf("stations%d.txt", climateDataVersion_); }
std::string Configuration::parameterArchiveFileName() const {
    return trov::strprintf("parfiles-%d.zip", climateDataVersion_);
}

bool Configuration::isGraphicsOptionOn(int index) const {
    // Slots never set hold a zero character, which also reads as off.
    return index >= 0 && index < kGraphicsOptionCount && graphics_[static_cast<std::size_t>(index)] == 'Y';
}

void Configuration::setGraphicsOption(int index, bool on) {
    if (index >= 0 && index < kGraphicsOptionCount) graphics_[static_cast<std::size_t>(index)] = on ? 'Y' : 'N';
}

// Self is deduced as const or non-const, so one range check serves getters and setters and the
// pointer keeps the caller's constness. It is null for a layer outside 0 to 2, so callers test it
// before use.
template <typename Self>
auto Configuration::layerOf(Self& self, int layer) -> decltype(&self.legends_[0]) {
    return layer >= 0 && layer < kLegendLayerCount ? &self.legends_[static_cast<std::size_t>(layer)] : nullptr;
}

int Configuration::getLegendColor(int layer) const {
    const LegendLayer* l = layerOf(*this, layer);
    return l ? l->colour : 0;
}
void Configuration::setLegendColor(int layer, int colour) {
    if (LegendLayer* l = layerOf(*this, layer)) l->colour = colour;
}
int Configuration::getLegendClassCount(int layer) const {
    const LegendLayer* l = layerOf(*this, layer);
    return l ? l->classCount : 0;
}
void Configuration::setLegendClassCount(int layer, int count) {
    // The shading functions use this count as a copy length on arrays of ten, so the clamp keeps
    // them in bounds: 14 becomes 10, -1 becomes 0.
    if (LegendLayer* l = layerOf(*this, layer)) l->classCount = std::clamp(count, 0, kMaxLegendClasses);
}
bool Configuration::getLegendUserClasses(int layer) const {
    const LegendLayer* l = layerOf(*this, layer);
    return l && l->userClasses;
}
void Configuration::setLegendUserClasses(int layer, bool on) {
    if (LegendLayer* l = layerOf(*this, layer)) l->userClasses = on;
}

int Configuration::getShadingClasses(int layer, std::span<float> lows, std::span<float> highs) const {
    const LegendLayer* l = layerOf(*this, layer);
    if (!l || l->classCount < 1) return 0;
    const auto n = static_cast<std::size_t>(l->classCount);
    // Both spans are checked before either copy, so a caller never gets lows without the matching
    // highs.
    if (lows.size() < n || highs.size() < n) return 0;
    std::copy_n(l->lows.begin(), n, lows.begin());
    std::copy_n(l->highs.begin(), n, highs.begin());
    return l->classCount;
}

void Configuration::setShadingClasses(int layer, std::span<const float> lows, std::span<const float> highs) {
    LegendLayer* l = layerOf(*this, layer);
    // The length comes from the layer, not from the spans, so setLegendClassCount has to come
    // first. With a count of 4, the first four values are taken and slots 4 to 9 keep their old
    // limits.
    if (!l || l->classCount < 1) return;
    const auto n = static_cast<std::size_t>(l->classCount);
    if (lows.size() < n || highs.size() < n) return;
    std::copy_n(lows.begin(), n, l->lows.begin());
    std::copy_n(highs.begin(), n, l->highs.begin());
}

template <typename Self>
auto Configuration::optionFlagOf(Self& self, int code) -> decltype(&self.optionAskKeepLength_) {
    switch (code) {
        case 0: return &self.optionAskKeepLength_;
        case 1: return &self.optionKeepLength_;
        case 2: return &self.optionWarnHillShape_;
        case 5: return &self.normalizedSlopeScale_;
        // Codes 3 and 4 also end here: they are border thicknesses, handled by their own pair of
        // functions.
        default: return nullptr;
    }
}

void Configuration::getOptionFlag(int code, bool& flag) const {
    // An unknown code leaves the caller's variable as it was, so it should be initialised before
    // the call.
    if (const bool* f = optionFlagOf(*this, code)) flag = *f;
}

void Configuration::setOptionFlag(int code, bool flag) {
    if (bool* f = optionFlagOf(*this, code)) *f = flag;
}

void Configuration::getBorderThickness(int code, int& value) const {
    if (code == 3) value = hillBorderThickness_;
    if (code == 4) value = channelBorderThickness_;
}

void Configuration::setBorderThickness(int code, int value) {
    if (code == 3) hillBorderThickness_ = value;
    if (code == 4) channelBorderThickness_ = value;
}

double Configuration::soilRestrictKsat(int index) const {
    return index >= 0 && index < kKsatCount ? ksat_[static_cast<std::size_t>(index)] : 0.0;
}

int Configuration::addDatabaseFile(std::string_view kind, std::string_view path) {
    return gDatabaseManager ? gDatabaseManager->addDatabaseFile(kind, path, 0) : 0;
}
