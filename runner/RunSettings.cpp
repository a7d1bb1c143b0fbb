/*
 * Fills the settings from the command line in two steps, the texts first and then the numbers.
 */
#include "runner/RunSettings.h"

#include "engine/config/text/TextScanner.h"

namespace {

void readNumber(const std::vector<std::string>& args, std::size_t position, int& target) {
    // A missing argument leaves target as the caller set it.
    if (position >= args.size()) return;
    if (auto v = scanInt(args[position])) target = *v;
}

}  // namespace

RunSettings readRequiredArguments(const std::vector<std::string>& args) {
    RunSettings s;
    // With too few arguments no text is taken over, so all four stay empty.
    if (args.size() < static_cast<std::size_t>(RunSettings::kRequiredArguments)) return s;
    s.workingDirectory = args[1];
    s.projectFile = args[2];
    s.resultFile = args[3];
    s.modelProgram = args[4];
    return s;
}

void readOptionalArguments(const std::vector<std::string>& args, RunSettings& s) {
    // Read as a number first because the setting is a bool: 2 or -1 switches calibration on just
    // as 1 does.
    int calibrate = 0;
    readNumber(args, 5, calibrate);
    s.calibrate = calibrate != 0;
    readNumber(args, 6, s.tolerancePercent);
    readNumber(args, 7, s.plotFlag);
    readNumber(args, 8, s.skipFlag);
    readNumber(args, 9, s.runNumber);
}
