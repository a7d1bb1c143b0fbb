/*
 * Fills the "External Programs" submenu from tools.txt and runs the chosen tool on a project
 * through a batch file. buildMenu reads the list once and makes the actions, and attach puts them
 * into whatever submenu the window has at that moment. A click goes to the active view as a
 * command number, which toolOfCommand turns back into the tool's index for run. list_, items_ and
 * the two flags stay as they are until reset, after which buildMenu reads the file afresh.
 */
#include "desktop/hillslope/ExternalTools.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>
#include <fstream>

#include "desktop/common/CommandIds.h"
#include "desktop/hillslope/OutputBatch.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/BatchRunner.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/MdiChildFrame.h"
#include "platform/qt/View.h"

namespace {

constexpr int kMenuTextLimit = 120;

// The object name is what identifies an item: attach finds the item of tool 0 by it, whatever text
// the item shows.
QString commandName(int command) { return QStringLiteral("command%1").arg(command); }

// Compares without regard to case but with the "&" of the shortcut, so "&Tools" does not match an
// item named "Tools". Items without a submenu are passed over.
QMenu* submenuNamed(const QList<QAction*>& actions, const QString& text) {
    for (QAction* a : actions)
        if (a->menu() && a->text().left(kMenuTextLimit).compare(text, Qt::CaseInsensitive) == 0) return a->menu();
    return nullptr;
}

// A tool item goes where the frame's menu commands go: to the active window's view.
void routeToActiveView(QWidget* window, int command) {
    // Each step may find nothing, for instance when no child window is active; the command is then
    // dropped without a message.
    auto* area = window ? window->findChild<QMdiArea*>() : nullptr;
    auto* frame = area ? qobject_cast<trov::qt::MdiChildFrame*>(area->activeSubWindow()) : nullptr;
    if (trov::qt::View* view = frame ? frame->activeView() : nullptr) view->onCommand(command);
}

}  // namespace

ExternalTools& ExternalTools::instance() {
    static ExternalTools tools;
    return tools;
}

std::string ExternalTools::toolsFile() { return gDirectories.getToolsDir() + "/tools.txt"; }

bool ExternalTools::toolsFileExists() { return std::ifstream(toolsFile()).is_open(); }

int ExternalTools::toolOfCommand(int command) {
    if (command == cmd::ExternalPrograms) return 0;
    // The base number itself is no tool: base + 1 gives 1, and the base gives -1, which run turns
    // away.
    if (command > cmd::ExternalToolBase && command <= cmd::ExternalToolLast) return command - cmd::ExternalToolBase;
    return -1;
}

QMenu* ExternalTools::findSubmenu(QWidget* window) {
    QMenuBar* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    QMenu* tools = bar ? submenuNamed(bar->actions(), QStringLiteral("&Tools")) : nullptr;
    return tools ? submenuNamed(tools->actions(), QStringLiteral("External Programs")) : nullptr;
}

void ExternalTools::buildMenu(QWidget* window) {
    if (built_) return;
    // Set even when there is no tools file, so that result is remembered too: a file added later
    // reaches the menu only after reset.
    built_ = true;
    fileFound_ = toolsFileExists();
    if (fileFound_) {
        list_ = std::make_unique<ToolList>();
        list_->read(toolsFile(), gDirectories.getToolsDir(), 'H');
        // The items belong to the main window, so they outlive the menus it makes anew.
        for (int i = 1; i < list_->count(); ++i) {
            // Actions are made from index 1 on, since tool 0 uses the item the menu already has;
            // attach only gives that one its name. An unnamed tool gets an empty text.
            auto* item = new QAction(QString::fromStdString(list_->name(i).value_or("")), window);
            const int command = cmd::ExternalToolBase + i;
            item->setObjectName(commandName(command));
            // The window is held through a QPointer, which turns null when the window is
            // destroyed, and routeToActiveView accepts null.
            QObject::connect(item, &QAction::triggered, item, [window = QPointer<QWidget>(window), command] {
                routeToActiveView(window, command);
            });
            items_.emplace_back(item);
        }
    }
    attach(window);
}

// May be called again whenever the menus were made anew; before buildMenu has run it does nothing.
void ExternalTools::attach(QWidget* window) {
    if (!built_) return;
    QMenu* submenu = findSubmenu(window);
    if (!submenu) return;
    if (!fileFound_) {
        // Greys out the whole submenu, as there is no tool to offer.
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

void ExternalTools::run(int tool, const project& p) {
    // The file is looked for again at each run, so a tools file removed since the menu was built
    // is noticed here.
    if (!toolsFileExists()) {
        trov::showInfoBox("Tools", "External water balance program is not installed");
        return;
    }
    // The list exists only after buildMenu has found the file, so a file that has appeared since
    // then ends here.
    if (!list_) {
        trov::showInfoBox("Tools", "Make a TROV run first, then tools will be loaded and attached to that simulation");
        return;
    }
    if (tool < 0 || tool >= list_->count()) return;
    const std::string name = list_->name(tool).value_or("");
    trov::showInfoBox(name, list_->comment(tool).value_or(""));

    const std::string folder = gDirectories.getToolsDir();
    std::vector<std::string> parameters;
    // Parameters that are not set are left out and later ones move up: with only 0 and 2 set, the
    // vector holds two entries.
    for (int j = 0; j < ToolList::kMaxParameters; ++j)
        if (auto parameter = list_->parameter(tool, j)) parameters.push_back(*parameter);
    const auto line =
        output_batch::commandLine(trov::joinPath(folder, list_->program(tool).value_or("")), parameters, p);
    // No line means the project lacks the output the tool reads, so nothing has been written or
    // deleted yet at this point.
    if (!line) {
        trov::showErrorBox(name, "Program requires TROV water output file");
        return;
    }
    const std::string batch = trov::joinPath(folder, output_batch::kBatchName);
    const std::string output = trov::joinPath(folder, output_batch::kOutputName);
    std::error_code ec;
    // An output left by an earlier run has to go first, or the test at the end would open it as
    // this tool's result. A file that is not there is no problem, so `ec` is not looked at.
    std::filesystem::remove(output, ec);
    trov::qt::BatchRunner runner;
    // The batch is started only when it was written, so an older batch file is never run in its
    // place.
    if (!trov::writeFileSafely(batch, output_batch::batchText(*line)) || !runner.startBatch(batch, folder)) {
        trov::showErrorBox("Error", "Could not run check water balance ");
        return;
    }
    // The tool has the run's files to itself until it ends.
    trov::qt::BatchRunner::WaitOptions waiting;
    waiting.intervalMs = 100;
    waiting.pumpEvents = false;
    runner.wait(waiting);
    // A tool need not write an output; without one nothing is opened and no message appears.
    if (std::filesystem::is_regular_file(output, ec)) trov::qt::openFileWithDesktop(QString::fromStdString(output));
}

void ExternalTools::reset() {
    // Deleting an action also takes it out of the menus that show it, and deleting null does
    // nothing. This must come before clear(), which drops the only pointers kept here.
    for (const QPointer<QAction>& item : items_) delete item.data();
    items_.clear();
    list_.reset();
    built_ = false;
    fileFound_ = false;
}
