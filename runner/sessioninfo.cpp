// Starts an engine session on an installation the way the desktop does and prints
// what it loaded: directories, databases with their record counts, configuration.


#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/config/records/ChannelDB.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/records/ContourDB.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/DailyIrrDB.h"
#include "engine/config/databases/DatabaseKinds.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/DrainDB.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/IniRangeDB.h"
#include "engine/config/records/IrrDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/RangeDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Session.h"
#include "engine/config/databases/SprinklerDB.h"
#include "platform/core/Reporter.h"

namespace {

// Maps a kind code to the manager's getter for it. The cases run from 0 to 12 and must stand for
// the same kinds as databaseKind() gives for those codes, since printDatabases() pairs the two by
// number. Another code gives null, which is printed as "none", so a new kind needs a case here.
Database* databaseOfKind(DatabaseManager& m, int code) {
    switch (code) {
        case 0: return m.getCropDB();
        case 1: return m.getOperationsDB();
        case 2: return m.getIniDB();
        case 3: return m.getRangeDB();
        case 4: return m.getIrrDB();
        case 5: return m.getContourDB();
        case 6: return m.getDrainDB();
        case 7: return m.getResidueDB();
        case 8: return m.getGrazeDB();
        case 9: return m.getIniRangeDB();
        case 10: return m.getChannelDB();
        case 11: return m.getImpoundDB();
        case 12: return m.getDailyIrrDB();
        default: return nullptr;
    }
}

// Takes the installation to be the folder above the one holding the program:
// /opt/trov/bin/sessioninfo gives /opt/trov. canonical() follows the kernel's link to the running
// program, so a start through a symbolic link still finds the real place. If that fails, argv[0]
// is resolved against the current folder, so the call must come before main() changes it.
std::filesystem::path defaultInstall(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0);
    return exe.parent_path().parent_path();
}

const char* sessioninfoYesNo(bool b) { return b ? "yes" : "no"; }

void printDirectories() {
    std::printf("Directories\n");
    std::printf("  install    %s\n", gDirectories.getInstallDir().c_str());
    std::printf("  data       %s\n", gDirectories.getDataFolder().c_str());
    std::printf("  session    %s\n", gDirectories.getSessionDir().c_str());
    std::printf("  soils      %s\n", gDirectories.soilsDir().c_str());
    std::printf("  slopes     %s\n", gDirectories.getSlopesDir().c_str());
    std::printf("  managements %s\n", gDirectories.getManagementsDir().c_str());
    std::printf("  climates   %s\n", gDirectories.climatesDir().c_str());
    std::printf("  projects   %s\n", gDirectories.getProjectsDir().c_str());
    std::printf("  user records %s\n", gDirectories.getUserDbDir().c_str());
    std::printf("  runs       %s\n", gDirectories.getRunsDir().c_str());
    std::printf("  model      %s\n", gDirectories.getModelExePath().c_str());
}

void printDatabases(DatabaseManager& m) {
    std::printf("Databases\n");
    for (int code = 0; code < kDatabaseKindCount; ++code) {
        const DatabaseKind* kind = databaseKind(code);
        Database* db = databaseOfKind(m, code);
        // getName() needs a database, so a kind without one is shown under its catalogue name.
        if (db)
            std::printf("  %-14s %5d records  %s\n", db->getName().c_str(), db->getRecordCount(),
                        db->getFileName().c_str());
        else
            std::printf("  %-14s none\n", std::string(kind->catalogueName).c_str());
    }
    // The sprinkler records have no code in databaseOfKind(), so they are printed apart; when
    // there are none, no line appears.
    if (SprinklerDB* s = m.getSprinklerDB())
        std::printf("  %-14s %5d records\n", "CenterPivot", s->count());
}

void printConfiguration(const Configuration& c) {
    std::printf("Configuration\n");
    std::printf("  title              %s\n", c.getTitle().c_str());
    std::printf("  profile            %s\n", c.getProfilePath().c_str());
    std::printf("  units              %s\n", c.isMetric() ? "metric" : "english");
    std::printf("  model program      %s\n", c.getModelExeName().c_str());
    std::printf("  management version %s\n", c.getManagementVersion().c_str());
    std::printf("  climate data       %s\n", c.climateDataVersion().c_str());
    std::printf("  soil version       %s\n", c.soilVersion().c_str());
    std::printf("  calibration        %d years, %d%%\n", c.getCalYears(), c.getCalTol());
    std::printf("  start screen       %s\n", sessioninfoYesNo(c.getStartScreen()));
    // value_or() returns a temporary string that lives until printf() returns, so its c_str() is
    // valid for the call.
    std::printf("  web service        %s\n", c.getUrl("cloud-trov").value_or("(none)").c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // The reporter is set before anything is started, so that startup errors can reach it.
    // Declared first in main(), it outlives the session calls.
    trov::ConsoleReporter console;
    trov::setReporter(&console);
    std::filesystem::path given = argc > 1 ? std::filesystem::path(argv[1]) : defaultInstall(argv[0]);
    // The path is made absolute before chdir(), because a relative argument such as "../trov"
    // refers to the folder the program was started in. lexically_normal() removes ".." parts by
    // text alone, without following links.
    const std::string install = std::filesystem::absolute(given).lexically_normal().string();
    if (::chdir(install.c_str()) != 0) {
        std::printf("Cannot enter the installation folder %s\n", install.c_str());
        return 1;
    }
    // Zero is reported here and ends with 1, a negative result ends with 1 without a message from
    // here, and a positive one goes on.
    int started = initInterface(install + "/trovdesk/database.txt", install, install, install);
    if (started == 0) {
        trov::showErrorBox("TROV Ending", "Error starting TROV for Windows");
        return 1;
    }
    if (started < 0) return 1;
    // A failure to write the list is reported but does not end the program.
    if (!gDirectories.writeList()) trov::showErrorBox("Failed to list directories", install);
    if (!initConfiguration()) {
        trov::showErrorBox("Error starting trovdesk", interfaceErrorText());
        return 99;
    }
    // The printing comes before termInterface() because it reads the session's global objects.
    printDirectories();
    printDatabases(*gDatabaseManager);
    printConfiguration(*gConfiguration);
    termInterface();
    return 0;
}
