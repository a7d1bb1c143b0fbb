/*
 * Decides which files and folders count as climates for the lists. The search tests a folder's own
 * files before going down, stops at the first climate found, and passes one list of entered
 * folders through the whole recursion.
 */
#include "desktop/common/ClimateListing.h"

#include <algorithm>
#include <vector>

#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"

namespace climate_listing {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kClimateMask = "*.cli";

bool isClimateFile(std::string_view name) {
    if (!trov::matchesMask(name, kClimateMask)) return false;
    const auto dot = name.rfind('.');  // the mask leaves one
    // "tmpout.cli" splits into "tmpout" and ".cli"; the dot stays with the extension, as
    // isScratchClimate expects.
    return !isScratchClimate(name.substr(0, dot), name.substr(dot));
}

// Folders already entered are not entered again, so a link back up ends the search.
bool holdsClimate(const fs::path& folder, std::vector<fs::path>& entered) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(folder, ec);
    // False loses nothing here: an entered folder is either still being searched further up or was
    // searched without a find. Comparing resolved paths makes a link and its target count as one.
    if (std::find(entered.begin(), entered.end(), real) != entered.end()) return false;
    entered.push_back(real);
    std::vector<fs::path> subfolders;
    // A read error ends the loop through ec instead of an exception; subfolders gathered before it
    // are still searched.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        std::error_code kindError;
        if (it->is_directory(kindError))
            subfolders.push_back(it->path());
        else if (isClimateFile(name))
            return true;
    }
    return std::any_of(subfolders.begin(), subfolders.end(),
                       [&entered](const fs::path& sub) { return holdsClimate(sub, entered); });
}

}  // namespace

bool isClimateMask(std::string_view mask) { return equalsIgnoringCase(mask, kClimateMask); }

bool isScratchClimate(std::string_view namePart, std::string_view extension) {
    // "tmpout2" is the copy the observed-years patch keeps of the generator's output.
    return equalsIgnoringCase(extension, ".cli") &&
           (equalsIgnoringCase(namePart, "tmpout") || equalsIgnoringCase(namePart, "tmpout2"));
}

bool holdsClimate(const fs::path& folder) {
    // A fresh list for each call, so an earlier search cannot hide folders from this one.
    std::vector<fs::path> entered;
    return holdsClimate(folder, entered);
}

}  // namespace climate_listing
