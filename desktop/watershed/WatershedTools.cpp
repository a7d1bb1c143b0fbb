#include "desktop/watershed/WatershedTools.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>
#include <fstream>

#include "desktop/common/CommandIds.h"
#include "desktop/watershed/WatershedCommands.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/core/ShellQuote.h"
#include "platform/qt/BatchRunner.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/MdiChildFrame.h"
#include "platform/qt/View.h"

namespace watershed_tools {

namespace {

constexpr const char* kBatchName = "output.bat";
constexpr const char* kOutputName = "output.txt";
constexpr int kMenuTextLimit = 120;

std::string toolsFile() { return gDirectories.getToolsDir() + "/tools.txt"; }
bool toolsFileExists() { return std::ifstream(toolsFile()).is_open(); }

std::string bare(const std::string& path) { return std::filesystem::path(path).filename().string(); }
std::string inRuns(const std::string& path) { return "../runs/" + bare(path); }

QString commandName(int command) { return QStringLiteral("command%1").arg(command); }

QMenu* submenuNamed(const QList<QAction*>& actions, const QString& text) {
    for (QAction* a : actions)
        if (a->menu() && a->text().left(kMenuTextLimit).compare(text, Qt::CaseInsensitive) == 0) return a->menu();
    return nullptr;
}

QMenu* externalProgramsMenu(QWidget* window) {
    QMenuBar* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    QMenu* tools = bar ? submenuNamed(bar->actions(), QStringLiteral("&Tools")) : nullptr;
    return tools ? submenuNamed(tools->actions(), QStringLiteral("External Programs")) : nullptr;
}

// An item goes where the frame's commands go: to the active window's view.
void routeToActiveView(QWidget* window, int command) {
    auto* area = window ? window->findChild<QMdiArea*>() : nullptr;
    auto* frame = area ? qobject_cast<trov::qt::MdiChildFrame*>(area->activeSubWindow()) : nullptr;
    if (trov::qt::View* view = frame ? frame->activeView() : nullptr) view->onCommand(command);
}

}  // namespace

std::optional<std::string> parameterValue(const std::string& parameter, const ProjectNet& net) {
    const auto is = [&parameter](const char* placeholder) { return equalsIgnoringCase(parameter, placeholder); };
    if (is("<OUT_WATER_FILE>")) {
        if (!net.wantsWaterBalanceOutput()) return std::nullopt;
        return "../output/" + bare(net.waterBalanceFileName(true));
    }
    if (is("<OUT_MAIN_FILE>")) return std::string();
    if (is("<OUT_MSG_FILE>")) return inRuns(net.runErrFileName(ProjectNet::kWatershedRun, true));
    if (is("<IN_RUN_FILE>")) return inRuns(net.runFileName(ProjectNet::kWatershedRun, true));
    if (is("<IN_CLI_FILE>")) return inRuns(net.runClimateFileName(true));
    if (is("<IN_MAN_FILE>")) return inRuns(net.runManagementFileName(true));
    if (is("<IN_SLOPE_FILE>")) return inRuns(net.runSlopeFileName(true));
    if (is("<IN_SOIL_FILE>")) return inRuns(net.runSoilFileName(true));
    return parameter.size() > 2 ? parameter.substr(1, parameter.size() - 2) : std::string();
}

std::optional<std::string> commandLine(const std::string& programPath, const std::vector<std::string>& parameters,
                                       const ProjectNet& net) {
    std::string line = trov::shellQuote(programPath) + " ";
    for (const std::string& parameter : parameters) {
        const std::optional<std::string> value = parameterValue(parameter, net);
        if (!value) return std::nullopt;
        // The main output adds no argument.
        if (!value->empty()) line += trov::shellQuote(*value) + " ";
    }
    return line;
}

Tools& Tools::instance() {
    static Tools tools;
    return tools;
}

void Tools::installMenu(QWidget* window) {
    if (installed_) return;
    installed_ = true;
    fileFound_ = toolsFileExists();
    if (fileFound_) {
        list_ = std::make_unique<ToolList>();
        list_->read(toolsFile(), gDirectories.getToolsDir(), 'W');
        // The items belong to the main window, so they outlive the menus it makes anew.
        for (int i = 1; i < list_->count(); ++i) {
            auto* item = new QAction(QString::fromStdString(list_->name(i).value_or("")), window);
            const int command = watershed_cmd::ExternalToolBase + i;
            item->setObjectName(commandName(command));
            QObject::connect(item, &QAction::triggered, item, [window = QPointer<QWidget>(window), command] {
                routeToActiveView(window, command);
            });
            items_.emplace_back(item);
        }
    }
    attach(window);
}

void Tools::attach(QWidget* window) {
    if (!installed_) return;
    QMenu* submenu = externalProgramsMenu(window);
    if (!submenu) return;
    if (!fileFound_) {
        submenu->menuAction()->setEnabled(false);
        return;
    }
    if (list_ && list_->count() > 0)
        for (QAction* a : submenu->actions())
            if (a->objectName() == commandName(cmd::ExternalPrograms))
                a->setText(QString::fromStdString(list_->name(0).value_or("")));
    for (const QPointer<QAction>& item : items_)
        if (item && !submenu->actions().contains(item)) submenu->addAction(item);
}

void Tools::run(int tool, const ProjectNet& net) {
    if (!toolsFileExists()) {
        trov::showInfoBox("Tools", "External water balance program is not installed");
        return;
    }
    if (!list_) {
        trov::showInfoBox("Tools", "Make a TROV run first, then tools will be loaded and attached to that simulation");
        return;
    }
    if (tool < 0 || tool >= list_->count()) return;
    const std::string name = list_->name(tool).value_or("");
    trov::showInfoBox(name, list_->comment(tool).value_or(""));

    const std::string folder = gDirectories.getToolsDir();
    std::vector<std::string> parameters;
    for (int j = 0; j < ToolList::kMaxParameters; ++j) {
        auto parameter = list_->parameter(tool, j);
        if (!parameter) break;
        parameters.push_back(*parameter);
    }
    const auto line = commandLine(trov::joinPath(folder, list_->program(tool).value_or("")), parameters, net);
    if (!line) {
        trov::showErrorBox(name, "Program requires TROV water output file");
        return;
    }
    const std::string batch = trov::joinPath(folder, kBatchName);
    const std::string output = trov::joinPath(folder, kOutputName);
    std::error_code ec;
    std::filesystem::remove(output, ec);
    trov::qt::BatchRunner runner;
    // No console window waits for a key, so the batch holds the one command line.
    if (!trov::writeFileSafely(batch, *line + "\n") || !runner.startBatch(batch, folder)) {
        trov::showErrorBox("Error", "Could not run check water balance ");
        return;
    }
    trov::qt::BatchRunner::WaitOptions waiting;
    waiting.intervalMs = 100;
    waiting.pumpEvents = false;
    runner.wait(waiting);
    if (std::filesystem::is_regular_file(output, ec)) trov::qt::openFileWithDesktop(QString::fromStdString(output));
}

void Tools::reset() {
    for (const QPointer<QAction>& item : items_) delete item.data();
    items_.clear();
    list_.reset();
    installed_ = false;
    fileFound_ = false;
}

}  // namespace watershed_tools
