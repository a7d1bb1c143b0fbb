#pragma once
// What one run of the runner is asked to do, from its command line: the
// working directory, the project, the result file, the model program and the
// switches that follow. Set once at start-up and handed to every step.

#include <string>
#include <vector>

struct RunSettings {
    static constexpr int kRequiredArguments = 6;  // program name and five arguments, the calibration flag last

    std::string workingDirectory;
    std::string projectFile;
    std::string resultFile;
    std::string modelProgram;  // as given
    bool calibrate = false;
    int tolerancePercent = 10;
    int plotFlag = 0;  // exactly 1 keeps a long run's graphics output
    int skipFlag = 0;  // non-zero skips the post-processing
    int runNumber = 0;

    // RootDir and RootDir2: the working directory, the root of every path of the run.
    const std::string& rootDir() const { return workingDirectory; }
    std::string runsDir() const { return workingDirectory + "/runs"; }
    std::string outputDir() const { return workingDirectory + "/output"; }

    bool keepsGraphFile() const { return plotFlag == 1; }
    bool skipsPostProcessing() const { return skipFlag != 0; }
    float toleranceFraction() const { return static_cast<float>(tolerancePercent) / 100.0f; }
    // The road a project file's name chooses.
    bool isHillslopeProject() const { return projectFile.find(".prj") != std::string::npos; }
    bool isWatershedProject() const { return projectFile.find(".prw") != std::string::npos; }
};

// The four texts after the program name (kRequiredArguments arguments, the
// calibration flag included, must be there), then the numbers of positions 5 to 9 read as "%d"; an
// argument that does not convert leaves its default. Further arguments are ignored.
RunSettings readRequiredArguments(const std::vector<std::string>& args);
void readOptionalArguments(const std::vector<std::string>& args, RunSettings& settings);
