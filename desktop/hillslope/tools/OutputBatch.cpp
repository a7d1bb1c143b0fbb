/*
 * Builds an external tool's command line from its parameter list. commandLine takes the parameters
 * in order, asks parameterValue for the plain value of each and does the quoting itself. A missing
 * value gives up the whole line, whereas an empty one only drops that argument.
 */
#include "desktop/hillslope/tools/OutputBatch.h"

#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/ShellQuote.h"

namespace output_batch {

namespace {

// Run inputs as the tool sees them from the tools folder.
std::string runInput(const std::string& name) { return "../runs/" + name; }

}  // namespace

std::optional<std::string> parameterValue(const std::string& parameter, const project& p) {
    // Compares the whole parameter without regard to case, so a placeholder inside longer text
    // does not match and falls through to the bracket stripping at the end, where "<-v>" becomes
    // "-v".
    const auto is = [&parameter](const char* placeholder) { return equalsIgnoringCase(parameter, placeholder); };
    if (is("<OUT_WATER_FILE>")) {
        if (!p.wantsWaterBalanceOutput()) return std::nullopt;
        return p.waterBalanceFileName(false);
    }
    if (is("<OUT_MAIN_FILE>")) return p.lossFileName(false);
    if (is("<OUT_MSG_FILE>")) return p.runErrFileName(false);
    if (is("<OUT_GRAPHICS_FILE>")) return p.graphFileName(false);
    if (is("<ROOT_DIR>")) return gDirectories.getInstallDir();
    // Input files get the "../runs/" prefix; the output names above go out just as the project
    // gives them.
    if (is("<IN_RUN_FILE>")) return runInput(p.runFileName(false));
    if (is("<IN_CLI_FILE>")) return runInput(p.runClimateFileName(false));
    if (is("<IN_MAN_FILE>")) return runInput(p.runManagementFileName(false));
    if (is("<IN_SLOPE_FILE>")) return runInput(p.runSlopeFileName(false));
    if (is("<IN_SOIL_FILE>")) return runInput(p.runSoilFileName(false));
    // Any other parameter is passed without its brackets.
    return parameter.size() > 2 ? parameter.substr(1, parameter.size() - 2) : std::string();
}

std::optional<std::string> commandLine(const std::string& programPath, const std::vector<std::string>& parameters,
                                       const project& p) {
    std::string line = trov::shellQuote(programPath) + " ";
    for (const std::string& parameter : parameters) {
        const std::optional<std::string> value = parameterValue(parameter, p);
        // The part of the line already built is dropped, so the caller never gets a command with
        // an argument missing.
        if (!value) return std::nullopt;
        // An empty value adds no argument, as it added nothing to the line before quoting.
        if (!value->empty()) line += trov::shellQuote(*value) + " ";
    }
    return line;
}

}  // namespace output_batch
