#pragma once
// The runner's main flow: its command line, the start-up in the working
// directory, the hillslope road (a run or a crop-yield calibration), the
// watershed road, and the console lines that tell its caller what happened.

#include <optional>
#include <string>
#include <vector>

#include "runner/RunSettings.h"

class HillslopeModelRun;
class project;
namespace trov {
class Reporter;
}

class RunnerProgram {
public:
    static constexpr int kSuccess = 0;
    static constexpr int kFailure = 1;
    static constexpr int kUsage = -1;
    // The management file's writer missed a file of its own.
    static constexpr int kFileNotFound = -1;

    // The arguments include the program name; the result is the exit code.
    int run(const std::vector<std::string>& args);

private:
    // Prints the last line, gives the reporter back and returns the exit code.
    static int finish(trov::Reporter* previous, int exitCode);
    // Removes the previous result file and the temporaries of killed saves;
    // false (reported) when the old result cannot be removed.
    bool forgetPreviousRun() const;
    bool startUp();
    bool enterWorkingDirectory();
    // The extra files, then the road the project file's name chooses.
    bool runProject();
    bool runHillslope();
    bool runWatershed();
    // The command line's model program, checked; nothing (reported) when it may not run.
    std::optional<std::string> checkedModel() const;
    bool calibrate(project& p, const std::string& model);
    bool runAndReport(project& p, const std::string& model);
    std::string resultText(project& p, const HillslopeModelRun& run, float yearlyEventLoss) const;
    // An output file could not be written (it has been reported): the run failed.
    static bool outputsNotWritten();
    // A preparation that failed; notes when it failed for a missing file of its own.
    bool preparationFailed(const project& p);

    RunSettings settings_;
    bool fileNotFound_ = false;
};
