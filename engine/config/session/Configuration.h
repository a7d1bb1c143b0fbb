#pragma once
// The preferences of one session: the switches and values kept in the profile,
// the program title and extension settings of "trovdesk.cfg", the model and file
// versions, the watershed legends, the restricting-layer conductivities, the
// operation-type names and the URL table. One object per session, gConfiguration.
//
// The runner's forms (the configuration capabilities of EngineForms.h, taken
// when the object is built) make a configuration of the runner's working
// directory: at most 2000 channels, the management version "2017.1" whatever a
// profile says, a profile only when a "profile" line names one, no desktop-only
// profile keys (trov_version, pluvexDataVersion, management_version, calYears,
// calTol), the first 20 cropland operation types, no URL table, and nothing
// ever saved.

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/session/EngineForms.h"

namespace trov {
class LineReader;
}

class Configuration {
public:
    static constexpr int kGraphicsOptionCount = 150;
    static constexpr int kProfileGraphicsCount = 103;  // letters kept in the profile
    // The legends of the result layers, in the order the profile keeps them.
    enum LegendIndex { kSoilLossLegend = 0, kSedimentLegend = 1, kRunoffLegend = 2 };
    static constexpr int kLegendLayerCount = 3;
    static constexpr int kMaxLegendClasses = 10;
    static constexpr int kKsatCount = 20;

    // Capacities of the texts. A longer path or version is refused (the old
    // text stays and the setter returns false); a longer title or model label is
    // cut, since it is only shown.
    static constexpr std::size_t kPathCapacity = 254;
    static constexpr std::size_t kProfilePathCapacity = 255;
    static constexpr std::size_t kTitleCapacity = 255;
    static constexpr std::size_t kModelTextCapacity = 9;
    static constexpr std::size_t kVersionCapacity = 63;  // soil version and model label
    static constexpr std::size_t kUrlKeyCapacity = 254;
    static constexpr std::size_t kUrlCapacity = 255;

    static constexpr int kRunnerMaxChannels = 2000;

    // Defaults, then "trovdesk.cfg" of <install>/trovdesk with the profile it
    // names; in the runner's forms <install> is the runner's working directory.
    explicit Configuration(const std::string& installDir);
    virtual ~Configuration();
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    // Switches.
    bool getLimitRed() const { return limitRed_; }
    void setLimitRed(bool on) { limitRed_ = on; }
    bool getLimitGreen() const { return limitGreen_; }
    void setLimitGreen(bool on) { limitGreen_ = on; }
    bool is3D() const { return threeD_; }
    void set3D(bool on) { threeD_ = on; }
    bool isMetric() const { return metric_; }
    void setMetric(bool on) { metric_ = on; }
    bool getAeolaView() const { return aeolaView_; }
    void setAeolaView(bool on) { aeolaView_ = on; }
    bool getGrid() const { return grid_; }
    void setGrid(bool on) { grid_ = on; }
    bool getTrovDos() const { return trovDos_; }
    void setTrovDos(bool on) { trovDos_ = on; }
    bool getPluvexDos() const { return pluvexDos_; }
    void setPluvexDos(bool on) { pluvexDos_ = on; }
    bool getErosion() const { return erosion_; }
    void setErosion(bool on) { erosion_ = on; }
    bool getStartScreen() const { return startScreen_; }
    void setStartScreen(bool on) { startScreen_ = on; }

    // Values.
    float getValueRed() const { return valueRed_; }
    void setValueRed(float v) { valueRed_ = v; }
    float getValueGreen() const { return valueGreen_; }
    void setValueGreen(float v) { valueGreen_ = v; }
    void setZoomLevel(float v) { zoomLevel_ = v; }
    int getMaxChannels() const { return maxChannels_; }
    int getCalYears() const { return calYears_; }
    void setCalYears(int years) { calYears_ = years; }
    int getCalTol() const { return calTol_; }
    // Truncates; a value beyond the integers is refused.
    void setCalTol(float percent);

    // Texts.
    const std::string& getDefaultProject() const { return defaultProject_; }
    bool setDefaultProject(std::string_view path);
    const std::string& getTemplate() const { return template_; }
    bool setTemplate(std::string_view path);
    const std::string& getModelText() const { return modelText_; }
    const std::string& getTitle() const { return title_; }
    const std::string& soilVersion() const { return soilVersion_; }
    bool setSoilVersion(std::string_view version);
    const std::string& getProfilePath() const { return profilePath_; }

    // Model program and versions.
    int getModelYear() const { return modelYear_; }
    void setModelYear(int year) { modelYear_ = year; }
    std::string getModelLabel() const;
    void setModelByLabel(std::string_view label);
    std::string getModelExeName() const;         // "trov_2012", "trov_2024" or "trov"
    std::string getLongRunModelExeName() const;  // "trov1000_2012", "trov1000_2024" or "trov1000"
    int getManagementVersionCode() const { return managementVersionCode_; }
    // "98.4", "2017.1" or "2024.5"; another code gives the text of the previous call.
    std::string getManagementVersion() const;
    int setManagementVersion(std::string_view text);
    std::string climateDataVersion() const;  // "1995" or "2015"
    int setClimateDataVersion(std::string_view text);
    std::string stationListFileName() const;      // "stations%d.txt"
    std::string parameterArchiveFileName() const; // "parfiles-%d.zip"

    // Graphics options, indexes 0 to 149; others are off and cannot be set.
    bool isGraphicsOptionOn(int index) const;
    void setGraphicsOption(int index, bool on);

    // Watershed legends by layer 0 to 2; other layers read as 0 and are not set.
    int getLegendColor(int layer) const;
    void setLegendColor(int layer, int colour);
    int getLegendClassCount(int layer) const;
    void setLegendClassCount(int layer, int count);  // held to 0..10
    bool getLegendUserClasses(int layer) const;
    void setLegendUserClasses(int layer, bool on);
    // Copies the class limits into both spans and returns the class count; 0 and
    // nothing copied when the layer has no classes or a span is too small.
    int getShadingClasses(int layer, std::span<float> lows, std::span<float> highs) const;
    // Replaces the class limits by the first `count` values of both spans; nothing
    // happens when the count is not positive or a span is too small.
    void setShadingClasses(int layer, std::span<const float> lows, std::span<const float> highs);

    // Watershed options: 0 ask to keep the length, 1 keep the length, 2 warn on
    // a shape change, 5 normalised slope scale. Other codes do nothing.
    void getOptionFlag(int code, bool& flag) const;
    void setOptionFlag(int code, bool flag);
    // Border thickness: 3 hillslopes, 4 channels and impoundments. Other codes do nothing.
    void getBorderThickness(int code, int& value) const;
    void setBorderThickness(int code, int value);

    // Operation types: display names in table order, hidden ones included.
    void getOperationTypeNames(std::vector<std::string>& cropland, std::vector<std::string>& rangeland) const;
    // The visible display names, each followed by "\n": cropland when the flag is 1.
    std::string listVisibleOperationTypes(int cropland) const;
    std::string croplandOperationDisplayName(std::string_view defaultName) const;
    std::string rangelandOperationDisplayName(std::string_view defaultName) const;
    void renameOperationType(std::string_view oldName, std::string_view newName);
    void hideOperationType(std::string_view name);

    // Restricting-layer conductivity for 0 to 19, else 0.
    double soilRestrictKsat(int index) const;

    // Forwards an "add database" line to the database manager; 0 without one.
    int addDatabaseFile(std::string_view kind, std::string_view path);

    // Profile.
    void loadProfile(const std::string& installDir, std::string_view fileName);
    void setDefaults(std::string_view profilePath);
    void readProfile(trov::LineReader& in);
    // Writes the profile when marked changed; false when it cannot be written,
    // after a box that names the file, the failed step and the reason. The
    // runner's configuration is never written (true).
    [[nodiscard]] bool saveProfile();
    void markProfileChanged() { profileChanged_ = true; }

    // URL table; the runner has none.
    void loadUrls(const std::string& installDir, std::string_view fileName);
    std::optional<std::string> getUrl(std::string_view key) const;

private:
    struct LegendLayer {
        int colour = 255;
        bool userClasses = false;
        int classCount = 0;
        std::array<float, kMaxLegendClasses> lows{};
        std::array<float, kMaxLegendClasses> highs{};
    };
    struct OperationType {
        std::string defaultName;
        bool visible = true;
        std::optional<std::string> displayName;
        const std::string& shown() const { return displayName ? *displayName : defaultName; }
    };
    using OperationTable = std::vector<OperationType>;

    // Profile reading and writing (ConfigurationProfile.cpp).
    void applyProfileValue(std::string_view key, std::string_view value, trov::LineReader& in);
    void readGraphicsBlock(trov::LineReader& in);
    void readLegendBlock(int layer, trov::LineReader& in);
    void readKsatList(std::string_view list);
    std::string profileText() const;

    // "trovdesk.cfg" (ConfigurationExtension.cpp).
    void readExtensionFile(const std::string& installDir);
    bool applyExtensionLine(std::string_view line, const std::string& installDir);
    void applyRemLine(std::string_view path, const std::string& installDir) const;

    void initOperationTypes();
    // Profile keys that only the desktop's configuration knows.
    static bool isDesktopOnlyKey(std::string_view key);
    template <typename Table>
    static auto findOperationType(Table& table, std::string_view name) -> decltype(&table[0]);
    OperationType* findCroplandThenRangeland(std::string_view name);
    // Shared by the const and non-const accessors.
    template <typename Self>
    static auto layerOf(Self& self, int layer) -> decltype(&self.legends_[0]);
    template <typename Self>
    static auto optionFlagOf(Self& self, int code) -> decltype(&self.optionAskKeepLength_);

    // Switches and values of the profile.
    bool limitRed_ = false, limitGreen_ = false, threeD_ = false, metric_ = false, aeolaView_ = false;
    bool grid_ = true, trovDos_ = false, pluvexDos_ = false, erosion_ = true, startScreen_ = true;
    bool optionAskKeepLength_ = true, optionKeepLength_ = true, optionWarnHillShape_ = true;
    bool normalizedSlopeScale_ = false;
    float valueRed_ = 0.0f, valueGreen_ = 0.0f, zoomLevel_ = 1.0f;
    int hillBorderThickness_ = 1, channelBorderThickness_ = 3;
    int maxChannels_ = 75, calYears_ = 15, calTol_ = 10;
    int modelYear_ = 2024, managementVersionCode_ = 984, climateDataVersion_ = 2015;

    std::string defaultProject_, template_, modelText_, soilVersion_, profilePath_;
    std::string title_ = "TROV Model for Windows";
    std::string modelLabel_ = "TROV 2012";
    mutable std::string managementVersionText_;

    std::array<char, kGraphicsOptionCount> graphics_{};
    std::array<LegendLayer, kLegendLayerCount> legends_{};
    std::array<double, kKsatCount> ksat_{};
    OperationTable cropland_, rangeland_;
    bool profileChanged_ = true;
    bool extension_ = false;
    const ConfigurationForms forms_;  // the variant's, fixed at construction
    std::map<std::string, std::string, std::less<>> urls_;
};
