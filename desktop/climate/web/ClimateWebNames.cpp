/*
 * Makes file names for fetched climates from list texts or from coordinates, and checks a point's
 * range. County names pass through the cleaning; point names are built from formatted numbers and
 * do not.
 */
#include "desktop/climate/web/ClimateWebNames.h"

#include "platform/core/Format.h"

namespace {

std::string withUnderscore(std::string value) {
    if (const auto dot = value.find('.'); dot != std::string::npos) value[dot] = '_';
    return value;
}

}  // namespace

std::string cleanClimateFileName(std::string_view name) {
    std::string out;
    for (const char c : name) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters.
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        out += c == '/' || c == '\\' || control ? '_' : c;
    }
    // Each replacement shortens the text, so the loop ends: "..." becomes "_.".
    for (auto at = out.find(".."); at != std::string::npos; at = out.find("..")) out.replace(at, 2, "_");
    return out;
}

std::string countyClimateFileName(std::string_view state, std::string_view county) {
    std::string stem = cleanClimateFileName(std::string(state) + "_" + std::string(county));
    // A stem ending in '.' would make ".." with the extension.
    if (stem.ends_with('.')) stem.back() = '_';
    return stem + ".cli";
}

std::string pointClimateFileName(double latitude, double longitude) {
    return "climate_lat_" + withUnderscore(trov::strprintf("%.3f", latitude)) + "_long_" +
           withUnderscore(trov::strprintf("%.3f", longitude)) + ".cli";
}

bool isPointInRange(double latitude, double longitude) {
    // NaN fails these comparisons and so is out of range.
    return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
}
