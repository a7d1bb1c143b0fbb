/*
 * Imports two sorts of zip archive and tells the user the outcome in message boxes. A project
 * archive is handed whole to gDatabaseManager; the scan of its entry names beforehand only chooses
 * the caption of the success box. A data archive is unpacked here entry by entry, and an entry
 * that fails is noted without stopping the rest.
 */
#include "desktop/shell/ArchiveImports.h"

#include <filesystem>
#include <vector>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/ArchiveEntryPlacement.h"
#include "engine/config/session/Session.h"
#include "engine/config/session/ZipArchive.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

ArchivedProjectKind archivedProjectKind(const std::string& archivePath) {
    // Also the answer for an archive that cannot be opened or that names neither extension.
    ArchivedProjectKind kind = ArchivedProjectKind::Hillslope;
    ZipArchive zip;
    if (!zip.open(archivePath)) return kind;
    for (auto entry = zip.firstEntry(); entry; entry = zip.nextEntry()) {
        // Matches anywhere in the name and minds the case: "farm.prw.txt" counts, "FARM.PRW" does
        // not. A name holding both extensions counts as a watershed, because this test comes
        // first.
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
    std::vector<std::string> kept;
    // Having no database manager ends in the same error box as an import that fails.
    if (gDatabaseManager && gDatabaseManager->importProjectArchive(archivePath, projectPath, &kept)) {
        const char* caption = kind == ArchivedProjectKind::Watershed ? "Watershed Project Import Complete"
                                                                     : "Hillslope Project Import Complete";
        constexpr const char* kRestart = "The TROV interface must be restarted before the project can be run.";
        if (kept.empty()) {
            trov::showInfoBox(caption, std::string("Project and data records imported.\n") + kRestart);
            return true;
        }
        // What the user kept was not imported, and the box must not say it was.
        std::string text = "These files were kept as they were; the archive's were not imported:";
        for (const std::string& path : kept) text += "\n\t" + path;
        trov::showInfoBox(caption, text + "\nThe archive's other files are in place.\n" + kRestart);
        return true;
    }
    trov::showErrorBox("Could not import project", "Could not unzip a valid TROV Project");
    return false;
}

void importDataArchive(const std::string& archivePath, const std::string& folder) {
    ZipArchive zip;
    if (!zip.open(archivePath)) {
        trov::showErrorBox("Could not import data", "Could not read the zip file " + archivePath);
        return;
    }
    std::vector<std::string> failed;
    for (auto entry = zip.firstEntry(); entry; entry = zip.nextEntry()) {
        // Without a target the two folder tests below are skipped and the entry goes straight to
        // the failure branch, with no attempt to place it.
        const auto target = entryTargetBelow(folder, *entry);
        std::error_code ec;
        if (target && fs::is_directory(*target, ec)) continue;
        // A trailing slash of either kind marks a folder entry, such as "soils/"; it has no
        // content to place, so only the folder is made.
        if (target && (entry->ends_with('\\') || entry->ends_with('/'))) {
            fs::create_directories(*target, ec);
            continue;
        }
        // The file there is replaced only by a whole entry, and only when the user agrees.
        if (!target || placeArchiveEntry(zip, *entry, folder) == EntryPlacement::Failed) {
            // Each failure is shown as it happens, and the name is kept for the closing summary.
            trov::showErrorBox(*entry, "Error extracting file");
            failed.push_back(*entry);
        }
    }
    (void)zip.close();
    if (failed.empty()) {
        trov::showInfoBox("Data Unzipped", "Done importing data to TROV directory.");
        return;
    }
    std::string names;
    for (const std::string& name : failed) names += "\n\t" + name;
    trov::showErrorBox("Data Unzipped",
                       "These files could not be extracted; any file of their names was left as it was:" + names);
}
