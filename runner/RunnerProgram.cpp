#include "runner/RunnerProgram.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/config/DatabaseManager.h"
#include "engine/config/Session.h"
#include "engine/projects/Project.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "runner/CropCalibration.h"
#include "runner/HillslopeModelRun.h"
#include "runner/HillslopeResultFile.h"
#include "runner/ModelProgram.h"
#include "runner/PostProcessing.h"
#include "runner/RunnerConfiguration.h"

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

RunnerProjectForm projectForm(const std::string& work) {
    return {work, [](const std::string& folder, std::string_view filter, const std::string& path) {
                std::printf("Could not file: %s - %.*s - %s\n", folder.c_str(), static_cast<int>(filter.size()),
                            filter.data(), path.c_str());
            }};
}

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
    // The result file's presence tells the caller the run succeeded: an old one must not stay.
    std::error_code ec;
    fs::remove(settings_.resultFile, ec);

    bool ok = startUp();
    readOptionalArguments(args, settings_);
    if (!ok) {
        std::printf("CreateTROVInterface Failed\n");
    } else if (enterWorkingDirectory()) {
        std::printf("Initialization is ok\n");
        if (settings_.isHillslopeProject()) {
            ok = runHillslope();
        } else if (settings_.isWatershedProject()) {
            std::printf("Watershed projects are not run by this build: %s\n", settings_.projectFile.c_str());
            ok = false;
        } else {
            std::printf("Extension on recognized for file %s\n", settings_.projectFile.c_str());
            ok = false;
        }
    } else {
        ok = false;
    }
    std::printf("Finished\n");
    std::fflush(stdout);
    trov::setReporter(previous);
    return ok ? kSuccess : kFailure;
}

// The working directory must take files; then the parameter databases and the
// configuration. Both live until the process ends and are never saved.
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
    const std::string install = installationFolder();
    const int started = initInterface(install + "/trovdesk/database.txt", install, work, work);
    const bool managerValid = started == 1 && gDatabaseManager && gDatabaseManager->isValid();
    std::printf("Done with initInterface\n");
    gConfiguration = new RunnerConfiguration(work);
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

bool RunnerProgram::runHillslope() {
    project p(settings_.projectFile, projectForm(settings_.workingDirectory));
    p.keepRunFiles();
    if (!p.isValid()) {
        std::printf("Failed project open: '%s'\n", settings_.projectFile.c_str());
        return false;
    }
    std::printf("Project opened OK\n");
    p.setRunNumber(settings_.runNumber);
    std::printf("TROV Model: >>>%s<<<\n", settings_.modelProgram.c_str());
    std::string reason;
    const auto model = ModelProgram::resolve(settings_.modelProgram, settings_.runsDir(),
                                             ModelProgram::installedModelFolder(), reason);
    if (!model) {
        trov::showErrorBox("Could not run", reason + ": " + settings_.modelProgram);
        std::printf("Could not run\n");
        return false;
    }
    return settings_.calibrate ? calibrate(p, *model) : runAndReport(p, *model);
}

bool RunnerProgram::calibrate(project& p, const std::string& model) {
    p.setWanted(ProjectOutput::Yield, true);
    HillslopeModelRun run(p, settings_.workingDirectory, model);
    // The model must not run on inputs that could not be written.
    if (!run.prepareRun(false)) {
        std::printf("Could not run\n");
        return false;
    }
    CropCalibration calibration(settings_.workingDirectory, settings_.runsDir());
    if (CropDB* crops = gDatabaseManager->getCropDB()) calibration.addNumberedCrops(*crops);
    return calibration.calibrateCropYields(settings_.toleranceFraction(), p.simulationYears(),
                                           [&run] { return run.runModelBatch(); });
}

bool RunnerProgram::runAndReport(project& p, const std::string& model) {
    HillslopeModelRun run(p, settings_.workingDirectory, model);
    if (!run.prepareRun(true) || !run.completed()) {
        std::printf("Could not run\n");
        return false;
    }
    if (!writeResultFile(p, run)) {
        std::printf("Could not open %s\n", settings_.resultFile.c_str());
        return false;
    }
    if (!settings_.skipsPostProcessing()) {
        writePlotFiles(p, {settings_.keepsGraphFile(), p.dailySoilWaterPlot() != 0 || p.dailyVegetationPlot() != 0});
        writeYieldsFile(p);
    }
    std::printf("Run OK\n");
    return true;
}

bool RunnerProgram::writeResultFile(project& p, const HillslopeModelRun& run) {
    const float yearlyEventLoss = writeYearlyEventLossFile(p);
    std::ostringstream text;
    writeHillslopeResultFile(text, p,
                             {run.summary(), yearlyEventLoss, readModelVersion(p), !settings_.skipsPostProcessing(),
                              trov::buildDateText(), kBuildTime});
    // Written whole or not at all: a partial result file would pass for a result.
    return trov::writeFileSafely(settings_.resultFile, text.str());
}
