#include "soiltools/pedex/CPedexApp.h"

#include <filesystem>

#include "engine/config/session/ScratchFolder.h"
#include "platform/core/Files.h"
#include "platform/qt/HelpTopics.h"
#include "soiltools/pedex/CPedexDlg.h"

int CPedexApp::InitInstance(const std::vector<std::string>& arguments) {
    CWinCmdLine commandLine;
    commandLine.parse(arguments);
    std::error_code ec;
    const std::string program = trov::qt::programPath();
    const auto folders = pedex::startFolders(commandLine, profile_.sourceDir(),
                                             std::filesystem::current_path(ec).string(), program);
    // An extraction killed in an earlier run may have left its staging folder there.
    pedex::removeStaleStagingFolders(folders.destination);
    pedex::PedexModel model(folders.source, folders.destination, folders.work);
    // The batch and listing files are the program's own: they go with it, not into the soils folder.
    const ScratchFolder scratch;
    if (!scratch.path().empty()) model.setScratchFolder(scratch.path().string());
    // The zip extension library of the program folder, then the system's.
    const std::string folder = std::filesystem::path(program).parent_path().string();
    model.setZipLibraries({trov::joinPath(folder, trov::libraryFileName("maptrovzlib.dll")),
                           trov::libraryFileName("maptrovzlib.dll"), trov::libraryFileName("zlib.dll")});
    int result = 0;
    {
        CPedexDlg dialog(model);
        result = dialog.exec();
    }
    profile_.setSourceDir(model.source);
    return result;
}
