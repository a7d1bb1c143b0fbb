/*
 * Runs the model for the watershed engine as batch files, with a progress dialog that the user can
 * stop. ScopedWatershedRuns installs a Runner as the engine's WatershedRunner; the engine's calls
 * pass through it to the free functions above, which prepare the files and follow the log. All
 * batch runs made here share one batch file name, so they must run one after another, and each
 * removes the old file first. An ended batch says nothing about success: that is read from the
 * log.
 */
#include "desktop/watershed/runs/WatershedRuns.h"

#include <filesystem>
#include <string>

#include "desktop/common/CProgressDlg.h"
#include "desktop/common/ProgressBatchRun.h"
#include "desktop/hillslope/run/HillslopeModelRun.h"
#include "desktop/hillslope/run/RunLogScan.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedRunner.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPollMs = 100;

std::string batchPath() { return trov::joinPath(gDirectories.getRunsDir(), "trovbat.bat"); }

void removeQuietly(const std::string& path) {
    // The error_code form does not throw, and a file that is not there is no error.
    std::error_code ec;
    fs::remove(path, ec);
}

// Starts the batch file written for this run and follows its log until it
// ends: 0 when it ended, 1 when it did not start, WatershedRunner::kStopped
// when the user stopped it.
int followBatch(const std::string& batch, const std::string& log, CProgressDlg& dialog) {
    run_log::LogFollower follower(log);
    const ProgressBatchRun run{batch, gDirectories.getRunsDir(), kPollMs, "Stop TROV from running?",
                               [&follower](CProgressDlg& progress) {
                                   // The pass that opens the log reads nothing yet.
                                   if (!follower.isOpen()) {
                                       // The log is removed before the run and may not exist at
                                       // the first polls, so each poll tries again until it opens.
                                       follower.open();
                                       return;
                                   }
                                   if (const auto year = follower.latestYear()) progress.showYear(*year);
                               }};
    switch (run.run(dialog)) {
        case ProgressBatchRun::Outcome::NotStarted:
            trov::showErrorBox("Error", "Could not run Trov ");
            return 1;
        case ProgressBatchRun::Outcome::Cancelled: return WatershedRunner::kStopped;
        // A crash is not told apart from a normal end here. Both give 0, and the missing
        // completion line in the log then shows the failure.
        case ProgressBatchRun::Outcome::Crashed:
        case ProgressBatchRun::Outcome::Finished: break;
    }
    return 0;
}

// A hillslope run counts only with the completion line in this run's log.
int completedHillslope(const project& p, int ran) {
    // The two ways of running a hillslope have their own stop codes; both become kStopped.
    // Otherwise 0 needs an ended run and a completion line: ran 0 with a log that breaks off gives
    // 1.
    if (ran == kHillslopeRunStopped || ran == WatershedRunner::kStopped) return WatershedRunner::kStopped;
    return ran == 0 && run_log::scanConsoleLog(p.runErrFileName(true)).completed ? 0 : 1;
}

}  // namespace

int runWatershedHillslope(project& hillslope, int years, int runIndex) {
    return completedHillslope(hillslope, runHillslopeModel(hillslope, years, nullptr, runIndex, 0));
}

int runPivotHillslopeModel(CenterPivot& pivot, project& hillslope, int years, float x, float y) {
    const std::string batch = batchPath();
    // A batch file left by another run must never be taken for this one's.
    removeQuietly(batch);
    // A hillslope with serial number 7 gets "p7a.irr".
    const std::string irrigation = trov::strprintf("p%da.irr", hillslope.serialNumber());
    if (!hillslope.writeRunBatch(batch, irrigation) || !fs::exists(batch)) return 1;
    if (!pivot.writeIrrigationFile(hillslope, x, y)) return 1;
    // The old log and outputs go only once the batch and irrigation files are written, so a failed
    // preparation leaves them in place. They must go before the start, or an old completion line
    // could pass for this run's.
    removeQuietly(hillslope.runErrFileName(true));
    removeRunOutputs(hillslope);
    CProgressDlg dialog(CProgressDlg::Hillslope);
    dialog.setYears(years);
    return completedHillslope(hillslope, followBatch(batch, hillslope.runErrFileName(true), dialog));
}

int runWatershedBatch(ProjectNet& watershed, int years, int runType) {
    const std::string batch = batchPath();
    // Here the old log goes before the batch file is written, so even a run that never starts
    // leaves no earlier log to be judged by.
    removeQuietly(batch);
    const std::string log = watershed.runErrFileName(runType, true);
    removeQuietly(log);
    // The writer has said why when it could not write the batch file.
    if (!watershed.writeBatchFile(batch, runType) || !fs::exists(batch)) return 1;
    CProgressDlg dialog(runType + 1);
    dialog.setYears(years);
    return followBatch(batch, log, dialog);
}

class ScopedWatershedRuns::Runner : public WatershedRunner {
public:
    int runWatershedHillslope(project& p, int years, int runIndex) override {
        // The leading :: picks the free function; without it the method would call itself.
        return ::runWatershedHillslope(p, years, runIndex);
    }
    int runPivotHillslopeModel(CenterPivot& pivot, project& p, int years, float x, float y) override {
        return ::runPivotHillslopeModel(pivot, p, years, x, y);
    }
    int runWatershedBatch(ProjectNet& watershed, int years, int runType) override {
        const int ran = ::runWatershedBatch(watershed, years, runType);
        // Written anew by each batch, so it tells of the latest one only. The engine gets 1 for a
        // stop as for a failure, and the difference survives only in this flag.
        watershedStopped = ran == kStopped;
        return ran == 0 ? 0 : 1;
    }
    WatershedRunner* previous = nullptr;
    bool watershedStopped = false;
};

ScopedWatershedRuns::ScopedWatershedRuns() : runner_(std::make_unique<Runner>()) {
    // The runner installed before is kept and put back by the destructor, so scopes may nest as
    // long as they end in reverse order.
    runner_->previous = setWatershedRunner(runner_.get());
}

// The former runner is back before runner_ is destroyed, so the engine is not left with a dangling
// pointer.
ScopedWatershedRuns::~ScopedWatershedRuns() { setWatershedRunner(runner_->previous); }

bool ScopedWatershedRuns::watershedStopped() const { return runner_->watershedStopped; }
