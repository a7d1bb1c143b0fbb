#pragma once
// What a soil file's version decides: the layer layout, and whether the file
// carries a description line and a restricting layer line. Reader and writer
// both ask here, so that every file written reads back the same.

// Layout codes written in place of a version number.
constexpr int kSoilLayout10 = 7777;  // ten values per layer
constexpr int kSoilLayout11 = 7778;  // eleven values per layer, no effective conductivity

inline bool isSoilLayoutCode(int major) { return major == kSoilLayout10 || major == kSoilLayout11; }

// Versions below 95 and 95.1 have no description line.
inline bool soilHasDescriptionLine(int major, int minor) { return !(major < 95 || (major == 95 && minor == 1)); }

// Versions above 2005 (the layout codes among them) carry a restricting layer line.
inline bool soilHasRestrictingLine(int major, int minor) { return major > 2005 || (major == 2005 && minor > 0); }
