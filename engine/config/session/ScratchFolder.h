#pragma once
// A folder of this process's own in the system's temporary folder, removed with
// everything in it: new content waits there until it may replace a user's file,
// so the user's folders never hold half of it.

#include <filesystem>
#include <string>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The process's own scratch folder, made at first use and removed when the process ends;
// empty when it cannot be made.
const std::filesystem::path& processScratchFolder();
// The process's scratch folder, or that folder when none can be made.
std::string scratchFolderOr(const std::string& folder);
