#pragma once
// The classes of one result layer of the watershed map (0 soil loss,
// 1 sediment yield, 2 runoff): at most five value ranges, each with a shade
// of the layer's colour and a label, from the user's stored class limits or,
// with dynamic shading, from equal classes up to the largest value on the map.

#include <array>
#include <optional>
#include <string>

class MapLegendPanel;

class MapLayerLegend1 {
public:
    static constexpr int kMaxClasses = 5;

    explicit MapLayerLegend1(int layerIndex);
    virtual ~MapLayerLegend1();

    // Classes, colours and labels for the largest value on the map (display
    // units); with a panel, also its legend rows.
    virtual void buildClasses(MapLegendPanel* panel, float maxValue);
    // Equal classes of a round width (1 or 2 times a power of ten) up to the value.
    void computeEqualClasses(float maxValue);
    void freeLabels();

    int getLayer() const { return layer; }
    int getClassCount() const { return classCount; }
    int getClassWidth() const { return classWidth; }
    bool isDynamicShading() const { return dynamicShading != 0; }
    // Class 0 to getClassCount() - 1.
    float getClassLower(int k) const { return classLower.at(index(k)); }
    float getClassUpper(int k) const { return classUpper.at(index(k)); }
    // 0x00BBGGRR.
    int getClassColour(int k) const { return classColour.at(index(k)); }
    // Empty when not built.
    std::string getClassLabel(int k) const { return classLabel.at(index(k)).value_or(""); }

private:
    static size_t index(int k) { return static_cast<size_t>(k); }
    void buildColours(int colour);
    void buildLabels(const MapLegendPanel* panel);
    std::string limitText(float value, bool upper, bool convert) const;

    std::array<float, kMaxClasses> classLower{};
    std::array<float, kMaxClasses> classUpper{};
    std::array<int, kMaxClasses> classColour{};
    std::array<std::optional<std::string>, kMaxClasses> classLabel;
    int classCount = 0;
    int classWidth = 1;
    int layer;
    unsigned char dynamicShading = 0;
};
