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
    if (commandLine.hasFolders()) {
        f.source = commandLine.sourceFolder();
        f.destination = commandLine.destinationFolder();
    } else {
        f.source = savedSource.empty() ? currentFolder : savedSource;
        f.destination = soilsBelow(fs::path(programFile).parent_path().parent_path());
    }
    f.work = f.destination;
    return f;
}

int removeStaleStagingFolders(const std::string& destination) {
    constexpr std::string_view kPrefix = ".pedex-";
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(destination, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(kPrefix)) continue;
        if (!trov::namesEndedProcess(std::string_view(name).substr(kPrefix.size()))) continue;
        if (it->is_symlink(ec) || !it->is_directory(ec)) continue;
        std::error_code removing;
        if (fs::remove_all(it->path(), removing) > 0 && !removing) ++removed;
    }
    return removed;
}

std::string PedexProfile::defaultFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Fernhall"), QStringLiteral("pedex"))
        .fileName()
        .toStdString();
}

std::string PedexProfile::sourceDir() const {
    const QSettings s(QString::fromStdString(file_), QSettings::IniFormat);
    return s.value(QStringLiteral("Settings/SourceDir")).toString().toStdString();
}

void PedexProfile::setSourceDir(const std::string& folder) const {
    QSettings s(QString::fromStdString(file_), QSettings::IniFormat);
    s.setValue(QStringLiteral("Settings/SourceDir"), QString::fromStdString(folder));
}

}  // namespace pedex
