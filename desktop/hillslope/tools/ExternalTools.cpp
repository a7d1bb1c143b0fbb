#include "desktop/hillslope/tools/ExternalTools.h"

#include <filesystem>

#include "desktop/common/CommandIds.h"
#include "desktop/hillslope/tools/OutputBatch.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/BatchRunner.h"
#include "platform/qt/DesktopOpener.h"

ExternalTools& ExternalTools::instance() {
    static ExternalTools tools;
    return tools;
}

int ExternalTools::toolOfCommand(int command) {
    if (command == cmd::ExternalPrograms) return 0;
    if (command > cmd::ExternalToolBase && command <= cmd::ExternalToolLast) return command - cmd::ExternalToolBase;
    return -1;
}

void ExternalTools::buildMenu(QWidget* window) { menu_.install(window); }

void ExternalTools::attach(QWidget* window) { menu_.attach(window); }

void ExternalTools::run(int tool, const project& p) {
    if (!toolsFileExists()) {
        trov::showInfoBox("Tools", "External water balance program is not installed");
        return;
    }
    if (!list()) {
        trov::showInfoBox("Tools", "Make a TROV run first, then tools will be loaded and attached to that simulation");
        return;
    }
    if (tool < 0 || tool >= list()->count()) return;
    const std::string name = list()->name(tool).value_or("");
    trov::showInfoBox(name, list()->comment(tool).value_or(""));

    const std::string folder = gDirectories.getToolsDir();
    std::vector<std::string> parameters;
    for (int j = 0; j < ToolList::kMaxParameters; ++j)
        if (auto parameter = list()->parameter(tool, j)) parameters.push_back(*parameter);
    const auto line =
        output_batch::commandLine(trov::joinPath(folder, list()->program(tool).value_or("")), parameters, p);
    if (!line) {
        trov::showErrorBox(name, "Program requires TROV water output file");
        return;
    }
    const std::string batch = trov::joinPath(folder, output_batch::kBatchName);
    const std::string output = trov::joinPath(folder, output_batch::kOutputName);
    std::error_code ec;
    std::filesystem::remove(output, ec);
    trov::qt::BatchRunner runner;
    if (!trov::writeFileSafely(batch, output_batch::batchText(*line)) || !runner.startBatch(batch, folder)) {
        trov::showErrorBox("Error", "Could not run check water balance ");
        return;
    }
    // The tool has the run's files to itself until it ends.
    trov::qt::BatchRunner::WaitOptions waiting;
    waiting.intervalMs = 100;
    waiting.pumpEvents = false;
    runner.wait(waiting);
    if (std::filesystem::is_regular_file(output, ec)) trov::qt::openFileWithDesktop(QString::fromStdString(output));
}

void ExternalTools::reset() { menu_.reset(); }
