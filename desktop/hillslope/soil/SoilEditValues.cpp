/*
 * Converts and labels the soil form's surface values and carries them between the form and a soil.
 * formValuesOf reads a soil into a SoilFormValues in metric units, and storeFormValues writes one
 * back, turning English numbers into metric ones on the way. Between the two, convertShown
 * rewrites a shown text whenever the unit system changes. The title and list name both come from
 * the file's path relative to the soils folder. No state is kept here.
 */
#include "desktop/hillslope/soil/SoilEditValues.h"

#include <filesystem>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/text/Units.h"
#include "engine/inputs/Soil.h"
#include "engine/inputs/SoilVersion.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace soil_edit {

namespace {

// Quantity codes of convertUnits.
constexpr int kDepthQuantity = 3;
constexpr int kInterrillQuantity = 5;
constexpr int kShearQuantity = 6;

}  // namespace

const std::array<const char*, kRockTypeCount> kRockTypes = {
    "Karst and Reef Limestone", "Limestone, Dolomite", "Sandstone", "Salt", "Anhydrite", "Siltstone", "Shale",
    "Permeable Basalt", "Fractured Igneous and Metamorphic Rock", "Weathered Granite", "Weathered Gabbro", "Basalt",
    "Unfractured Igneous and Metamorphic Rock", "User Defined"};

// In the convertUnits calls the second argument is the system of the value and the last one the
// system wanted, 0 for metric and 1 for English. toEnglish passes the same quantity codes with the
// two swapped, so a change to one function needs its mirror in the other.
float toMetric(SoilQuantity q, float english) {
    switch (q) {
        case SoilQuantity::Interrill: return convertUnits(english, 1, kInterrillQuantity, 0);
        // s/ft to s/m divides by a foot's metres, as metres to feet does.
        case SoilQuantity::Rill: return convertMetersToFeet(english);
        case SoilQuantity::Shear: return convertUnits(english, 1, kShearQuantity, 0);
        // Conductivity shares the depth code because in/h to mm/h has the same factor as in to mm;
        // the hour cancels out.
        case SoilQuantity::Conductivity:
        case SoilQuantity::Depth: return convertUnits(english, 1, kDepthQuantity, 0);
    }
    return english;
}

float toEnglish(SoilQuantity q, float metric) {
    switch (q) {
        case SoilQuantity::Interrill: return convertUnits(metric, 0, kInterrillQuantity, 1);
        // The inverse of the Rill case in toMetric: a value per metre becomes a smaller value per
        // foot, so 3.28 s/m gives about 1 s/ft.
        case SoilQuantity::Rill: return convertFeetToMeters(metric);
        case SoilQuantity::Shear: return convertUnits(metric, 0, kShearQuantity, 1);
        case SoilQuantity::Conductivity:
        case SoilQuantity::Depth: return convertUnits(metric, 0, kDepthQuantity, 1);
    }
    return metric;
}

std::string format4g(double value) { return trov::strprintf("%0.4g", value); }

// The flag names the system to convert to, not the one the text is in. With it set, a depth of
// "25.4" mm becomes "1".
std::string convertShown(const std::string& text, SoilQuantity q, bool english) {
    if (text.empty()) return text;
    // Text that is not empty but does not read as a number counts as 0, so it comes back as "0".
    const float v = scanFloat(text).value_or(0.0f);
    return format4g(static_cast<double>(english ? toEnglish(q, v) : toMetric(q, v)));
}

const char* unitLabel(SoilQuantity q, bool english) {
    switch (q) {
        case SoilQuantity::Interrill: return english ? "(lb*s/in**4)" : "(Kg*s/m**4)";
        case SoilQuantity::Rill: return english ? "(s/ft)" : "(s/m)";
        case SoilQuantity::Shear: return english ? "(lb/ft**2)" : "(Pa)";
        case SoilQuantity::Conductivity: return english ? "(in/h)" : "(mm/h)";
        case SoilQuantity::Depth: return english ? "(in)" : "(mm)";
    }
    return "";
}

const char* restrictingValueLabel(int versionMajor) {
    return versionMajor == kSoilLayout11 ? "Bedrock Thickness(mm)" : "Anisotrophy Ratio";
}

// Without a soil the title is the bare editor name. Otherwise the separators are normalized first,
// so that the folder comparison and the path parsing work on the same form of the path.
std::string editorTitle(const soil* s, const std::string& soilsFolder) {
    if (!s) return "Soil Database Editor";
    const std::string path = trov::normalizeSeparators(s->getPath());
    const std::filesystem::path file(path);
    const std::string sub = DatabaseManager::subdirUnder(soilsFolder, path).value_or(std::string());
    return "Soil Database Editor: " + sub + file.stem().string() + file.extension().string();
}

std::optional<std::string> listNameOf(const std::string& path, const std::string& soilsFolder) {
    const std::string normal = trov::normalizeSeparators(path);
    const auto sub = DatabaseManager::subdirUnder(soilsFolder, normal);
    if (!sub) return std::nullopt;
    // The subfolder text already ends in its separator, so the name is appended directly.
    return *sub + std::filesystem::path(normal).stem().string();
}

SoilFormValues formValuesOf(const soil& s) {
    SoilFormValues v;
    v.texture = s.getTexture();
    v.albedo = s.getAlbedo();
    // The soil holds a fraction and the form a percentage: 0.75 is shown as 75. storeFormValues
    // divides by 100 again.
    v.saturationPercent = s.getInitialSaturation() * 100.0f;
    v.interrill = s.getInterrillErodibility();
    v.rill = s.getRillErodibility();
    v.shear = s.getCriticalShear();
    v.conductivity = s.getEffectiveConductivity();
    v.restricting = s.hasRestrictingLayer();
    // Without a restricting layer these three fields keep the struct's defaults, rock type 0,
    // value 25 and conductivity 0, which gives the form something to start from.
    if (v.restricting) {
        v.rockType = s.getRestrictingKind();
        v.restrictingValue = s.getRestrictingValue();
        v.restrictingKsat = s.getRestrictingConductivity();
    }
    v.red = s.getRed();
    v.green = s.getGreen();
    v.blue = s.getBlue();
    return v;
}

// The english flag must match the units v is in at the call, since the struct does not record
// them. Only the four surface values are converted. Albedo, saturation and the restricting layer's
// numbers mean the same in both systems and pass straight through.
void storeFormValues(const SoilFormValues& v, bool english, soil& s) {
    const auto metric = [english](SoilQuantity q, float x) { return english ? toMetric(q, x) : x; };
    s.setAlbedo(v.albedo);
    s.setInitialSaturation(v.saturationPercent / 100.0f);
    s.setInterrillErodibility(metric(SoilQuantity::Interrill, v.interrill));
    s.setRillErodibility(metric(SoilQuantity::Rill, v.rill));
    s.setCriticalShear(metric(SoilQuantity::Shear, v.shear));
    s.setEffectiveConductivity(metric(SoilQuantity::Conductivity, v.conductivity));
    s.setTexture(v.texture);
    s.setColor(v.red, v.green, v.blue);
    // Switching the layer off writes zeros over the rock type, value and conductivity, so what the
    // form held for them is not kept in the soil.
    if (v.restricting)
        s.setRestrictingLayer(1, v.rockType, v.restrictingValue, v.restrictingKsat);
    else
        s.setRestrictingLayer(0, 0, 0, 0);
}

}  // namespace soil_edit
