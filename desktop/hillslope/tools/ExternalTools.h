#pragma once
// The user's external programs of the hillslope windows: the one program-wide
// list read from "tools.txt" of the tools folder, its items in the main
// window's "&Tools > External Programs" submenu, and the run of one tool on
// the files of a project's last run through "output.bat".

#include <string>

#include "desktop/common/CommandIds.h"
#include "desktop/common/ExternalToolMenu.h"
#include "desktop/common/ToolList.h"

class QWidget;
class project;

class ExternalTools {
public:
    static ExternalTools& instance();

    static std::string toolsFile() { return ExternalToolMenu::toolsFile(); }  // <tools>/tools.txt
    static bool toolsFileExists() { return ExternalToolMenu::toolsFileExists(); }
    // The tool of a command (33078 is tool 0, 35001 to 35009 tools 1 to 9); -1 for other commands.
    static int toolOfCommand(int command);

    // Reads the list and fills the submenu of the window's menu bar, once per
    // program; later calls do nothing. Runs also when no such menu is found.
    void buildMenu(QWidget* window);
    bool menuBuilt() const { return menu_.installed(); }
    // Puts the tools back into the window's submenu when the menus were made anew.
    void attach(QWidget* window);
    // The list, once the menu was built with a tools file; null before.
    const ToolList* list() const { return menu_.list(); }

    // Runs the tool on the project's last run; boxes tell why it did not run.
    void run(int tool, const project& p);

    // Forgets the list, the menu items and that the menu was built.
    void reset();

private:
    ExternalTools() = default;
    ExternalToolMenu menu_{'H', cmd::ExternalToolBase};
};
