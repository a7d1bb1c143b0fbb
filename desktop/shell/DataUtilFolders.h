#pragma once
// The data folders as the maintenance window shows them: the sub-folders that
// hold files of a kind, the files of one folder, and the renames and removals
// of files and folders. Names a user types never leave their folder.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/shell/DataUtilKinds.h"

// A sub-folder kept in the tree, with the sub-folders kept below it.
struct DataUtilFolder {
    std::string name;
    std::vector<DataUtilFolder> children;
};

// The sub-folders of a root folder that directly hold a file of the mask, at
// any depth (a folder whose files of the kind lie only deeper is left out with
// them). Names beginning with "." are passed over; with skipWatersheds so is
// every folder named "Watersheds". Nothing when the root can't be opened.
std::optional<std::vector<DataUtilFolder>> scanDataFolders(const std::string& root, std::string_view mask,
                                                           bool skipWatersheds);

// The files of the mask directly in the folder, in case-insensitive name
// order, with the extension dropped. Nothing when the folder can't be opened.
std::optional<std::vector<DataUtilEntry>> listDataFiles(const std::string& folder, std::string_view mask);

// "%02d/%02d/%d   %02d:%02d" (month, day, year, hour, minute) in local time.
std::string dataUtilFileTime(std::time_t when);

// folder/oldName+extension to folder/newName+extension; false when it failed
// (also when the new name is taken or not a plain name: trov::isPlainFileName).
[[nodiscard]] bool renameDataFile(const std::string& folder, std::string_view oldName, std::string_view newName,
                    std::string_view extension);
bool deleteDataFile(const std::string& folder, std::string_view fileName);
// The folder (a trailing separator is allowed) under its parent's new name.
[[nodiscard]] bool renameDataFolder(const std::string& folderPath, std::string_view newName);

enum class FolderRemoval { Removed, HoldsEntries, Failed };
// Removes an empty folder; one that holds anything stays.
FolderRemoval removeDataFolder(const std::string& folderPath);
