#pragma once
// The working folders of the open watersheds of this process: each open
// watershed has its own, so that closing one never removes another's files.

#include <string>

namespace watershed_folders {

// <watersheds>/<base>, or <watersheds>/<base>_2, _3 ... while an open
// watershed holds the plainer name; the caller holds it until release().
std::string claim(const std::string& watershedsDir, const std::string& base);
void release(const std::string& folder);
// Removes every file of the folder, made writable first; subfolders and the
// folder itself stay; failures are ignored.
void clearFiles(const std::string& folder);

}  // namespace watershed_folders
