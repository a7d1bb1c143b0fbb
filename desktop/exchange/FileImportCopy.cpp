/*
 * Copies a file into a data folder and words the question for a name that is already taken. The
 * name and the target are checked before the source is read, and writing comes last. A caller that
 * gets Exists can ask with the caption and call again with overwrite set.
 */
#include "desktop/exchange/FileImportCopy.h"

#include <array>
#include <filesystem>
#include <utility>

#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace file_import {

namespace fs = std::filesystem;

CopyResult copyIntoFolder(const std::string& source, const std::string& folder, bool overwrite) {
    const std::string name = fs::path(trov::normalizeSeparators(source)).filename().string();
    // Only the plain name is used, so the target cannot leave the folder.
    if (name.empty() || name == "." || name == "..") return CopyResult::Failed;
    const fs::path target = trov::joinPath(trov::normalizeSeparators(folder), name);
    std::error_code ec;
    if (fs::exists(target, ec)) {
        if (!overwrite) return CopyResult::Exists;
        // Overwriting replaces files only, so a folder that bears the source's name is refused as
        // well.
        if (trov::isReadOnlyFile(target) || fs::is_directory(target, ec)) return CopyResult::Failed;
    }
    const auto content = trov::readWholeFile(source);
    // The whole source is in memory before writing starts, so an unreadable source leaves an
    // existing target untouched.
    if (!content || !trov::writeFileSafely(target, *content)) return CopyResult::Failed;
    return CopyResult::Copied;
}

std::string existsCaption(std::string_view mask, std::string_view fileName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kDatabases{{
        {"*.rot", "rotation"},
        {"*.cli", "climate"},
        {"*.slp", "slope"},
        {"*.sol", "soil"},
        {"*.chm", "chemistry"},
    }};
    const std::string name(fileName);
    // The mask is compared without regard to case: "*.SOL" with "clay.sol" gives "clay.sol already
    // exists in the soil database". Other masks get the shorter caption below.
    for (const auto& [kind, database] : kDatabases)
        if (equalsIgnoringCase(kind, mask))
            return trov::strprintf("%s already exists in the %s database", name.c_str(), std::string(database).c_str());
    return name + " already exists";
}

}  // namespace file_import
