#pragma once
// The desktop's chooser of a replacement for a missing file: the data-file
// import window, opened on the folder and kind the engine asks for.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Reporter.h"

// Shows the import window for the request; the chosen file relative to the
// request's folder, nothing after Cancel.
std::optional<std::string> chooseInImportWindow(const trov::DataFileRequest& request);

// Makes the import window the desktop reporter's data-file chooser.
// beforeShowing runs each time before the window opens (the program hides its
// splash window there).
void installMissingFileChooser(std::function<void()> beforeShowing = {});
