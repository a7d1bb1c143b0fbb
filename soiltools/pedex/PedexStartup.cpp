/*
 * Settles which folders pedex starts with, clears staging folders that ended processes left in the
 * destination, and keeps the source folder in an INI file. startFolders gets the saved source as
 * an argument and does not read the profile itself.
 */
#include "soiltools/pedex/PedexStartup.h"

#include <QSettings>
#include <filesystem>

#include "platform/core/Files.h"

namespace pedex {

namespace fs = std::filesystem;

namespace {

// "Data/Soils" below the folder, each part matched without regard to case when it exists.
std::string soilsBelow(const fs::path& root) {
    fs::path folder = root;
    // Each match becomes the base for the next part: with just "data" present below "/opt/x" the
    // result is "/opt/x/data/Soils". Nothing is created here.
    for (const char* part : {"Data", "Soils"}) {
        const auto found = trov::findFileIgnoringCase(folder / part);
        folder = found ? *found : folder / part;
    }
    return folder.string();
}

}  // namespace

StartFolders startFolders(const CWinCmdLine& commandLine, const std::string& savedSource,
                          const std::string& currentFolder, const std::string& programFile) {
    StartFolders f;
    // One folder alone doesn't count; both then come from the defaults.
    if (commandLine.hasFolders()) {
        f.source = commandLine.sourceFolder();
        f.destination = commandLine.destinationFolder();
    } else {
        f.source = savedSource.empty() ? currentFolder : savedSource;
        // Two levels up from the program: "/opt/x/bin/pedex" gives "/opt/x".
        f.destination = soilsBelow(fs::path(programFile).parent_path().parent_path());
    }
    f.work = f.destination;
    return f;
}

namespace {

// Must stay the same as the prefix StagingFolder uses, where the process id follows it.
constexpr std::string_view kStagingPrefix = ".pedex-";

// For ".pedex-1234" the part checked is "1234". Links are ruled out first, as is_directory would
// follow one to its target.
bool isStaleStaging(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code ec;
    return name.starts_with(kStagingPrefix) &&
           trov::namesEndedProcess(std::string_view(name).substr(kStagingPrefix.size())) &&
           !entry.is_symlink(ec) && entry.is_directory(ec);
}

// The stale staging folders in the folder and, with subfolders, in each folder of it.
int removeStaleStagingIn(const fs::path& folder, bool subfolders) {
    int removed = 0;
    std::error_code ec;
    // An error ends the loop quietly, so a missing folder gives 0.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (isStaleStaging(*it)) {
            // An error code of its own keeps a failed removal from ending the loop.
            std::error_code removing;
            if (fs::remove_all(it->path(), removing) > 0 && !removing) ++removed;
        } else if (subfolders && !it->is_symlink(kind) && it->is_directory(kind)) {
            // Passing false stops the descent one level down, where the states' subfolders are.
            removed += removeStaleStagingIn(it->path(), false);
        }
    }
    return removed;
}

}  // namespace

// A ZIP extraction stages in the state's subfolder, an LZH one in the work folder.
int removeStaleStagingFolders(const std::string& destination) { return removeStaleStagingIn(destination, true); }

std::string PedexProfile::defaultFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Fernhall"), QStringLiteral("pedex"))
        .fileName()
        .toStdString();
}

std::string PedexProfile::sourceDir() const {
    const QSettings s(QString::fromStdString(file_), QSettings::IniFormat);
    // A missing key gives an empty string, for which startFolders falls back to the current
    // folder.
    return s.value(QStringLiteral("Settings/SourceDir")).toString().toStdString();
}

void PedexProfile::setSourceDir(const std::string& folder) const {
    // The value reaches the file at the latest when s is destroyed on return.
    QSettings s(QString::fromStdString(file_), QSettings::IniFormat);
    s.setValue(QStringLiteral("Settings/SourceDir"), QString::fromStdString(folder));
}

}  // namespace pedex
