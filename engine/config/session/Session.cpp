/*
 * Builds and tears down the session's global objects. initInterface comes first, since
 * initConfiguration needs its manager; termInterface ends both. The globals are owning raw
 * pointers, so each rebuild deletes the former object before storing the new one.
 */
#include "engine/config/session/Session.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "engine/config/session/Configuration.h"
#include "engine/config/databases/DatabaseManager.h"
#include "platform/core/Files.h"

DatabaseManager* gDatabaseManager = nullptr;
Configuration* gConfiguration = nullptr;

bool sessionDirIsWritable(std::string_view dir) {
    auto probe = trov::createUniqueFile(trov::normalizeSeparators(dir), ".trov-write-probe");
    if (!probe) return false;
    std::error_code ec;
    std::filesystem::remove(*probe, ec);
    return true;
}

int initInterface(std::string_view cataloguePath, std::string_view installDir, std::string_view dataDir,
                  std::string_view sessionDir, SessionDirProbe probe) {
    const std::string catalogue = trov::normalizeSeparators(cataloguePath);
    // Both checks run before any global changes, so a return of 0 leaves the earlier directories
    // and manager in place.
    if (!std::ifstream(catalogue)) return 0;
    if (probe == SessionDirProbe::Probe && !sessionDirIsWritable(sessionDir)) return 0;
    gDirectories.set(installDir, dataDir, sessionDir);
    delete gDatabaseManager;
    gDatabaseManager = new DatabaseManager(catalogue);
    // The crop definitions of another version have been reported already; the
    // program ends without a second box.
    if (gDatabaseManager->fatalDefinitionError()) return -1;
    return 1;
}

bool initConfiguration() {
    if (!gDatabaseManager) return false;
    delete gConfiguration;
    gConfiguration = new Configuration(gDirectories.getInstallDir());
    gConfiguration->loadUrls(gDirectories.getInstallDir(), "urls.txt");
    // The configuration exists even when this is false; interfaceErrorText then reports the
    // version text.
    return gDatabaseManager->isValid();
}

std::string interfaceErrorText() {
    if (!gDatabaseManager) return "Could not find database.txt";
    return "Need newer version: " + gDatabaseManager->versionText();
}

int removeStaleSaveTemporaries() {
    // A set, so that a folder given by several getters is swept once and its files are not looked
    // for again.
    const std::set<std::string> folders = {
        gDirectories.getUserDbDir(),     gDirectories.getProjectsDir(), gDirectories.getWatershedsDir(),
        gDirectories.getManagementsDir(), gDirectories.soilsDir(),      gDirectories.getSlopesDir(),
        gDirectories.climatesDir(),       gDirectories.getProgramDir()};
    int removed = 0;
    for (const std::string& folder : folders)
        if (!folder.empty()) removed += trov::removeStaleTemporaries(trov::normalizeSeparators(folder));
    return removed;
}

bool termInterface() {
    // Each changed database saves as it goes; a record file that fails shows its own box.
    delete gDatabaseManager;
    // Cleared pointers make a second call harmless: it finds nothing to delete or save and returns
    // true.
    gDatabaseManager = nullptr;
    bool saved = true;
    if (gConfiguration) {
        // The result is taken before the object goes; without a configuration there is nothing to
        // save, which counts as success.
        saved = gConfiguration->saveProfile();
        delete gConfiguration;
        gConfiguration = nullptr;
    }
    return saved;
}
