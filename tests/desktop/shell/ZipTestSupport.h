#pragma once
// Builds small zip archives for the tests through the program's own zip library.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/config/session/ZipArchive.h"
#include "support/TestSupport.h"

namespace shell_fixture {

// Writes the files (relative name, content) into a staging folder and adds them
// under their relative names.
inline bool makeZip(const std::filesystem::path& zipPath,
                    const std::vector<std::pair<std::string, std::string>>& files) {
    namespace fs = std::filesystem;
    testing_support::TempDir staging;
    for (const auto& [name, content] : files) testing_support::writeText(staging / name, content);
    const fs::path saved = fs::current_path();
    fs::current_path(staging.path());
    ZipArchive zip({std::string(TROV_PROGRAM_DIR) + "/maptrovzlib.so"});
    bool ok = zip.create(zipPath.string());
    for (const auto& file : files) ok = ok && zip.addFile(file.first);
    ok = zip.close() && ok;
    fs::current_path(saved);
    return ok;
}

}  // namespace shell_fixture
