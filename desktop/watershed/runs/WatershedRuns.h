#pragma once
// The model runs of the watershed window: one hillslope element of the
// watershed, one hillslope under a center pivot with the pivot's irrigation,
// and the watershed model itself. Each writes its batch file "trovbat.bat" in
// the runs folder, starts it hidden, shows the progress window ("Year %d of
// %d" from the console log, Cancel ending the whole process group) and waits.
// The console log of an earlier run is removed before every start, so only
// this run's log can say it completed.

#include <memory>

class CenterPivot;
class ProjectNet;
class project;

// 0 when the hillslope model ran to its completion line,
// WatershedRunner::kStopped when the user stopped it, 1 otherwise (not
// written, not started, or no completion line).
int runWatershedHillslope(project& hillslope, int years, int runIndex);
// The same with the irrigation input "p%da.irr" the pivot writes for the
// point (x, y) of the hillslope.
int runPivotHillslopeModel(CenterPivot& pivot, project& hillslope, int years, float x, float y);
// The watershed model of the run type (2 the "pwa%d" files, otherwise "pwb%d")
// through the long-run model program. 1 when the batch file could not be
// written or the model could not start, WatershedRunner::kStopped when the
// user stopped it; else 0. Whether the run completed is read from its console
// log by the caller.
int runWatershedBatch(ProjectNet& watershed, int years, int runType);

// Makes the three runs the engine's watershed runs for the scope of one run
// command, and puts back whatever was installed before.
class ScopedWatershedRuns {
public:
    ScopedWatershedRuns();
    ~ScopedWatershedRuns();
    ScopedWatershedRuns(const ScopedWatershedRuns&) = delete;
    ScopedWatershedRuns& operator=(const ScopedWatershedRuns&) = delete;

    // The user stopped the watershed model in this scope. The engine judges
    // that stage by its log alone, which a stopped run never completes.
    bool watershedStopped() const;

private:
    class Runner;
    std::unique_ptr<Runner> runner_;
};
