/*
 * Links the engine's request for a replacement file to the import window, passing the request's
 * folder, mask and prompt in and the chosen name back.
 */
#include "desktop/exchange/MissingFileChooser.h"

#include <utility>

#include "desktop/exchange/CFileImport.h"
#include "platform/qt/MessageBoxReporter.h"

std::optional<std::string> chooseInImportWindow(const trov::DataFileRequest& request) {
    CFileImport window;
    window.initialFolder = request.initialFolder;
    window.fileMask = request.fileMask;
    window.prompt = request.prompt;
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosenFile;
}

void installMissingFileChooser(std::function<void()> beforeShowing) {
    // The callback is moved into the chooser so that it outlives this call; an empty one is
    // skipped.
    trov::qt::setDataFileChooser([beforeShowing = std::move(beforeShowing)](const trov::DataFileRequest& request) {
        if (beforeShowing) beforeShowing();
        return chooseInImportWindow(request);
    });
}
