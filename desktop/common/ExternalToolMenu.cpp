#include "desktop/common/ExternalToolMenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>
#include <fstream>

#include "desktop/common/CommandIds.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/ScratchFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/SafeFiles.h"
#include "platform/core/Reporter.h"
#include "platform/qt/BatchRunner.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/MdiChildFrame.h"
#include "platform/qt/View.h"

namespace {

constexpr int kMenuTextLimit = 120;
constexpr const char* kBatchName = "output.bat";
constexpr const char* kOutputName = "output.txt";

// A box shows the end of a long printout, as a console window would have.
constexpr int kShownConsoleLines = 30;

std::string lastLines(const std::string& text, int count) {
    std::string trimmed = text;
    while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r' || trimmed.back() == ' '))
        trimmed.pop_back();
    std::size_t at = trimmed.size();
    for (int n = 0; n < count && at != std::string::npos && at > 0; ++n) at = trimmed.rfind('\n', at - 1);
    if (at == std::string::npos || at == 0) return trimmed;
    return "...\n" + trimmed.substr(at + 1);
}

// What the tool printed, or how it failed, in place of the console it would have had.
void tellToolEnd(const std::string& name, const trov::qt::BatchRunner& runner, const std::string& console) {
    const std::optional<std::string> all = trov::readWholeFile(console);
    const std::string printed = all ? lastLines(*all, kShownConsoleLines) : std::string();
    const std::optional<int> code = runner.exitCode();
    if (runner.endedBySignal() || (code && *code != 0)) {
        std::string text = runner.endedBySignal() ? std::string("The program was ended before it finished.")
                                                  : trov::strprintf("The program ended with exit code %d.", *code);
        if (!printed.empty()) text += "\n\n" + printed;
        trov::showErrorBox(name, text);
    } else if (!printed.empty()) {
        trov::showInfoBox(name, printed);
    }
}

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

// An item goes where the frame's menu commands go: to the active window's view.
void routeToActiveView(QWidget* window, int command) {
    auto* area = window ? window->findChild<QMdiArea*>() : nullptr;
    auto* frame = area ? qobject_cast<trov::qt::MdiChildFrame*>(area->activeSubWindow()) : nullptr;
    if (trov::qt::View* view = frame ? frame->activeView() : nullptr) view->onCommand(command);
}

}  // namespace

std::string ExternalToolMenu::toolsFile() { return gDirectories.getToolsDir() + "/tools.txt"; }

bool ExternalToolMenu::toolsFileExists() { return std::ifstream(toolsFile()).is_open(); }

void ExternalToolMenu::install(QWidget* window) {
    if (installed_) return;
    installed_ = true;
    fileFound_ = toolsFileExists();
    if (fileFound_) {
        list_ = std::make_unique<ToolList>();
        list_->read(toolsFile(), gDirectories.getToolsDir(), kind_);
        // The items belong to the main window, so they outlive the menus it makes anew.
        for (int i = 1; i < list_->count(); ++i) {
            auto* item = new QAction(QString::fromStdString(list_->name(i).value_or("")), window);
            const int command = toolBase_ + i;
            item->setObjectName(commandName(command));
            QObject::connect(item, &QAction::triggered, item, [window = QPointer<QWidget>(window), command] {
                routeToActiveView(window, command);
            });
            items_.emplace_back(item);
        }
    }
    attach(window);
}

void ExternalToolMenu::attach(QWidget* window) {
    if (!installed_) return;
    QMenu* submenu = externalProgramsMenu(window);
    if (!submenu) return;
    // Without a tools file, or with none of this window's tools in it, the
    // submenu would offer items that do nothing: it is greyed and says why.
    const bool empty = !fileFound_ || !list_ || list_->count() == 0;
    submenu->menuAction()->setEnabled(!empty);
    submenu->menuAction()->setStatusTip(empty ? QString::fromStdString(noToolsTip()) : QString());
    if (empty) return;
    for (QAction* a : submenu->actions())
        if (a->objectName() == commandName(cmd::ExternalPrograms))
            a->setText(QString::fromStdString(list_->name(0).value_or("")));
    for (const QPointer<QAction>& item : items_)
        if (item && !submenu->actions().contains(item)) submenu->addAction(item);
}

std::string ExternalToolMenu::noToolsTip() const {
    if (!fileFound_) return "External water balance program is not installed";
    return std::string("tools.txt lists no external programs for ") +
           (kind_ == 'W' ? "watershed" : "hillslope") + " windows";
}

void ExternalToolMenu::reset() {
    for (const QPointer<QAction>& item : items_) delete item.data();
    items_.clear();
    list_.reset();
    installed_ = false;
    fileFound_ = false;
}

void ExternalToolMenu::run(int tool, const CommandLine& commandLine) const {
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
    // The parameters up to the first the tool lacks: the list keeps a tool's parameters without gaps.
    std::vector<std::string> parameters;
    for (int j = 0; j < ToolList::kMaxParameters; ++j) {
        auto parameter = list_->parameter(tool, j);
        if (!parameter) break;
        parameters.push_back(std::move(*parameter));
    }
    const auto line = commandLine(trov::joinPath(folder, list_->program(tool).value_or("")), parameters);
    if (!line) {
        trov::showErrorBox(name, "Program requires TROV water output file");
        return;
    }
    const std::string batch = trov::joinPath(folder, kBatchName);
    const std::string output = trov::joinPath(folder, kOutputName);
    std::error_code ec;
    std::filesystem::remove(output, ec);
    trov::qt::BatchRunner runner;
    // No console window waits for a key, so the batch holds the one command line;
    // what the tool prints is kept and shown when it ends.
    const ScratchFolder scratch;
    const std::string console = (scratch.path() / "console.txt").string();
    runner.setConsoleOutput(scratch.path().empty() ? std::string("/dev/null") : console);
    if (!trov::writeFileSafely(batch, *line + "\n") || !runner.startBatch(batch, folder)) {
        trov::showErrorBox("Error", "Could not run check water balance ");
        return;
    }
    // The tool has the run's files to itself until it ends.
    trov::qt::BatchRunner::WaitOptions waiting;
    waiting.intervalMs = 100;
    waiting.pumpEvents = false;
    runner.wait(waiting);
    tellToolEnd(name, runner, console);
    if (std::filesystem::is_regular_file(output, ec)) trov::qt::openFileWithDesktop(QString::fromStdString(output));
}
