/*
 * Carries one import call from start to end: it checks the arguments, provides a QApplication if
 * the host has none, opens the export, runs the dialog and closes the export. open_ records
 * whether there is something to close, which lets closeSoilDatabase be called at any time.
 */
#include "soiltools/profimport/CProfimportApp.h"

#include <QApplication>
#include <memory>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"
#include "soiltools/profimport/CGlebaDlg.h"
#include "soiltools/profimport/ProfimportSettings.h"

bool CProfimportApp::openSoilDatabase(const std::string& path) {
    open_ = true;
    if (const auto error = database_.open(path, soiltools::databasePassword())) {
        open_ = false;
        trov::showErrorBox(trov::strprintf("Error[%d]: %s", error->code, path.c_str()),
                           error->description.empty() ? "Internal Error: MDAC1" : error->description);
    }
    return open_;
}

int CProfimportApp::runImportDialog(const std::string& soilFolder) {
    {
        // The inner block destroys the dialog before the export is closed, because the dialog and
        // its import hold references to database_.
        CGlebaDlg dialog(database_, soilFolder, nullptr,
                         [](const std::string& log) { trov::qt::openFileWithDesktop(QString::fromStdString(log)); });
        dialog.exec();
    }
    closeSoilDatabase();
    return 0;
}

void CProfimportApp::closeSoilDatabase() {
    if (open_) database_.close();
    open_ = false;
}

int CProfimportApp::showDialog(const char* databasePath, const char* soilFolder) {
    if (!databasePath || !soilFolder) return 1;
    // A host without a Qt application still gets the dialog.
    std::unique_ptr<QApplication> ownApplication;
    if (!QApplication::instance()) {
        // QApplication keeps references to argc and argv, so they are static and outlast it.
        static int argc = 1;
        static char name[] = "profimport";
        static char* argv[] = {name, nullptr};
        ownApplication = std::make_unique<QApplication>(argc, argv);
    }
    if (!openSoilDatabase(databasePath)) return 1;
    return runImportDialog(soilFolder);
}
