// Unpacking an archived project into the data folder (background images into
// the install folder).

#include <filesystem>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/session/ZipArchive.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace {

// An entry stays inside its destination folder: not absolute, no drive, no "..".
bool staysInside(const std::string& entry) {
    if (entry.empty() || entry.front() == '/' || (entry.size() >= 2 && entry[1] == ':')) return false;
    for (const auto& part : std::filesystem::path(entry))
        if (part == "..") return false;
    return true;
}

bool isProjectFile(const std::string& entry) {
    return entry.size() >= 4 && equalsIgnoringCase(std::string_view(entry).substr(entry.size() - 4), ".prj");
}

}  // namespace

bool DatabaseManager::importProjectArchive(const std::string& archivePath, std::string& projectPath) {
    ZipArchive zip;
    if (!zip.open(archivePath)) return false;
    bool result = true;
    const std::string dataFolder = gDirectories.getDataFolder();
    for (std::optional<std::string> entry = zip.firstEntry(); entry; entry = zip.nextEntry()) {
        const std::string name = trov::normalizeSeparators(*entry);
        if (!staysInside(name)) {
            trov::showErrorBox("Unsafe entry in project archive", *entry, 0);
            result = false;
            break;
        }
        const bool background = name.find("bitmap/backgrounds") != std::string::npos;
        if (!zip.extract(*entry, background ? gDirectories.getInstallDir() : dataFolder)) {
            result = false;
            break;
        }
        if (isProjectFile(name)) projectPath = dataFolder + "/" + name;
    }
    (void)zip.close();
    return result;
}
