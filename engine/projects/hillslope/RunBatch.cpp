// The batch file of a hillslope run ("trovbat.bat"): the model with the run
// answer file on its standard input, or the headless runner for a project of
// JSON managements. One command line for /bin/sh, every argument quoted.

#include <filesystem>
#include <sstream>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/RunInputFile.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/core/SafeFiles.h"
#include "platform/core/ShellQuote.h"

namespace fs = std::filesystem;

namespace {

bool writeBatchLine(const std::string& batchPath, const std::string& line) {
    return run_input::writeText(batchPath, line + "\n");
}

}  // namespace

bool project::writeBatch(const std::string& batchPath, const std::optional<std::string>& pivot, bool withLog) {
    const bool prepared = prepareRun(pivot);
    std::string line = trov::shellQuote(gDirectories.getModelExePath()) + " < " +
                       trov::shellQuote(runFileName(false));
    if (withLog) line += " > " + trov::shellQuote(runErrFileName(false));
    // A stale batch file must never run: a failed write is a failed start.
    if (!writeBatchLine(batchPath, line)) {
        if (withLog) trov::showErrorBox("Could not setup inoput files", "Could not create trovbat");
        return false;
    }
    return prepared;
}

bool project::writeRunBatch(const std::string& batchPath, const std::optional<std::string>& pivotIrrigationFile) {
    return writeBatch(batchPath, pivotIrrigationFile, true);
}

bool project::writeRunBatchNoErr(const std::string& batchPath,
                                 const std::optional<std::string>& pivotIrrigationFile) {
    return writeBatch(batchPath, pivotIrrigationFile, false);
}

std::string project::runnerProjectPath() { return trov::joinPath(gDirectories.getInstallDir(), "runs/_trov.prj"); }

std::string project::runnerProfilePath() { return trov::joinPath(gDirectories.getInstallDir(), "runs/_trov.slp"); }

bool project::writeRunnerBatch(const std::string& batchPath, bool calibrate) {
    const std::string install = gDirectories.getInstallDir();
    const std::string runs = trov::joinPath(install, "runs");
    std::error_code ec;
    fs::current_path(runs, ec);
    const int years = calibrate && gConfiguration ? gConfiguration->getCalYears() : simulationYears_;
    // The runner must never start on another project's files: each that cannot be
    // written stops the hand-off.
    const auto notWritten = [](const std::string& path, const std::string& why) {
        const std::string first = trov::strprintf("Could not write %s", path.c_str());
        // A writer's own "Could not write <file>: <reason>" (a full disk) is the line with its reason.
        trov::showErrorBox("Could not setup input files",
                           why.starts_with(first) ? why : first + (why.empty() ? "" : "\n" + why));
        return false;
    };
    // A profile held in the project goes as its own slope file: the shared one its
    // reading left holds the profile of whichever project was read last.
    if (inlineProfile_ && profile_) {
        std::ostringstream text;
        text << "97.5\n1\n";
        profile_->writeProjectData(text);
        std::string why;
        if (!trov::writeFileSafely(runnerProfilePath(), text.str(), &why)) return notWritten(runnerProfilePath(), why);
    }
    {
        trov::SafeFileWriter out(runnerProjectPath());
        // A failed write stays in the stream: the commit below reports it.
        if (out.isOpen()) static_cast<void>(writeRunnerProject(out.stream(), true, years));
        if (!out.commit()) return notWritten(runnerProjectPath(), out.failure());
    }
    const std::string model = needsLargeModel() ? "../trov/" + trov::programFileName("trov1000_2024.exe")
                                                : "../trov/" + trov::programFileName("trov_2024.exe");
    const int tolerance = gConfiguration ? gConfiguration->getCalTol() : 10;
    const std::string line =
        trov::shellQuote("../trov/" + trov::programFileName("runhost.exe")) + " " + trov::shellQuote(install) + " " +
        trov::shellQuote(runnerProjectPath()) + " " +
        trov::shellQuote(trov::joinPath(install, "output/trovout.txt")) + " " + trov::shellQuote(model) +
        trov::strprintf(" %d %d 1 0 %d", calibrate ? 1 : 0, tolerance, runNumber_);
    if (!writeBatchLine(batchPath, line)) {
        trov::showErrorBox("Could not setup input files", "Could not create trovbat");
        return false;
    }
    return true;
}
