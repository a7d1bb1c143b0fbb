/*
 * Runs an external tool on the files of a watershed project. Tools::run looks the tool up in the
 * list, collects its parameters, lets commandLine turn them into arguments, writes that line to a
 * batch file in the tools folder, waits for it to end and opens the output file if there is one.
 * An absent value and an empty one mean different things on this path: nullopt stops the run, an
 * empty string only adds no argument.
 */
#include "desktop/watershed/WatershedTools.h"

#include <filesystem>

#include "desktop/watershed/WatershedCommands.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/core/ShellQuote.h"
#include "platform/qt/BatchRunner.h"
#include "platform/qt/DesktopOpener.h"

namespace watershed_tools {

namespace {

constexpr const char* kBatchName = "output.bat";
constexpr const char* kOutputName = "output.txt";

std::string bare(const std::string& path) { return std::filesystem::path(path).filename().string(); }
// Keeps only the file name and puts a fixed relative folder before it: "/a/b/p1.run" becomes
// "../runs/p1.run".
std::string inRuns(const std::string& path) { return "../runs/" + bare(path); }

}  // namespace

std::optional<std::string> parameterValue(const std::string& parameter, const ProjectNet& net) {
    const auto is = [&parameter](const char* placeholder) { return equalsIgnoringCase(parameter, placeholder); };
    if (is("<OUT_WATER_FILE>")) {
        // The only case without a value. A project that does not ask for water balance output has
        // no file to name, and commandLine then gives up the whole line.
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
    // Any other parameter is a literal wrapped in one character on each side: "<-v>" gives "-v".
    // Two characters or fewer give an empty string, and so no argument.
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

void Tools::installMenu(QWidget* window) { menu_.install(window); }

void Tools::attach(QWidget* window) { menu_.attach(window); }

void Tools::run(int tool, const ProjectNet& net) {
    if (!ExternalToolMenu::toolsFileExists()) {
        trov::showInfoBox("Tools", "External water balance program is not installed");
        return;
    }
    // The rest of the method uses list() without testing it again, so this check has to stay ahead
    // of it.
    if (!list()) {
        trov::showInfoBox("Tools", "Make a TROV run first, then tools will be loaded and attached to that simulation");
        return;
    }
    if (tool < 0 || tool >= list()->count()) return;
    const std::string name = list()->name(tool).value_or("");
    trov::showInfoBox(name, list()->comment(tool).value_or(""));

    const std::string folder = gDirectories.getToolsDir();
    std::vector<std::string> parameters;
    for (int j = 0; j < ToolList::kMaxParameters; ++j) {
        auto parameter = list()->parameter(tool, j);
        // The first missing parameter ends the list; one that stood after a gap would not be
        // passed.
        if (!parameter) break;
        parameters.push_back(*parameter);
    }
    const auto line = commandLine(trov::joinPath(folder, list()->program(tool).value_or("")), parameters, net);
    if (!line) {
        trov::showErrorBox(name, "Program requires TROV water output file");
        return;
    }
    const std::string batch = trov::joinPath(folder, kBatchName);
    const std::string output = trov::joinPath(folder, kOutputName);
    std::error_code ec;
    // An output file left by an earlier run would otherwise be opened as the result of this one.
    // Passing ec makes a failed removal report there instead of throwing.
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

void Tools::reset() { menu_.reset(); }

}  // namespace watershed_tools
