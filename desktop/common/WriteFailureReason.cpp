/*
 * Looks at the file system to explain why a target file cannot be written, and builds the text of
 * the save failure box from it. writeObstacle() checks the target first, then its folder, and
 * returns the first obstacle it meets; both saveFailedText() forms append that to their message.
 */
#include "desktop/common/WriteFailureReason.h"

#include <unistd.h>

#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace fs = std::filesystem;

std::optional<std::string> writeObstacle(const std::string& target) {
    // With an error code the file system queries report failure as false and do not throw.
    std::error_code ec;
    const fs::path file(target);
    if (fs::is_directory(file, ec)) return trov::strprintf("%s is a folder, not a file.", target.c_str());
    if (fs::exists(file, ec) && trov::isReadOnlyFile(file)) return trov::strprintf("%s is read-only.", target.c_str());
    // The nearest part of the path that exists tells why the folder is not there.
    const fs::path folder = file.parent_path();
    // For "/a/b/c.txt" where only "/a" exists, the climb passes "/a/b", stops at "/a" and reports
    // that the folder "/a/b" does not exist.
    for (fs::path above = folder; !above.empty(); above = above.parent_path()) {
        if (fs::is_directory(above, ec)) {
            if (above != folder) return trov::strprintf("The folder %s does not exist.", folder.c_str());
            break;
        }
        if (fs::exists(above, ec))
            return trov::strprintf("%s is a file, so the folder %s cannot be there.", above.c_str(), folder.c_str());
        // The root is its own parent, so without this test the climb would not end there.
        if (above == above.parent_path()) break;
    }
    // Creating a file in a folder takes both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return trov::strprintf("The folder %s cannot be written.", folder.c_str());
    return std::nullopt;
}

std::string saveFailedText(const std::string& target) {
    std::string text = trov::strprintf("Save failed\nCould not write %s.", target.c_str());
    if (const auto why = writeObstacle(target)) text += "\n" + *why;
    return text;
}

std::string saveFailedText(const std::string& target, const std::string& why) {
    // A writer's "Could not write <file>: <reason>" (a full disk) says the line above it again, and more.
    if (why.starts_with("Could not write " + target)) {
        std::string text = "Save failed\n" + why;
        if (const auto obstacle = writeObstacle(target)) text += "\n" + *obstacle;
        return text;
    }
    const std::string text = saveFailedText(target);
    return why.empty() ? text : text + "\n" + why;
}
