#pragma once
// The import library's work for one call of ShowDialog: open the export
// read-only, run the dialog on the soil folder, close the export.

#include <string>

#include "soiltools/profimport/MdbSoilDatabase.h"

class CProfimportApp {
public:
    // False (after a box) when the export cannot be opened.
    bool openSoilDatabase(const std::string& path);
    // Runs the import dialog modally; 0.
    int runImportDialog(const std::string& soilFolder);
    void closeSoilDatabase();

    // The whole call: 0 when the dialog ran, 1 when the export could not be opened.
    int showDialog(const char* databasePath, const char* soilFolder);

private:
    soiltools::MdbSoilDatabase database_;
    bool open_ = false;
};
