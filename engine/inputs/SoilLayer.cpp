/*
 * Turns one soil layer into a text line and back, in one of three value orders: six values, ten
 * for 7777, or eleven for 7778. The methods first pass the version code through soilLayerLayout(),
 * so reading, counting and writing agree on the order. The channel line keeps that order but uses
 * other decimals.
 */
#include "engine/inputs/SoilLayer.h"

#include <cstdio>

#include "engine/inputs/SoilVersion.h"
#include "platform/core/Format.h"

int soilLayer::valueCount(int versionCode) {
    // In the runner's forms 7779 becomes 7777 here and gives 10; on the desktop it stays 7779 and
    // gives 6.
    versionCode = soilLayerLayout(versionCode);
    if (versionCode == kSoilLayout10) return 10;
    if (versionCode == kSoilLayout11) return 11;
    return 6;
}

// Scanning stops at the first text that is no number, so the fields after it keep their earlier
// values, 0 in a new layer. The result is then below valueCount(), which the soil reader compares
// for numbered versions.
int soilLayer::read(const std::string& line, int versionCode) {
    versionCode = soilLayerLayout(versionCode);
    const char* text = line.c_str();
    if (versionCode == kSoilLayout10)
        return std::sscanf(text, "%f %f %f %f %f %f %f %f %f %f", &depth_, &bulkDensity_, &ksat_, &fieldCapacity_,
                           &wiltingPoint_, &sand_, &clay_, &organic_, &cec_, &rock_);
    // Anisotropy comes fourth, between ksat and field capacity, so a line scanned in the ten-value
    // order would shift the values from there on.
    if (versionCode == kSoilLayout11)
        return std::sscanf(text, "%f %f %f %f %f %f %f %f %f %f %f", &depth_, &bulkDensity_, &ksat_, &anisotropy_,
                           &fieldCapacity_, &wiltingPoint_, &sand_, &clay_, &organic_, &cec_, &rock_);
    return std::sscanf(text, "%f %f %f %f %f %f", &depth_, &sand_, &clay_, &organic_, &cec_, &rock_);
}

void soilLayer::write(std::ostream& out, int versionCode) const {
    versionCode = soilLayerLayout(versionCode);
    if (versionCode == kSoilLayout10)
        out << trov::strprintf("\t%.6f \t%.6f \t%.6f \t%.6f \t%.3f \t%.3f \t%.3f \t%.3f \t%.3f \t%.3f\n", depth_,
                               bulkDensity_, ksat_, fieldCapacity_, wiltingPoint_, sand_, clay_, organic_, cec_,
                               rock_);
    else if (versionCode == kSoilLayout11)
        out << trov::strprintf("\t%.6f \t%.6f \t%.6f \t%.6f \t%.3f \t%.3f \t%.3f \t%.3f \t%.3f \t%.3f\t%.3f\n", depth_,
                               bulkDensity_, ksat_, anisotropy_, fieldCapacity_, wiltingPoint_, sand_, clay_,
                               organic_, cec_, rock_);
    else
        out << trov::strprintf("\t%.3f \t%.3f \t%.3f \t%.3f \t%.3f \t%.3f\n", depth_, sand_, clay_, organic_, cec_,
                               rock_);
}

void soilLayer::writeChannel(std::ostream& out, int versionCode) const {
    versionCode = soilLayerLayout(versionCode);
    // Depth is written without decimals here, so 203.2 goes out as 203.
    if (versionCode == kSoilLayout10)
        out << trov::strprintf("   %.0f %.1f %.1f %.3f %.1f %.1f %.3f %.3f %.3f %.3f\n", depth_, bulkDensity_, ksat_,
                               fieldCapacity_, wiltingPoint_, sand_, clay_, organic_, cec_, rock_);
    else if (versionCode == kSoilLayout11)
        out << trov::strprintf("   %.0f %.1f %.1f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", depth_, bulkDensity_,
                               ksat_, anisotropy_, fieldCapacity_, wiltingPoint_, sand_, clay_, organic_, cec_,
                               rock_);
    else
        out << trov::strprintf("   %.0f %.1f %.1f %.3f %.1f %.1f\n", depth_, sand_, clay_, organic_, cec_, rock_);
}
