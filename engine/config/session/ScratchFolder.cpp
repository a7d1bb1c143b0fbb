/*
 * Makes a uniquely named temporary folder and removes it with its contents on destruction; one
 * shared instance serves the process.
 */
#include "engine/config/session/ScratchFolder.h"

#include <stdlib.h>

#include <string>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "trov-scratch-XXXXXX").string();
    // mkdtemp writes the final name into pattern itself; on failure path_ stays empty and the
    // destructor removes nothing.
    if (!ec && ::mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

const std::filesystem::path& processScratchFolder() {
    static const ScratchFolder folder;
    return folder.path();
}

std::string scratchFolderOr(const std::string& folder) {
    const fs::path& scratch = processScratchFolder();
    return scratch.empty() ? folder : scratch.string();
}
