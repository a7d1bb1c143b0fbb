#pragma once
// The save dialog through which the wizard's pages rename the file they will
// write: the name it returns is relative to the data folder, with the
// wizard's extension.

#include <optional>
#include <string>

class QWidget;

namespace project_wizard {

struct SaveNameRequest {
    std::string folder;       // required folder of the file
    std::string currentName;  // relative to the folder
    std::string defaultExt;   // "cli"
    std::string filter;       // "Climate Files (*.cli)|*.cli||"
    std::string title;
    std::string extension;    // of the returned name: ".CLI"
};

// Nothing when the user cancels. The dialog has asked before replacing a file.
std::optional<std::string> chooseSaveName(const SaveNameRequest& request, QWidget* parent);

}  // namespace project_wizard
