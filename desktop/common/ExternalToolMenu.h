#pragma once
// The program-wide list of one kind of external programs, read from
// "tools.txt" of the tools folder, its items in the main window's
// "&Tools > External Programs" submenu, and the run of one tool through
// "output.bat" in the tools folder. The item of tool i (from 1) sends
// command toolBase + i to the active window's view; tool 0 names the
// submenu's ExternalPrograms item.

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/common/ToolList.h"

class QAction;
class QWidget;

class ExternalToolMenu {
public:
    // A tool's command line from its program's path and its parameters, filled
    // in for the window's last run; none when the run lacks a file the tool needs.
    using CommandLine = std::function<std::optional<std::string>(const std::string& programPath,
                                                                 const std::vector<std::string>& parameters)>;

    // kind: the tools file's letter of the tools listed.
    ExternalToolMenu(char kind, int toolBase) : kind_(kind), toolBase_(toolBase) {}

    static std::string toolsFile();  // <tools>/tools.txt
    static bool toolsFileExists();

    // Once per program: reads the list and fills the window's submenu, or
    // greys it when there is no tools file or no tool of the kind in it;
    // later calls do nothing.
    void install(QWidget* window);
    bool installed() const { return installed_; }
    // Puts the items back into a submenu the frame made anew.
    void attach(QWidget* window);
    // The list, once installed with a tools file; null before.
    const ToolList* list() const { return list_.get(); }
    // Forgets the list, the items and that the menu was filled.
    void reset();

    // Runs the tool on the last run's files: boxes say why it does not (no
    // tools file, no list before the first run, a file the run did not write);
    // the tool's comment comes first. Its command line is run from the tools
    // folder until it ends; its "output.txt" then opens in the text viewer.
    void run(int tool, const CommandLine& commandLine) const;

private:
    // Why the submenu is greyed.
    std::string noToolsTip() const;

    char kind_;
    int toolBase_;
    std::unique_ptr<ToolList> list_;
    bool installed_ = false;
    bool fileFound_ = false;
    std::vector<QPointer<QAction>> items_;
};
