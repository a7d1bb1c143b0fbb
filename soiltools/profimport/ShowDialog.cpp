// The library's one export, looked up by name by the desktop: the database
// path and the soil folder, both owned by the caller. 0 when the dialog ran,
// non-zero when the export could not be opened.

#include "platform/qt/MessageBoxReporter.h"
#include "soiltools/profimport/CProfimportApp.h"

extern "C" __attribute__((visibility("default"))) int ShowDialog(const char* databasePath, const char* soilFolder) {
    // The library holds its own copy of the reporting seam: its boxes are shown here.
    trov::qt::MessageBoxReporter boxes;
    trov::Reporter* previous = trov::setReporter(&boxes);
    CProfimportApp app;
    const int result = app.showDialog(databasePath, soilFolder);
    trov::setReporter(previous);
    return result;
}
