#pragma once
// The Run button of the hillslope window and the one owner of its run state:
// the climate years, the OPSBANK conversion and calibration, the model run and
// what its console log says, then what the window shows of the outcome. The
// Run Options dialog, whose changes make the last run's results stale, too.

#include <optional>

#include "desktop/hillslope/run/HillslopeRunWindow.h"

class project;

class HillslopeRunController {
public:
    explicit HillslopeRunController(HillslopeRunWindow& window) : window_(window) {}

    // The last run completed and its outputs belong to the project.
    bool resultsValid() const { return resultsValid_; }
    // The profile is coloured by the last run (never while the inputs changed since).
    bool resultsShown() const { return resultsShown_; }
    // The inputs changed since the last completed run.
    bool inputsChanged() const { return inputsChanged_; }
    // An edit of the project's inputs.
    void inputsEdited();

    void OnRun();
    // The last run's results no longer belong to the project's inputs: they go.
    void forgetRun();
    // Converts the project's OPSBANK managements into model managements in the runs folder.
    bool convertOpsbankManagements(project& p);
    void OnRunOptions();

private:
    // The years the run covers; nothing when the user declined a short climate.
    std::optional<int> runYears(const project& p) const;
    // The model runs it takes (a calibration first for OPSBANK managements); 0 when they ended.
    int runModelSequence(project& p, int years);
    void takeRunResult(project& p, bool ended);
    void checkRunLog(project& p);
    void runFailed();

    HillslopeRunWindow& window_;
    bool resultsValid_ = false;
    bool resultsShown_ = false;
    bool inputsChanged_ = false;
};
