/*
 * Takes one project from written inputs to a loss summary. prepareRun changes to the runs folder
 * and has the project write its inputs; runModelBatch then starts the model, judges the run by
 * what it left behind and reads the summary. The inputs must be in place before runModelBatch is
 * called on its own.
 */
#include "runner/HillslopeModelRun.h"

#include <cstdio>
#include <filesystem>

#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "runner/HillslopeLog.h"
#include "runner/RunnerBatch.h"

namespace fs = std::filesystem;

HillslopeModelRun::HillslopeModelRun(project& p, std::string workingDirectory, std::string modelPath)
    : p_(p), work_(std::move(workingDirectory)), model_(std::move(modelPath)) {}

bool HillslopeModelRun::prepareRun(bool runNow) {
    std::error_code ec;
    fs::current_path(runsFolder(), ec);
    if (ec) {
        const std::string here = fs::current_path(ec).string();
        std::printf("Could not change to directory: %s from: %s\n", runsFolder().c_str(), here.c_str());
    }
    if (!p_.prepareRun()) return false;
    if (runNow) runModelBatch();
    return true;
}

bool HillslopeModelRun::runModelBatch() {
    completed_ = false;
    // Outputs of an earlier run of the same number must not pass for this run's.
    std::error_code ec;
    fs::remove(p_.lossFileName(true), ec);
    fs::remove(p_.plotFileName(true), ec);
    if (startAndWait()) {
        // Having been started is not enough: the log must show the completion line, and the loss
        // file removed above must exist again.
        completed_ = logShowsCompletion() && fs::exists(p_.lossFileName(true), ec);
        if (!completed_) trov::showErrorBox("Error", "TROV cannot complete hillslope simulation sucessfully");
    }
    // Assigned after a failed run too, so the summary of the run before is replaced.
    summary_ = readLossSummary(p_);
    return completed_;
}

bool HillslopeModelRun::startAndWait() {
    return runner_batch::runModel(runsFolder(), model_, p_.runFileName(false), p_.runErrFileName(false));
}

bool HillslopeModelRun::logShowsCompletion() const { return hillslope_log::showsCompletion(p_.runErrFileName(true)); }
