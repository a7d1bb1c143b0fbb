/*
 * Carries out the engine's model runs for a watershed while an object of this class is the
 * installed runner. A hillslope goes through a checked model, a fresh pass file and its own
 * hillslope run, and the answer is 0 or 1. The watershed batch needs no such preparation here and
 * goes straight to the runner's batch file in the same runs folder.
 */
#include "runner/WatershedModelRuns.h"

#include <filesystem>
#include <optional>

#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Reporter.h"
#include "runner/HillslopeModelRun.h"
#include "runner/ModelProgram.h"
#include "runner/RunnerBatch.h"

namespace fs = std::filesystem;

// The members are initialized in declaration order, so both strings are set before this object is
// installed as the runner.
WatershedModelRuns::WatershedModelRuns(std::string work, std::string model)
    : work_(std::move(work)), model_(std::move(model)), previous_(setWatershedRunner(this)) {}

// Puts back the runner found at construction, so nested objects must end in reverse order of their
// creation.
WatershedModelRuns::~WatershedModelRuns() { setWatershedRunner(previous_); }

int WatershedModelRuns::runWatershedHillslope(project& p, int, int) {
    // The runs of a watershed's hillslopes are part of its answer.
    p.keepRunFiles();
    std::string model = model_;
    if (!p.modelOption().empty()) {
        std::string reason;
        const std::optional<std::string> own =
            ModelProgram::resolve(p.modelOption(), runs(), ModelProgram::installedModelFolder(), reason);
        if (!own) {
            trov::showErrorBox("Could not run", reason + ": " + p.modelOption(), 0);
            return 1;
        }
        model = *own;
    }
    // A pass file of an earlier run must not pass for this one's.
    std::error_code ec;
    const std::string pass = p.passFileName(true);
    fs::remove(pass, ec);
    HillslopeModelRun run(p, work_, model);
    if (!run.prepareRun(true)) return 1;
    // On an error file_size returns the largest value, not 0, so ec has to be tested as well.
    if (!fs::is_regular_file(pass, ec) || fs::file_size(pass, ec) == 0 || ec) {
        keepRunErrors(p);
        return 1;
    }
    // A run that left a pass file but did not complete also fails, without its inputs being
    // copied.
    return run.completed() ? 0 : 1;
}

void WatershedModelRuns::keepRunErrors(const project& p) const {
    const std::string folder = runs() + "/run_errors";
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Copies replace those of the same name from an earlier failure. Errors go to ec and are not
    // acted on, since the run is already reported as failed by the return value.
    for (const std::string& input : {p.runSlopeFileName(true), p.runClimateFileName(true), p.runManagementFileName(true),
                                     p.runSoilFileName(true), p.runFileName(true)})
        fs::copy_file(input, folder + "/" + fs::path(input).filename().string(), fs::copy_options::overwrite_existing,
                      ec);
}

int WatershedModelRuns::runPivotHillslopeModel(CenterPivot&, project&, int, float, float) { return 1; }

int WatershedModelRuns::runWatershedBatch(ProjectNet& watershed, int, int runType) {
    runner_batch::runModel(runs(), model_, watershed.runFileName(runType, false), watershed.runErrFileName(runType, false));
    return 0;
}
