/*
 * Runs the menu commands that work without an open hillslope project. The commands that open a
 * file share one path: chooseFile asks for it, a cancelled dialog ends the command, and the chosen
 * path goes to the application services, the project set dialog or the breakpoint graphs. Commands
 * that start something new build the path of a template in the projects folder instead. The
 * folders and the configuration come from the session globals, and commands that need the
 * configuration do nothing while it is null.
 */
#include "desktop/hillslope/commands/HillslopeMenuCommands.h"

#include <QUrl>

#include <optional>
#include <string>

#include "desktop/climate/breakpoint/CBreakGraphs.h"
#include "desktop/common/AppServices.h"
#include "desktop/common/CWinterProcDlg2.h"
#include "desktop/hillslope/commands/ViewCommandTexts.h"
#include "desktop/hillslope/projectset/projDlg.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/BreakpointClimate.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/MessageBoxReporter.h"

namespace hillslope_commands {

namespace {

// The URL table's keys of the maker's home page and online interfaces.
constexpr const char* kHomePageKey = "trov-home";
constexpr const char* kOnlineInterfacesKey = "trov-online";

// Shows the open dialog and returns the path as a std::string, or nullopt when nothing was chosen,
// so callers can test and use the result in one if. The titles and filters go through fromLatin1
// and must stay plain literals; initialPath goes through fromStdString, which reads UTF-8, because
// a folder name may hold other characters.
std::optional<std::string> chooseFile(QWidget* parent, const char* title, const char* filter, const char* suffix,
                                      const std::string& initialPath) {
    const auto chosen = trov::qt::chooseOpenFile({QString::fromLatin1(title), QString::fromLatin1(filter),
                                                  QString::fromLatin1(suffix), QString::fromStdString(initialPath),
                                                  parent});
    if (!chosen) return std::nullopt;
    return chosen->toStdString();
}

// Does nothing while there is no configuration or when the configuration has no URL for the key;
// the menu entry then has no effect and shows no message.
void openUrlOf(const char* key) {
    if (!gConfiguration) return;
    if (const auto url = gConfiguration->getUrl(key)) trov::qt::openWithDesktop(QUrl(QString::fromStdString(*url)));
}

}  // namespace

void openProject(QWidget* parent) {
    // unnamed.prj only gives the dialog its starting folder and name; the document opened is the
    // one the user chose.
    if (const auto path = chooseFile(parent, "Select a project file:", "TROV Project Files(*.prj)|*.prj||", "prj",
                                     trov::joinPath(gDirectories.getProjectsDir(), "unnamed.prj")))
        appServices().openDocument(*path);
}

void newProject() {
    // The template's name comes from the configuration and is looked up in the projects folder, so
    // without a configuration no document is started.
    if (gConfiguration)
        appServices().newDocumentFrom(trov::joinPath(gDirectories.getProjectsDir(), gConfiguration->getTemplate()));
}

void openProjectSet(QWidget* parent, bool metric) {
    const std::string initial = trov::joinPath(gDirectories.getProjectsDir(), "unnamed.prs");
    const auto path =
        chooseFile(parent, "Select a TROV Project Set:", "TROV Project Sets(*.prs)|*.prs||", "prs", initial);
    if (path && !projDlg::current()) projDlg::openProjectSet(*path, parent, metric);
}

void newProjectSet(QWidget* parent, bool metric) {
    if (!projDlg::current()) projDlg::newProjectSet(parent, metric);
}

void openWatershed(QWidget* parent) {
    if (const auto path = chooseFile(parent, "Select a Watershed Project File:",
                                     "TROV Watershed Files(*.prw;*.prd)|*.prw;*.prd||", "",
                                     trov::joinPath(gDirectories.getProjectsDir(), "unnamed.prw")))
        appServices().openDocument(*path);
}

void newWatershed() { appServices().newDocumentFrom(trov::joinPath(gDirectories.getProjectsDir(), "default.prw")); }

void showWinterProcesses() {
    CWinterProcDlg2 dialog;
    dialog.exec();
}

bool alternateSeepageOn() { return view_command::alternateSeepageOn(gDirectories.getRunsDir()); }

void switchAlternateSeepage() {
    // The folder and the state are read once, before the question, so the text shown and the
    // switch made on Yes start from the same state. Yes sets the opposite of what was read; No and
    // Cancel leave the switch file alone.
    const std::string runs = gDirectories.getRunsDir();
    const bool on = view_command::alternateSeepageOn(runs);
    const auto answer = trov::qt::askYesNoCancel(QString::fromLatin1(view_command::kSeepageCaption),
                                                 QString::fromLatin1(view_command::seepageQuestion(on)));
    if (answer == trov::qt::Answer::Yes) view_command::setAlternateSeepage(runs, !on);
}

void checkBreakpointClimate(QWidget* parent) {
    trov::showInfoBox("Breakpoint Climate Graphs",
                      "This will graph the preciptation patterns in a breakpoint climate input file.\n\n"
                      "Next select the breakpoint climate file to graph.");
    const auto path = chooseFile(parent, "Select a breakpoint climate file:",
                                 "TROV Breakpoint Climate Files(*.cli)|*.cli||", "cli",
                                 gDirectories.getBreakpointGeneratorDir());
    if (!path) return;
    // Declared before the dialog, so the climate data outlives the graphs: locals are destroyed in
    // reverse order, and exec() returns only when the dialog is closed.
    const breakpointClimate breakpoints(*path);
    // The file must have opened and must also be a continuous breakpoint climate; either failure
    // gives the same message and no graph window.
    if (!breakpoints.isOpen() || !breakpoints.isContinuous()) {
        trov::showInfoBox("File not valid", "Climate file is not a TROV continuous breakpoint climate file");
        return;
    }
    CBreakGraphs graphs(breakpoints, parent);
    graphs.exec();
}

void openHomePage() { openUrlOf(kHomePageKey); }

void openOnlineInterfaces() { openUrlOf(kOnlineInterfacesKey); }

}  // namespace hillslope_commands
