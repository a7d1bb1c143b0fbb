/*
 * Turns names that come from a service into path parts and makes the two folder levels below the
 * soils folder. soilFileName and soilFolder both pass their text through cleanedName, so a
 * separator inside a name cannot add a path level. Failure is an empty optional throughout, with
 * no message.
 */
#include "desktop/exchange/SoilFileStore.h"

#include <algorithm>

#include "platform/core/PlainFileName.h"

namespace soil_web {

namespace fs = std::filesystem;

namespace {

// A folder of ours: made when missing, refused when something else has the name.
bool enterFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    // Makes the last level only, so the parent has to exist already; that is why soilFolder enters
    // the state folder before the area folder.
    return fs::create_directory(folder, ec) && !ec;
}

}  // namespace

std::optional<std::string> cleanedName(std::string_view name) {
    std::string clean(name);
    // The parameter is unsigned so that bytes of 0x80 and up, as in UTF-8 names, do not count as
    // negative and fall below 0x20. "Clay/Loam" becomes "Clay_Loam".
    std::replace_if(clean.begin(), clean.end(), [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7f; }, '_');
    if (!trov::isPlainFileName(clean)) return std::nullopt;
    return clean;
}

std::optional<std::string> soilFileName(std::string_view componentName, std::uint32_t cokey) {
    const auto name = cleanedName(componentName);
    if (!name) return std::nullopt;
    return *name + "_" + std::to_string(cokey) + ".sol";
}

std::optional<fs::path> soilFolder(const fs::path& soilsDir, std::string_view stateCode, std::string_view surveyArea) {
    const auto state = cleanedName(stateCode), area = cleanedName(surveyArea);
    std::error_code ec;
    // Both names are checked before a folder is made, so a bad area name leaves no empty state
    // folder behind.
    if (!state || !area || !fs::is_directory(soilsDir, ec)) return std::nullopt;
    const fs::path folder = soilsDir / *state / *area;
    if (!enterFolder(soilsDir / *state) || !enterFolder(folder)) return std::nullopt;
    return folder;
}

}  // namespace soil_web
