#pragma once
// The soil editor's values outside its layer grid: the unit conversions and
// labels of the four surface values, the restricting layer's rock types and
// label, the editor's title, and taking the form's values into a soil.
// Soils keep metric values; English ones exist only on the form.

#include <array>
#include <optional>
#include <string>

class soil;

namespace soil_edit {

// The surface values the "English Units" box converts; layer depths convert as conductivity.
enum class SoilQuantity { Interrill, Rill, Shear, Conductivity, Depth };

float toMetric(SoilQuantity q, float english);
float toEnglish(SoilQuantity q, float metric);

// "%0.4g", the form of every converted value.
std::string format4g(double value);
// A shown value converted to the other system and written "%0.4g"; empty stays empty.
std::string convertShown(const std::string& text, SoilQuantity q, bool toEnglish);

// "(Kg*s/m**4)" or "(lb*s/in**4)" and the like.
const char* unitLabel(SoilQuantity q, bool english);

inline constexpr int kRockTypeCount = 14;
inline constexpr int kUserDefinedRock = 13;
extern const std::array<const char*, kRockTypeCount> kRockTypes;
// Label 1615: "Bedrock Thickness(mm)" for the 7778 layout, else "Anisotrophy Ratio".
const char* restrictingValueLabel(int versionMajor);
inline constexpr float kDefaultRestrictingValue = 25.0f;

// "Soil Database Editor: <subfolder><name><extension>"; the subfolder is the
// part below the soils folder (none for a soil outside it).
std::string editorTitle(const soil* s, const std::string& soilsFolder);

// What the form holds apart from the layers, in its display units. A surface
// value of 0 means the model calculates it.
struct SoilFormValues {
    std::string texture;
    float albedo = 0;
    float saturationPercent = 0;
    float interrill = 0;
    float rill = 0;
    float shear = 0;
    float conductivity = 0;
    bool restricting = false;
    int rockType = 0;
    float restrictingValue = kDefaultRestrictingValue;
    float restrictingKsat = 0;  // mm/h in both systems
    int red = 255, green = 255, blue = 255;
};

// A soil's values as the form shows them in metric units.
SoilFormValues formValuesOf(const soil& s);
// Takes the form's values into the soil, converting from English units when asked.
void storeFormValues(const SoilFormValues& v, bool english, soil& s);

// A soil file's entry name in the soil list: "sub/name" without extension;
// nothing for a file outside the soils folder.
std::optional<std::string> listNameOf(const std::string& path, const std::string& soilsFolder);

}  // namespace soil_edit
