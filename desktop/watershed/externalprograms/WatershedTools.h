#pragma once
// The user's external programs on watershed results: the program-wide list
// of watershed tools read from "tools.txt" after the first watershed run, its
// items in the "&Tools > External Programs" submenu of the main window, and
// the run of one tool on the last run's files through "output.bat" in the
// tools folder, whose result "output.txt" opens in the text viewer.

#include <optional>
#include <string>
#include <vector>

#include "desktop/common/ExternalToolMenu.h"
#include "desktop/common/ToolList.h"
#include "desktop/watershed/WatershedCommands.h"

class ProjectNet;
class QWidget;

namespace watershed_tools {

// The value of one parameter as the tool sees it from the tools folder
// (unquoted): a run file, nothing for the main output (an empty text), or the
// parameter without its first and last character. No value when the tool
// wants the water output and the run does not write it.
std::optional<std::string> parameterValue(const std::string& parameter, const ProjectNet& watershed);
// The quoted program and the quoted values, each followed by a blank; none
// when a parameter has no value.
std::optional<std::string> commandLine(const std::string& programPath, const std::vector<std::string>& parameters,
                                       const ProjectNet& watershed);

class Tools {
public:
    static Tools& instance();

    // Once per program: fills the window's submenu from the tools file, or
    // greys it when there is none.
    void installMenu(QWidget* window);
    bool installed() const { return menu_.installed(); }
    // Puts the items back into a submenu the frame made anew.
    void attach(QWidget* window);
    const ToolList* list() const { return menu_.list(); }
    // Runs the tool on the watershed's last run; boxes say why it did not.
    void run(int tool, const ProjectNet& watershed);
    // Forgets the list, the items and that the menu was filled.
    void reset();

private:
    Tools() = default;
    ExternalToolMenu menu_{'W', watershed_cmd::ExternalToolBase};
};

}  // namespace watershed_tools
