/*
 * Brings a single zip entry to its place below a folder. The entry name is first turned into a
 * target path or refused. A free target is extracted to directly, while for an occupied one a
 * staged copy is read and compared, so the existing file stays untouched until the replacement is
 * decided.
 */
#include "engine/config/session/ArchiveEntryPlacement.h"

#include "engine/config/session/FileReplacement.h"
#include "engine/config/session/ScratchFolder.h"
#include "engine/config/session/ZipArchive.h"
#include "platform/core/Files.h"
#include "platform/core/SafeFiles.h"

namespace fs = std::filesystem;

std::optional<fs::path> entryTargetBelow(const std::string& folder, const std::string& entry) {
    const fs::path given(trov::normalizeSeparators(entry));
    if (given.empty() || given.is_absolute() || entry.find(':') != std::string::npos) return std::nullopt;
    // Any "..": a name that climbs, even back in, is no name an export writes.
    for (const auto& part : given)
        if (part == "..") return std::nullopt;
    // Purely textual: "a/./b.txt" below "out" becomes "out/a/b.txt", with no look at the disk.
    return fs::path(folder) / given.lexically_normal();
}

EntryPlacement placeArchiveEntry(ZipArchive& zip, const std::string& entry, const std::string& folder) {
    const std::optional<fs::path> target = entryTargetBelow(folder, entry);
    if (!target) return EntryPlacement::Failed;
    std::error_code ec;
    if (!fs::exists(*target, ec)) return zip.extract(entry, folder) ? EntryPlacement::Written : EntryPlacement::Failed;

    const ScratchFolder staging;
    if (staging.path().empty() || !zip.extract(entry, staging.path().string())) return EntryPlacement::Failed;
    // The optional can be dereferenced unchecked, because the same entry name already passed these
    // tests for the real folder.
    const std::optional<std::string> content = trov::readWholeFile(*entryTargetBelow(staging.path().string(), entry));
    if (!content) return EntryPlacement::Failed;
    switch (askBeforeReplacing(*target, *content)) {
        case ReplaceChoice::Unchanged: return EntryPlacement::Unchanged;
        case ReplaceChoice::Keep: return EntryPlacement::Kept;
        // Only this choice leaves the switch and reaches the write below.
        case ReplaceChoice::Write: break;
    }
    return trov::writeFileSafely(*target, *content) ? EntryPlacement::Written : EntryPlacement::Failed;
}
