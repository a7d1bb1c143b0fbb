#pragma once
// Control numbers of the soil editor (dialog 143); tests and the help find the
// controls by them.

#include <array>

namespace soil_dlg {

inline constexpr int kSave = 1081;
inline constexpr int kCancel = 2;
inline constexpr int kSaveAs = 1176;
inline constexpr int kPrint = 1161;
inline constexpr int kHelp = 1294;
inline constexpr int kSoilList = 1058;
inline constexpr int kTexture = 1006;
inline constexpr int kAlbedo = 1086;
inline constexpr int kSaturation = 1087;
inline constexpr int kInterrill = 1088;
inline constexpr int kRill = 1089;
inline constexpr int kShear = 1090;
inline constexpr int kConductivity = 1091;
inline constexpr int kEnglishUnits = 1160;
inline constexpr int kUseRestricting = 1578;
inline constexpr int kRockList = 1577;
inline constexpr int kRestrictingKsat = 1576;
inline constexpr int kRestrictingKsatLabel = 1668;
inline constexpr int kRestrictingValue = 1579;
inline constexpr int kRestrictingValueLabel = 1615;
inline constexpr int kSwatch = 1166;
inline constexpr int kGrid = 1651;

// Interrill, rill, shear and conductivity: field, unit label and "Have Model Calculate" box.
inline constexpr std::array<int, 4> kModelEditIds = {kInterrill, kRill, kShear, kConductivity};
inline constexpr std::array<int, 4> kUnitLabelIds = {1163, 1168, 1167, 1165};
inline constexpr std::array<int, 4> kModelCheckIds = {1172, 1173, 1174, 1175};
// Their names, on the form and in a number field's message.
inline constexpr std::array<const char*, 4> kModelNames = {"Interrill Erodibility", "Rill Erodibility",
                                                           "Critical Shear", "Eff. Hydraulic Conductivity"};

}  // namespace soil_dlg
