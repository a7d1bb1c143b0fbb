#include "runner/RunnerProgram.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/config/session/Configuration.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/RunnerEngine.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/NetworkFaults.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "runner/CropCalibration.h"
#include "runner/HillslopeModelRun.h"
#include "runner/HillslopeResultFile.h"
#include "runner/ModelProgram.h"
#include "runner/OutputFile.h"
#include "runner/PostProcessing.h"
#include "runner/WatershedModelRuns.h"
#include "runner/WatershedResultFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBuildTime = __TIME__;

void printUsage(const std::vector<std::string>& args) {
    std::printf("runhost\n");
    std::printf("Usage: trovserv workingDirectory projectFile resultFile trovexecutable calibration {calibrationTol}\n");
    std::printf("argc: %d\n", static_cast<int>(args.size()));
    for (const std::string& a : args) std::printf("%s\n", a.c_str());
}

// The folder holding the running program's installation: the parent of its folder.
std::string installationFolder() { return fs::path(ModelProgram::installedModelFolder()).parent_path().string(); }

}  // namespace

int RunnerProgram::run(const std::vector<std::string>& args) {
    trov::ConsoleReporter console;
    trov::Reporter* previous = trov::setReporter(&console);
    std::printf("VERSION: %s %s (build time)\n", trov::buildDateText().c_str(), kBuildTime);
    std::printf("2024.183 - July 2, 2024\n");
    if (args.size() < static_cast<std::size_t>(RunSettings::kRequiredArguments)) {
        printUsage(args);
        trov::setReporter(previous);
        return kUsage;
    }
    std::printf("-----Program arguments\n");
    for (const std::string& a : args) std::printf("%s \n", a.c_str());
    std::printf("----\n");
    settings_ = readRequiredArguments(args);
    if (!forgetPreviousRun()) return finish(previous, kFailure);

    bool ok = startUp();
    readOptionalArguments(args, settings_);
    if (!ok) {
        std::printf("CreateTROVInterface Failed\n");
    } else {
        ok = enterWorkingDirectory() && runProject();
    }
    if (fileNotFound_) {
        // The management writer's "File not found: " line ends the run.
        std::fflush(stdout);
        trov::setReporter(previous);
        return kFileNotFound;
    }
    return finish(previous, ok ? kSuccess : kFailure);
}

int RunnerProgram::finish(trov::Reporter* previous, int exitCode) {
    std::printf("Finished\n");
    std::fflush(stdout);
    trov::setReporter(previous);
    return exitCode;
}

// The result file's presence tells the caller that the run succeeded and that
// its outputs are there: an old one must go before any output is rewritten.
// Saves of a run killed midway left their temporaries, which belong to no run.
bool RunnerProgram::forgetPreviousRun() const {
    std::error_code ec;
    if (!fs::remove(settings_.resultFile, ec) && ec) {
        trov::showErrorBox("Could not remove the previous result file", settings_.resultFile + ": " + ec.message());
        return false;
    }
    const fs::path resultFolder = fs::path(settings_.resultFile).parent_path();
    for (const fs::path& folder : {resultFolder.empty() ? fs::path(".") : resultFolder,
                                   fs::path(settings_.workingDirectory), fs::path(settings_.runsDir()),
                                   fs::path(settings_.outputDir())})
        trov::removeStaleTemporaries(folder);
    return true;
}

// The working directory must take files; then the runner's forms of the
// engine with its database manager, and the configuration of the working
// directory, whose database lines fill that manager. Both live until the
// process ends and are never saved.
bool RunnerProgram::startUp() {
    std::printf("MSG: Starting trov...\n");
    std::printf("Starting initInterface2()\n");
    const std::string& work = settings_.workingDirectory;
    // Probed with a name of our own, so a user's file is never touched.
    auto probe = trov::createUniqueFile(work, ".runhost-write-probe");
    if (!probe) {
        std::printf("Done with initInterface\n");
        std::printf("CreateTROVInterface2() failed\n");
        return false;
    }
    std::error_code ec;
    fs::remove(*probe, ec);
    std::printf("RootDir=%s\nRootDir2=%s\n", work.c_str(), work.c_str());
    // Every folder of a run lies in the working directory; the model folder is the installation's.
    gDirectories.set(installationFolder(), work, work);
    const bool managerValid = initRunnerEngine(work);
    std::printf("Done with initInterface\n");
    delete gConfiguration;
    gConfiguration = new Configuration(work);
    return managerValid;
}

bool RunnerProgram::enterWorkingDirectory() {
    const std::string& work = settings_.workingDirectory;
    std::error_code ec;
    for (const std::string& folder : {work, settings_.runsDir(), settings_.outputDir()}) {
        if (fs::is_directory(folder, ec)) continue;
        if (!fs::create_directories(folder, ec)) {
            std::printf("setWorkingDir() failed: '%s'\n", work.c_str());
            return false;
        }
    }
    fs::current_path(work, ec);
    return !ec;
}

// The model must not run without a file it was told to take.
bool RunnerProgram::runProject() {
    if (!copyExtraFiles(settings_.workingDirectory)) {
        std::printf("Could not run\n");
        return false;
    }
    std::printf("Initialization is ok\n");
    if (settings_.isHillslopeProject()) return runHillslope();
    if (settings_.isWatershedProject()) return runWatershed();
    std::printf("Extension on recognized for file %s\n", settings_.projectFile.c_str());
    return false;
}

bool RunnerProgram::runHillslope() {
    project p(settings_.projectFile, consoleRunnerProjectForm(settings_.workingDirectory));
    p.keepRunFiles();
    if (!p.isValid()) {
        std::printf("Failed project open: '%s'\n", settings_.projectFile.c_str());
        return false;
    }
    std::printf("Project opened OK\n");
    p.setRunNumber(settings_.runNumber);
    std::printf("TROV Model: >>>%s<<<\n", settings_.modelProgram.c_str());
    const std::optional<std::string> model = checkedModel();
    if (!model) return false;
    return settings_.calibrate ? calibrate(p, *model) : runAndReport(p, *model);
}

std::optional<std::string> RunnerProgram::checkedModel() const {
    std::string reason;
    auto model = ModelProgram::resolve(settings_.modelProgram, settings_.runsDir(), ModelProgram::installedModelFolder(),
                                       reason);
    if (!model) {
        trov::showErrorBox("Could not run", reason + ": " + settings_.modelProgram);
        std::printf("Could not run\n");
    }
    return model;
}

bool RunnerProgram::runWatershed() {
    ProjectNet watershed(settings_.projectFile);
    if (!watershed.isLoaded()) {
        std::printf("Could not open %s\n", settings_.projectFile.c_str());
        return false;
    }
    std::printf("TROV Model: >>>%s<<<\n", settings_.modelProgram.c_str());
    std::printf("Watershed project opened OK\n");
    if (const auto why = network_faults::runRefusal(watershed)) {
        trov::showErrorBox("Can not run simulation", *why);
        std::printf("Could not run\n");
        return false;
    }
    const std::optional<std::string> model = checkedModel();
    if (!model) return false;
    WatershedRunResult result = WatershedRunResult::NotCompleted;
    {
        const WatershedModelRuns runs(settings_.workingDirectory, *model);
        // The hillslopes first, each through its own run, then the whole watershed.
        result = watershed.runTotalWatershed(watershed.simulationYears());
    }
    std::error_code ec;
    fs::current_path(settings_.workingDirectory, ec);
    if (result != WatershedRunResult::Completed) {
        std::printf("Could not run\n");
        return false;
    }
    std::printf("Run complete\n");
    std::ostringstream text;
    writeWatershedResultFile(text, watershed);
    // Written whole or not at all, like the hillslope's.
    return writeOutputFile(settings_.resultFile, text.str());
}

bool RunnerProgram::calibrate(project& p, const std::string& model) {
    p.setWanted(ProjectOutput::Yield, true);
    HillslopeModelRun run(p, settings_.workingDirectory, model);
    // The model must not run on inputs that could not be written.
    if (!run.prepareRun(false)) return preparationFailed(p);
    CropCalibration calibration(settings_.workingDirectory, settings_.runsDir());
    calibration.addCrops(p.calibrationCrops());
    return calibration.calibrateCropYields(settings_.toleranceFraction(), p.simulationYears(),
                                           [&run] { return run.runModelBatch(); });
}

bool RunnerProgram::runAndReport(project& p, const std::string& model) {
    HillslopeModelRun run(p, settings_.workingDirectory, model);
    if (!run.prepareRun(true)) return preparationFailed(p);
    if (!run.completed()) {
        std::printf("Could not run\n");
        return false;
    }
    // The result file tells the caller that every output is there: it is
    // written last, once the outputs are on the disk (synced together).
    OutputBatch outputs;
    const std::optional<float> yearlyEventLoss = writeYearlyEventLossFile(p);
    if (!yearlyEventLoss) return outputsNotWritten();
    const std::string result = resultText(p, run, *yearlyEventLoss);
    if (!settings_.skipsPostProcessing()) {
        bool written = writePlotFiles(
            p, {settings_.keepsGraphFile(), p.dailySoilWaterPlot() != 0 || p.dailyVegetationPlot() != 0});
        written = writeYieldsFile(p) && written;
        if (!written) return outputsNotWritten();
    }
    if (!outputs.finish()) return outputsNotWritten();
    // Written whole or not at all: a partial result file would pass for a result.
    if (!writeOutputFile(settings_.resultFile, result)) return false;
    std::printf("Run OK\n");
    return true;
}

bool RunnerProgram::outputsNotWritten() {
    std::printf("Could not write the outputs of the run\n");
    return false;
}

bool RunnerProgram::preparationFailed(const project& p) {
    fileNotFound_ = p.managementTemporaryFileMissing();
    if (!fileNotFound_) std::printf("Could not run\n");
    return false;
}

std::string RunnerProgram::resultText(project& p, const HillslopeModelRun& run, float yearlyEventLoss) const {
    std::ostringstream text;
    writeHillslopeResultFile(text, p,
                             {run.summary(), yearlyEventLoss, readModelVersion(p), !settings_.skipsPostProcessing(),
                              trov::buildDateText(), kBuildTime});
    return text.str();
}
