#pragma once
// What a soil file's version decides: the layer layout, and whether the file
// carries a description line and a restricting layer line. Reader and writer
// both ask here, so that every file written reads back the same.

#include "engine/config/session/EngineForms.h"

// Layout codes written in place of a version number.
constexpr int kSoilLayout10 = 7777;  // ten values per layer
constexpr int kSoilLayout11 = 7778;  // eleven values per layer, no effective conductivity
// The runner's forms know a third code, with the layers of 7777; the desktop
// reads "7779" as the version 7779.0 of six-value layers.
constexpr int kSoilLayout10b = 7779;

inline bool isSoilLayoutCode(int major) {
    return major == kSoilLayout10 || major == kSoilLayout11 ||
           (major == kSoilLayout10b && forms().soils.readsLayout7779);
}
// The layout code whose layer lines a version's layers take.
inline int soilLayerLayout(int major) {
    return major == kSoilLayout10b && forms().soils.readsLayout7779 ? kSoilLayout10 : major;
}
// Whether an OFE line of the model's soil input for the version written on its
// first line leaves out the effective conductivity: only for 7778 on the
// desktop, for 7777 and every code above it in the runner's forms.
inline bool soilOfeLineHasFiveValues(int major) {
    return forms().soils.ofeFiveValuesFrom7777 ? major >= kSoilLayout10 : major == kSoilLayout11;
}
// The same for a channel's OFE line, which on the desktop leaves it out for every layout code.
inline bool soilChannelOfeLineHasFiveValues(int major) {
    return forms().soils.ofeFiveValuesFrom7777 ? major >= kSoilLayout10 : isSoilLayoutCode(major);
}

// Versions below 95 and 95.1 have no description line.
inline bool soilHasDescriptionLine(int major, int minor) { return !(major < 95 || (major == 95 && minor == 1)); }

// Versions above 2005 (the layout codes among them) carry a restricting layer line.
inline bool soilHasRestrictingLine(int major, int minor) { return major > 2005 || (major == 2005 && minor > 0); }
