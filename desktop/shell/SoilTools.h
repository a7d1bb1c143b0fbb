#pragma once
// The soil tools of the Tools menu: the soil extractor program and the soil
// database import library, started as the data-file import window starts them
// (desktop/exchange/SoilToolLaunch.h).

#include <string>

// Starts "<program folder>/pedex" on the data folder's soil archives, without
// waiting; a box names the program when it cannot be started.
void startSoilExtractor();
// Loads the import library and lets it import from the database into the soils folder.
void runSoilDatabaseImport(const std::string& databasePath);
