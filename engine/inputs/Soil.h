#pragma once
// One soil file (".sol"): a single overland flow element with name, texture,
// surface values and layers, an optional restricting layer below the profile,
// a display colour and the file's version, which decides the layer layout.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inputs/SoilLayer.h"

class soil {
public:
    static constexpr std::size_t kMaxPathLength = 254;
    static constexpr std::size_t kMaxNameLength = 127;
    static constexpr std::size_t kMaxTextureLength = 16;

    // Name and texture "default", version 95.7, no description, no layers.
    soil();
    // Reads a soil file; a file that cannot be opened leaves the start values and an empty path.
    explicit soil(const std::string& path);
    virtual ~soil() = default;

    // Writes the soil under the given name (the object keeps its own); may raise
    // the version to 2006.2 when the restricting layer is in use.
    [[nodiscard]] bool write(const std::string& path, std::string_view name);
    [[nodiscard]] bool save();
    // The element, layer, restricting layer and colour lines, as write() puts them after its header.
    void dump(std::ostream& out) const;
    // The element and layer lines of a channel soil for the watershed soil input;
    // a rill erodibility or critical shear below 1e-8 takes the soil's own.
    // In the runner's forms the soil's own values are written whatever is given,
    // and an OFE line for 7777 and above has five values.
    void writeChannelOfe(std::ostream& out, int versionCode, float rillErodibility, float criticalShear) const;
    // The runner's form: the soil's own rill erodibility and critical shear.
    void writeChannelOfe(std::ostream& out, int versionCode) const;

    const std::string& getPath() const { return path_; }
    void setPath(std::string_view path);
    const std::string& getName() const { return name_; }
    void setName(std::string_view name);
    const std::string& getTexture() const { return texture_; }
    void setTexture(std::string_view texture);
    // The description line of the file; "soil" for versions that have none.
    const std::optional<std::string>& getDescription() const { return description_; }

    int getVersionMajor() const { return versionMajor_; }
    int getVersionMinor() const { return versionMinor_; }
    void setVersion(int major, int minor);

    // red * 65536 + green * 256 + blue
    int getColor() const { return red_ * 65536 + green_ * 256 + blue_; }
    void setColor(int red, int green, int blue);
    int getRed() const { return red_; }
    int getGreen() const { return green_; }
    int getBlue() const { return blue_; }

    float getAlbedo() const { return albedo_; }
    void setAlbedo(float v) { albedo_ = v; }
    float getInitialSaturation() const { return initialSaturation_; }
    void setInitialSaturation(float v) { initialSaturation_ = v; }
    float getInterrillErodibility() const { return interrillErodibility_; }
    void setInterrillErodibility(float v) { interrillErodibility_ = v; }
    float getRillErodibility() const { return rillErodibility_; }
    void setRillErodibility(float v) { rillErodibility_ = v; }
    float getCriticalShear() const { return criticalShear_; }
    void setCriticalShear(float v) { criticalShear_ = v; }
    float getEffectiveConductivity() const { return effectiveConductivity_; }
    void setEffectiveConductivity(float v) { effectiveConductivity_ = v; }
    int getLineFlag() const { return lineFlag_; }
    void setLineFlag(int v) { lineFlag_ = v; }

    bool hasRestrictingLayer() const { return restrictingInUse_ != 0; }
    int getRestrictingInUse() const { return restrictingInUse_; }
    void setRestrictingLayer(int inUse, int kind, float value, float conductivity);
    int getRestrictingKind() const { return restrictingKind_; }
    float getRestrictingValue() const { return restrictingValue_; }
    float getRestrictingConductivity() const { return restrictingConductivity_; }

    int getLayerCount() const { return static_cast<int>(layers_.size()); }
    const std::vector<soilLayer>& layers() const { return layers_; }
    // Replaces the layers by n layers without values.
    void setLayerCount(int n);
    // Set the values of layer n (from 1); nothing happens without such a layer.
    void setLayer6(int n, float depth, float sand, float clay, float organic, float cec, float rock);
    void setLayer10(int n, float depth, float sand, float clay, float organic, float cec, float rock,
                    float bulkDensity, float ksat, float fieldCapacity, float wiltingPoint);
    void setLayer11(int n, float depth, float sand, float clay, float organic, float cec, float rock,
                    float bulkDensity, float ksat, float fieldCapacity, float wiltingPoint, float anisotropy);

    // Values of layer n (from 1; 1 or less is the first); 0 without such a layer.
    float getLayerDepth(int n) const { return layerValue(n, &soilLayer::getDepth); }
    float getLayerSand(int n) const { return layerValue(n, &soilLayer::getSand); }
    float getLayerClay(int n) const { return layerValue(n, &soilLayer::getClay); }
    float getLayerOrganic(int n) const { return layerValue(n, &soilLayer::getOrganic); }
    float getLayerCec(int n) const { return layerValue(n, &soilLayer::getCec); }
    float getLayerRock(int n) const { return layerValue(n, &soilLayer::getRock); }
    float getLayerBulkDensity(int n) const { return layerValue(n, &soilLayer::getBulkDensity); }
    float getLayerKsat(int n) const { return layerValue(n, &soilLayer::getKsat); }
    float getLayerFieldCapacity(int n) const { return layerValue(n, &soilLayer::getFieldCapacity); }
    float getLayerWiltingPoint(int n) const { return layerValue(n, &soilLayer::getWiltingPoint); }
    float getLayerAnisotropy(int n) const { return layerValue(n, &soilLayer::getAnisotropy); }

private:
    void readFile(const std::string& path);
    std::string bodyText(std::string_view name) const;
    soilLayer* layer(int n);
    float layerValue(int n, float (soilLayer::*get)() const) const;
    // Copies a text into a bounded field, cutting it with a report when it is longer.
    void copyBounded(std::string& field, std::string_view text, std::size_t limit, const char* what) const;

    std::string path_;
    std::string name_ = "default";
    std::string texture_ = "default";
    std::optional<std::string> description_;
    float albedo_ = 0;
    float initialSaturation_ = 0;
    float interrillErodibility_ = 0;  // kg*s/m4
    float rillErodibility_ = 0;       // s/m
    float criticalShear_ = 0;         // Pa
    float effectiveConductivity_ = 0; // mm/h
    int restrictingInUse_ = 0;
    int restrictingKind_ = 0;
    float restrictingValue_ = 1.0f;
    float restrictingConductivity_ = 0;
    int lineFlag_ = 0;
    std::vector<soilLayer> layers_;
    int red_ = 255, green_ = 255, blue_ = 255;
    int versionMajor_ = 95;
    int versionMinor_ = 7;
};
