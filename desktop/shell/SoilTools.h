#pragma once
// The soil tools of the Tools menu: the soil extractor program and the soil
// database import library.

#include <string>

// Starts "<program folder>/pedex" on the data folder's soil archives, without waiting.
void startSoilExtractor();
// Loads the import library and lets it import from the database into the soils folder.
void runSoilDatabaseImport(const std::string& databasePath);
