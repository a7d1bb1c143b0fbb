#include "desktop/shell/StartupFiles.h"


#include <QApplication>
#include <filesystem>
#include <fstream>

#include "desktop/plotting/ChartFiles.h"
#include "engine/projects/hillslope/FrostSettings.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/BatchRunner.h"
#include "platform/qt/WaitCursor.h"

namespace fs = std::filesystem;

namespace {

bool canRead(const fs::path& path) {
    const auto found = trov::findFileIgnoringCase(path);
    return found && std::ifstream(*found).is_open();
}

// Looks a path up below a folder one component at a time, each exactly or ignoring letter case.
std::optional<fs::path> findBelow(const fs::path& base, const fs::path& relative) {
    fs::path at = base;
    for (const auto& part : relative) {
        auto next = trov::findFileIgnoringCase(at / part);
        if (!next) return std::nullopt;
        at = *next;
    }
    return at;
}

// A listed name names a file of the installation: not absolute, not climbing out with "..".
bool staysInInstall(const fs::path& listed) {
    if (listed.empty() || listed.has_root_path()) return false;
    const fs::path normal = listed.lexically_normal();
    return !normal.empty() && *normal.begin() != "..";
}

}  // namespace

bool checkInstallFiles(const std::string& dir) {
    const fs::path base(dir);
    if (!canRead(base / "trovdesk" / "database.txt")) return false;
    for (const char* model : {"trov.exe", "trov_2024.exe", "trov_2012.exe"})
        if (canRead(base / "trov" / trov::programFileName(model))) return true;
    return false;
}

bool unpackDataZip(const std::string& installDir) {
    std::error_code ec;
    const auto archive = findBelow(installDir, fs::path("Data") / "trovData.zip");
    if (!archive || !std::ifstream(*archive).is_open()) return true;

    const std::string installer = (fs::path(installDir) / "trovdesk" / trov::programFileName("installzip.exe")).string();
    trov::qt::BatchRunner run;
    const bool started = trov::isExecutableFile(installer) && run.startProgram(installer, {installDir}, installDir);
    if (started) {
        trov::qt::BatchRunner::WaitOptions wait;
        wait.intervalMs = 100;
        run.wait(wait);
    }
    // A failed unpack counts as one that did not start: the archive stays for the next start.
    if (!started || run.exitCode() != 0) {
        trov::showErrorBox("Error", trov::strprintf("Error occurs when uncompressing file \n\t%s\n", archive->c_str()));
        return false;
    }
    trov::makeWritable(*archive);
    fs::permissions(*archive, fs::perms::owner_read, fs::perm_options::add, ec);
    fs::rename(*archive, archive->parent_path() / "trovDataOriginal.zip", ec);
    return true;
}

void makeListedFilesWritable(const std::string& installDir) {
    std::error_code ec;
    const fs::path listPath = fs::path(installDir) / "trovdesk" / "filelistwr.txt";
    const auto found = trov::findFileIgnoringCase(listPath);
    trov::LineReader in(found.value_or(listPath));
    if (!in.isOpen()) {
        trov::showErrorBox(listPath.string(), "Could not open file");
        return;
    }
    const trov::qt::WaitCursor wait;
    std::string line;
    while (in.next(line)) {
        // The reader has taken the line end off; only a stray CR or LF may be left.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        const fs::path listed = trov::normalizeSeparators(line);
        const fs::path named = fs::path(installDir) / listed;
        const fs::path file = trov::findFileIgnoringCase(named).value_or(named);
        bool ok = staysInInstall(listed) && fs::exists(file, ec);
        if (ok) {
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
            ok = !ec;
        }
        if (!ok) trov::showErrorBox(line, "Missing file");
        QCoreApplication::processEvents();
    }
}

void checkWinterSettingsFile() {
    const std::string path = FrostSettings::path();
    const auto text = trov::readWholeFile(path);
    // Start-up goes on whether or not a malformed file could be removed.
    if (text && !FrostSettings::isWellFormed(*text)) static_cast<void>(FrostSettings::remove(path));
}

// The charts' files of the last session, wherever the charts put them.
void deleteTempPlotFiles() { chart_files::removeChartTempFiles(); }
