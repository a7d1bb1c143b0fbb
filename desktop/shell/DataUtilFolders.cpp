/*
 * Reads folders from disk, filters their files by a mask, and renames or removes files and
 * folders. Both listings go through readFolder, which sorts and drops hidden names, so the tree
 * and the file list agree on what a folder holds. Nothing is cached between calls: after a rename
 * or removal a caller has to list again to see it.
 */
#include "desktop/shell/DataUtilFolders.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/config/databases/Database.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/PlainFileName.h"

namespace fs = std::filesystem;

namespace {

bool iequals(std::string_view a, std::string_view b) {
    // Taking the bytes as unsigned char keeps tolower defined for values above 127, which a plain
    // char may hold as negative numbers.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool byName(const std::string& a, const std::string& b) { return compareNamesIgnoringCase(a, b) < 0; }

// A folder's sub-folders and files (hidden names left out), each in name order.
struct FolderContent {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

std::optional<FolderContent> readFolder(const fs::path& dir) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return std::nullopt;
    FolderContent content;
    for (const fs::directory_entry& e : it) {
        const std::string name = e.path().filename().string();
        if (name.starts_with('.')) continue;
        // An entry whose type can't be read counts as a file, because is_directory returns false
        // when it sets the error code.
        std::error_code typeEc;
        (e.is_directory(typeEc) ? content.folders : content.files).push_back(name);
    }
    // directory_iterator gives entries in no set order; this sorting is what makes trees and lists
    // come out by name.
    std::sort(content.folders.begin(), content.folders.end(), byName);
    std::sort(content.files.begin(), content.files.end(), byName);
    return content;
}

bool holdsMatch(const FolderContent& content, std::string_view mask) {
    return std::any_of(content.files.begin(), content.files.end(),
                       [&](const std::string& f) { return trov::matchesMask(f, mask); });
}

// Fills the kept sub-folders of dir; true when dir itself holds a file of the
// mask. A sub-folder that can't be opened ends the scan of dir with nothing found.
bool scan(const fs::path& dir, const FolderContent& content, std::string_view mask, bool skipWatersheds,
          std::vector<DataUtilFolder>& kept) {
    // Depth first: a child is filled with its own kept sub-folders before it is known whether it
    // stays. With mask "*.sol", the files a/x.sol and a/b/y.sol keep a with b below it; without
    // a/x.sol both are dropped.
    for (const std::string& name : content.folders) {
        if (skipWatersheds && iequals(name, "Watersheds")) continue;
        const auto sub = readFolder(dir / name);
        if (!sub) return false;
        DataUtilFolder child{name, {}};
        if (scan(dir / name, *sub, mask, skipWatersheds, child.children)) kept.push_back(std::move(child));
    }
    return holdsMatch(content, mask);
}

// The size test leaves "/" as it is; "/data/soils//" becomes "/data/soils".
std::string withoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::optional<std::vector<DataUtilFolder>> scanDataFolders(const std::string& root, std::string_view mask,
                                                           bool skipWatersheds) {
    const auto content = readFolder(root);
    if (!content) return std::nullopt;
    std::vector<DataUtilFolder> kept;
    scan(root, *content, mask, skipWatersheds, kept);
    return kept;
}

std::string dataUtilFileTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    // tm_mon counts from 0 and tm_year from 1900, so 5 March 2024, 09:07 is held as 2 and 124 and
    // gives "03/05/2024   09:07".
    return trov::strprintf("%02d/%02d/%d   %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                           local.tm_hour, local.tm_min);
}

std::optional<std::vector<DataUtilEntry>> listDataFiles(const std::string& folder, std::string_view mask) {
    const auto content = readFolder(folder);
    if (!content) return std::nullopt;
    std::vector<DataUtilEntry> entries;
    for (const std::string& file : content->files) {
        if (!trov::matchesMask(file, mask)) continue;
        const fs::path path = fs::path(folder) / file;
        DataUtilEntry e;
        // The last dot ends the name: "loam.v2.sol" is listed as "loam.v2".
        const auto dot = file.rfind('.');
        e.name = dot == std::string::npos ? file : file.substr(0, dot);
        e.fileName = file;
        e.readOnly = trov::isReadOnlyFile(path);
        if (const auto when = trov::fileModificationTime(path)) e.dateTime = dataUtilFileTime(*when);
        entries.push_back(std::move(e));
    }
    return entries;
}

namespace {

// Renames within one folder; never over an existing entry.
bool renameEntry(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link also counts as a taken name.
    if (!fs::exists(from, ec) || fs::exists(fs::symlink_status(to, ec))) return false;
    fs::rename(from, to, ec);
    return !ec;
}

}  // namespace

bool renameDataFile(const std::string& folder, std::string_view oldName, std::string_view newName,
                    std::string_view extension) {
    if (!trov::isPlainFileName(newName)) return false;
    const fs::path dir(folder);
    return renameEntry(dir / (std::string(oldName) + std::string(extension)),
                       dir / (std::string(newName) + std::string(extension)));
}

bool deleteDataFile(const std::string& folder, std::string_view fileName) {
    std::error_code ec;
    const fs::path path = fs::path(folder) / std::string(fileName);
    // A folder of that name is refused here, since fs::remove would delete an empty one.
    if (!fs::is_regular_file(path, ec)) return false;
    return fs::remove(path, ec) && !ec;
}

bool renameDataFolder(const std::string& folderPath, std::string_view newName) {
    if (!trov::isPlainFileName(newName)) return false;
    // The separator has to go first: parent_path of "data/soils/" is "data/soils", which would put
    // the new name inside the folder itself.
    const fs::path from(withoutTrailingSeparator(folderPath));
    return renameEntry(from, from.parent_path() / std::string(newName));
}

FolderRemoval removeDataFolder(const std::string& folderPath) {
    const fs::path dir(withoutTrailingSeparator(folderPath));
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return FolderRemoval::Failed;
    // Hidden names count too, so a folder that lists as empty can still be refused.
    if (it != fs::directory_iterator()) return FolderRemoval::HoldsEntries;
    return fs::remove(dir, ec) && !ec ? FolderRemoval::Removed : FolderRemoval::Failed;
}
