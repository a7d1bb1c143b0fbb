/*
 * Passes the soil commands on to soil_tools, adding the configured soils folder for the database
 * import.
 */
#include "desktop/shell/SoilTools.h"

#include "desktop/exchange/SoilToolLaunch.h"
#include "engine/config/session/Directories.h"

void startSoilExtractor() { soil_tools::startExtractorDetached(); }

void runSoilDatabaseImport(const std::string& databasePath) {
    soil_tools::runImportLibrary(databasePath, gDirectories.soilsDir());
}
