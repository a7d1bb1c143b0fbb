/*
 * Builds the command line of an external tool from its parameter list and passes tool runs on to
 * the shared menu. Each parameter becomes a path relative to the tools folder, a literal text or
 * nothing, and one that cannot be supplied cancels the whole command.
 */
#include "desktop/watershed/externalprograms/WatershedTools.h"

#include <filesystem>

#include "engine/config/text/TextScanner.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/ShellQuote.h"

namespace watershed_tools {

namespace {

std::string bare(const std::string& path) { return std::filesystem::path(path).filename().string(); }
// Keeps only the file name, so a run file p1.run in any folder becomes ../runs/p1.run.
std::string inRuns(const std::string& path) { return "../runs/" + bare(path); }

}  // namespace

std::optional<std::string> parameterValue(const std::string& parameter, const ProjectNet& net) {
    const auto is = [&parameter](const char* placeholder) { return equalsIgnoringCase(parameter, placeholder); };
    if (is("<OUT_WATER_FILE>")) {
        // No value differs from an empty text: it makes commandLine give up, while an empty text
        // only leaves the argument out.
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
    // The first and last characters are cut off whatever they are, so <abc> gives abc, and an
    // unknown placeholder is passed on by its bare name. Two characters or fewer give an empty
    // text and so no argument.
    return parameter.size() > 2 ? parameter.substr(1, parameter.size() - 2) : std::string();
}

std::optional<std::string> commandLine(const std::string& programPath, const std::vector<std::string>& parameters,
                                       const ProjectNet& net) {
    std::string line = trov::shellQuote(programPath) + " ";
    for (const std::string& parameter : parameters) {
        const std::optional<std::string> value = parameterValue(parameter, net);
        // One missing value drops the whole line, so a tool is not started with its arguments
        // shifted.
        if (!value) return std::nullopt;
        // The main output adds no argument.
        if (!value->empty()) line += trov::shellQuote(*value) + " ";
    }
    return line;
}

Tools& Tools::instance() {
    // Built on the first call and shared by the whole program.
    static Tools tools;
    return tools;
}

void Tools::installMenu(QWidget* window) { menu_.install(window); }

void Tools::attach(QWidget* window) { menu_.attach(window); }

void Tools::run(int tool, const ProjectNet& net) {
    // The callback holds the network by reference, so it must not be kept beyond this call.
    menu_.run(tool, [&net](const std::string& program, const std::vector<std::string>& parameters) {
        return commandLine(program, parameters, net);
    });
}

void Tools::reset() { menu_.reset(); }

}  // namespace watershed_tools
