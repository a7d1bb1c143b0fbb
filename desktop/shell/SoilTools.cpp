#include "desktop/shell/SoilTools.h"

#include <QProcess>
#include <QStringList>
#include <filesystem>

#include "engine/config/session/Directories.h"
#include "platform/core/DynamicLibrary.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace {

using ShowDialogFunction = int(const char*, const char*);

// The library lies in the program folder; the system's search comes second.
bool loadImportLibrary(trov::DynamicLibrary& library) {
    const std::string name = trov::libraryFileName("profimport.dll");
    return library.load(gDirectories.getProgramDir() + "/" + name) || library.load(name);
}

}  // namespace

void startSoilExtractor() {
    const QString program =
        QString::fromStdString(gDirectories.getProgramDir() + "/" + trov::programFileName("pedex.exe"));
    const QStringList arguments{QStringLiteral("-sd"), QString::fromStdString(gDirectories.getDataSubdir() + "/Soils"),
                                QStringLiteral("-dd"), QString::fromStdString(gDirectories.soilsDir()),
                                QStringLiteral("-autosub")};
    QProcess::startDetached(program, arguments);
}

void runSoilDatabaseImport(const std::string& databasePath) {
    trov::DynamicLibrary library;
    if (!loadImportLibrary(library)) {
        trov::showErrorBox("Can't Open Database", "Could not find profimport.dll");
        return;
    }
    auto* showDialog = library.function<ShowDialogFunction>("ShowDialog");
    if (!showDialog) {
        trov::showErrorBox("Error", "Could not find showDialog function in profimport");
        return;
    }
    const std::string soils = gDirectories.soilsDir();
    showDialog(databasePath.c_str(), soils.c_str());
}
