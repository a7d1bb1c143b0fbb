#pragma once
// The runner's main flow: its command line, the start-up in the working
// directory, the hillslope road (a run or a crop-yield calibration) and the
// console lines that tell its caller what happened.

#include <string>
#include <vector>

#include "runner/RunSettings.h"

class HillslopeModelRun;
class project;

class RunnerProgram {
public:
    static constexpr int kSuccess = 0;
    static constexpr int kFailure = 1;
    static constexpr int kUsage = -1;

    // The arguments include the program name; the result is the exit code.
    int run(const std::vector<std::string>& args);

private:
    bool startUp();
    bool enterWorkingDirectory();
    bool runHillslope();
    bool calibrate(project& p, const std::string& model);
    bool runAndReport(project& p, const std::string& model);
    bool writeResultFile(project& p, const HillslopeModelRun& run);

    RunSettings settings_;
};
