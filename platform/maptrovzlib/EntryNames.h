#pragma once
// How files become entry names when added, and how entry names become paths
// below a destination folder when extracted.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace trov::zip {

namespace fs = std::filesystem;

// The entry name of a file added by the given path ('\\' read as '/'):
// a relative path keeps its relative name; an absolute path relative to its
// nearest ancestor folder named "data", else relative to the current folder
// when under it, otherwise by its file name.
std::string entryNameFor(std::string_view givenPath, const fs::path& currentDir);

// The relative path an entry is written to below the destination folder;
// nothing for a name that is empty, absolute, holds a drive colon or climbs
// out with "..". Stored names may use '\\' as separator.
std::optional<fs::path> safeRelativePath(std::string_view entryName);

// True for an entry that stands for a folder (its name ends with a separator).
bool isFolderEntry(std::string_view entryName);

}  // namespace trov::zip
