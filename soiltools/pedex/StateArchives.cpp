/*
 * Picks a state's archives by reading the source folder, for LZH files first and for ZIP files
 * when there are none. The result also tells a folder without archives from one that lacks this
 * state's.
 */
#include "soiltools/pedex/StateArchives.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Files.h"
#include "soiltools/pedex/PedexStates.h"

namespace pedex {

namespace {

std::vector<std::string> filesMatching(const std::string& folder, const char* mask) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && trov::matchesMask(name, mask)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

StateArchives findStateArchives(const std::string& sourceFolder, const std::string& code) {
    StateArchives found;
    auto lzh = filesMatching(sourceFolder, "*.lzh");
    if (!lzh.empty()) {
        found.folderHasArchives = true;
        for (const std::string& name : lzh)
            if (name.find(code) != std::string::npos) found.archives.push_back(name);
        // One LZH file of another state is enough to end the search here: archives stays empty,
        // folderHasArchives is true and ZIP files are not looked at.
        return found;
    }
    const auto zip = filesMatching(sourceFolder, "*.zip");
    found.folderHasArchives = !zip.empty();
    found.zip = found.folderHasArchives;
    for (const std::string& name : zip)
        if (name.size() >= code.size() && sameText(std::string_view(name).substr(0, code.size()), code))
            found.archives.push_back(name);
    return found;
}

}  // namespace pedex
