// Unpacking an archived project into the data folder (background images into
// the install folder).

#include <filesystem>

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

bool DatabaseManager::importProjectArchive(const std::string& archivePath, std::string& projectPath) {
    ZipArchive zip;
    if (!zip.open(archivePath)) return false;
    bool result = true;
    const std::string dataFolder = gDirectories.getDataFolder();
    for (std::optional<std::string> entry = zip.firstEntry(); entry; entry = zip.nextEntry()) {
        const std::string name = trov::normalizeSeparators(*entry);
        if (!entryTargetBelow(dataFolder, name)) {
            trov::showErrorBox("Unsafe entry in project archive", *entry, 0);
            result = false;
            break;
        }
        const bool background = name.find("bitmap/backgrounds") != std::string::npos;
        const std::string folder = background                  ? gDirectories.getInstallDir()
                                   : namedFromDataRoot(name) ? gDirectories.getDataDir()
                                                             : dataFolder;
        // A file the user kept in place of the archive's is no failure of the import.
        if (placeArchiveEntry(zip, *entry, folder) == EntryPlacement::Failed) {
            result = false;
            break;
        }
        if (isProjectFile(name)) projectPath = folder + "/" + name;
    }
    (void)zip.close();
    return result;
}
