/*
 * Hands out names for working folders and empties such folders. The names in use are kept in one
 * list for the whole process: claim adds a name and release takes it out again. clearFiles works
 * on the disk alone and does not look at that list, and nothing here creates a folder.
 */
#include "engine/projects/watershed/WatershedFolders.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string>& heldFolders() {
    static std::vector<std::string> held;
    return held;
}

bool isHeld(const std::string& folder) {
    const auto& held = heldFolders();
    return std::find(held.begin(), held.end(), folder) != held.end();
}

}  // namespace

namespace watershed_folders {

std::string claim(const std::string& watershedsDir, const std::string& base) {
    // A watershed without a file name must not take the watersheds folder itself.
    const std::string name = base.empty() || base == "." || base == ".." ? std::string("watershed") : base;
    std::string folder = trov::joinPath(watershedsDir, name);
    // With "a" and "a_2" held, base "a" ends at "a_3". A folder that merely exists on disk does
    // not count as held.
    for (int n = 2; isHeld(folder); ++n)
        folder = trov::joinPath(watershedsDir, trov::strprintf("%s_%d", name.c_str(), n));
    heldFolders().push_back(folder);
    return folder;
}

void release(const std::string& folder) {
    auto& held = heldFolders();
    if (auto it = std::find(held.begin(), held.end(), folder); it != held.end()) held.erase(it);
}

void clearFiles(const std::string& folder) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (!it->is_directory(kind)) files.push_back(it->path());
    }
    // The paths were gathered first, so that the folder does not change while it is being
    // iterated.
    for (const fs::path& file : files) {
        std::error_code ignored;
        // A link is removed as it is, without touching the permissions of the file it points to.
        if (!fs::is_symlink(file, ignored)) trov::makeWritable(file);
        fs::remove(file, ignored);
    }
}

}  // namespace watershed_folders
