// Unpacking an archived project into the data folder (background images into
// the install folder).

#include <filesystem>
#include <vector>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/ArchiveEntryPlacement.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/session/ZipArchive.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace {

bool isProjectFile(const std::string& entry) {
    return entry.size() >= 4 && equalsIgnoringCase(std::string_view(entry).substr(entry.size() - 4), ".prj");
}

// Archives exported while the data root was the current folder name their files
// from there ("data/projects/..."); those entries belong below the data root.
bool namedFromDataRoot(const std::string& entry) { return entry.starts_with("data/"); }

}  // namespace

bool DatabaseManager::importProjectArchive(const std::string& archivePath, std::string& projectPath,
                                           std::vector<std::string>* kept) {
    ZipArchive zip;
    if (!zip.open(archivePath)) return false;
    const std::string dataFolder = gDirectories.getDataFolder();
    // Every entry is checked before any is written: a refused archive leaves nothing behind.
    std::vector<std::string> entries;
    for (std::optional<std::string> entry = zip.firstEntry(); entry; entry = zip.nextEntry()) {
        if (!entryTargetBelow(dataFolder, trov::normalizeSeparators(*entry))) {
            trov::showErrorBox("Unsafe entry in project archive", *entry, 0);
            (void)zip.close();
            return false;
        }
        entries.push_back(std::move(*entry));
    }
    bool result = true;
    for (const std::string& entry : entries) {
        const std::string name = trov::normalizeSeparators(entry);
        const bool background = name.find("bitmap/backgrounds") != std::string::npos;
        const std::string folder = background                  ? gDirectories.getInstallDir()
                                   : namedFromDataRoot(name) ? gDirectories.getDataDir()
                                                             : dataFolder;
        // A file the user kept in place of the archive's is no failure of the import.
        const EntryPlacement placed = placeArchiveEntry(zip, entry, folder);
        if (placed == EntryPlacement::Failed) {
            result = false;
            break;
        }
        if (placed == EntryPlacement::Kept && kept) kept->push_back(entryTargetBelow(folder, name)->string());
        if (isProjectFile(name)) projectPath = folder + "/" + name;
    }
    (void)zip.close();
    return result;
}
