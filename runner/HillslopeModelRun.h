#pragma once
// One hillslope project run by the runner: its model inputs prepared in the
// runs folder of the working directory, the model started through the runner's
// own batch file and waited for, and its outputs read back.

#include <string>

#include "runner/RunnerLossSummary.h"

class project;

class HillslopeModelRun {
public:
    // The completion line of the model's console log.
    static constexpr const char* kCompletedLine = "TROV COMPLETED HILLSLOPE SIMULATION SUCCESSFULLY";

    // modelPath: the model program, already checked (ModelProgram).
    HillslopeModelRun(project& p, std::string workingDirectory, std::string modelPath);

    // Writes every model input into the runs folder (which becomes current) and,
    // with runNow, runs the model. False when an input, the management file
    // among them, could not be written; the reason has been reported.
    bool prepareRun(bool runNow);
    // Runs the model once on the prepared inputs, waits for it and reads its
    // outputs back. True when the model completed and left its loss summary;
    // a failed run has been reported.
    bool runModelBatch();
    // True once the last model run completed.
    bool completed() const { return completed_; }
    const RunnerLossSummary& summary() const { return summary_; }

    std::string runsFolder() const { return work_ + "/runs"; }

private:
    bool startAndWait();
    bool logShowsCompletion() const;

    project& p_;
    std::string work_;
    std::string model_;
    bool completed_ = false;
    RunnerLossSummary summary_;
};
