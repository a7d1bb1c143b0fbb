#include "desktop/shell/ArchiveImports.h"

#include <filesystem>
#include <optional>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Session.h"
#include "engine/config/session/ZipArchive.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

// An entry's place below the folder; nothing for a name that would lead out of it.
std::optional<fs::path> targetBelow(const std::string& folder, const std::string& entry) {
    const fs::path relative = fs::path(trov::normalizeSeparators(entry)).lexically_normal();
    if (relative.empty() || relative.is_absolute() || entry.find(':') != std::string::npos) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return fs::path(folder) / relative;
}

}  // namespace

ArchivedProjectKind archivedProjectKind(const std::string& archivePath) {
    ArchivedProjectKind kind = ArchivedProjectKind::Hillslope;
    ZipArchive zip;
    if (!zip.open(archivePath)) return kind;
    for (auto entry = zip.firstEntry(); entry; entry = zip.nextEntry()) {
        if (entry->find(".prw") != std::string::npos)
            kind = ArchivedProjectKind::Watershed;
        else if (entry->find(".prj") != std::string::npos)
            kind = ArchivedProjectKind::Hillslope;
    }
    (void)zip.close();
    return kind;
}

bool importProjectArchive(const std::string& archivePath) {
    const ArchivedProjectKind kind = archivedProjectKind(archivePath);
    std::string projectPath;
    if (gDatabaseManager && gDatabaseManager->importProjectArchive(archivePath, projectPath)) {
        trov::showInfoBox(kind == ArchivedProjectKind::Watershed ? "Watershed Project Import Complete"
                                                                 : "Hillslope Project Import Complete",
                          "Project and data records imported.\nThe TROV interface must be restarted before the "
                          "project can be run.");
        return true;
    }
    trov::showErrorBox("Could not import project", "Could not unzip a valid TROV Project");
    return false;
}

void importDataArchive(const std::string& archivePath, const std::string& folder) {
    ZipArchive zip;
    if (zip.open(archivePath)) {
        for (auto entry = zip.firstEntry(); entry; entry = zip.nextEntry()) {
            const auto below = targetBelow(folder, *entry);
            if (!below) {
                trov::showErrorBox(*entry, "Error extracting file");
                continue;
            }
            const fs::path& target = *below;
            std::error_code ec;
            if (fs::is_directory(target, ec)) continue;
            if (entry->ends_with('\\') || entry->ends_with('/')) {
                fs::create_directories(target, ec);
                continue;
            }
            const bool wasReadOnly = fs::exists(target, ec) && trov::isReadOnlyFile(target);
            if (wasReadOnly) trov::makeWritable(target);
            fs::remove(target, ec);
            if (!zip.extract(*entry, folder))
                trov::showErrorBox(*entry, "Error extracting file");
            else if (wasReadOnly)
                trov::makeReadOnly(target);
        }
        (void)zip.close();
    }
    trov::showInfoBox("Data Unzipped", "Done importing data to TROV directory.");
}
