#pragma once
// The model runs a watershed asks of the program around it. The desktop
// installs one that shows its run-progress dialog and offers Cancel; a test
// installs its own. Without one installed every run fails.
//
// The contract, for each operation:
// - runWatershedHillslope: the hillslope project of a watershed element run as
//   an ordinary hillslope run (no owner window, no calibration): its run inputs
//   and "trovbat.bat" written by the project, the batch run and its console
//   log judged as a hillslope run is. 0 when the run succeeded. It leaves the
//   runs folder as the current directory.
// - runPivotHillslopeModel: the same run of a hillslope lying under a center
//   pivot, with the pivot's irrigation input: the project writes its run inputs
//   and batch file with the irrigation input name "p%da.irr"
//   (project::writeRunBatch), then the pivot writes that input for the point
//   (x, y) (CenterPivot::writeIrrigationFile). 1 when an input cannot be
//   written, else the run's result (0 success).
// - Both hillslope runs give kStopped when the user stopped the run.
// - runWatershedBatch: the model run of the whole watershed: "trovbat.bat" in
//   the runs folder feeding the run answer file of the run type (2 "pwa%d.run",
//   otherwise "pwb%d.run") to the long-run model program with its console log
//   "pwa%d.err" / "pwb%d.err", started in the runs folder and polled every
//   100 ms. 0 after a normal end (also when the batch could not start, which it
//   reports), 1 when the user cancelled. Success is judged from the log by the
//   caller, not from this result.

class CenterPivot;
class ProjectNet;
class project;

class WatershedRunner {
public:
    static constexpr int kStopped = 2;

    virtual ~WatershedRunner() = default;
    virtual int runWatershedHillslope(project& hillslope, int years, int runIndex) = 0;
    virtual int runPivotHillslopeModel(CenterPivot& pivot, project& hillslope, int years, float x, float y) = 0;
    virtual int runWatershedBatch(ProjectNet& watershed, int years, int runType) = 0;
};

// The installed runner (not owned), or null.
WatershedRunner* watershedRunner();
// Installs a runner and returns the one it replaces; null uninstalls.
WatershedRunner* setWatershedRunner(WatershedRunner* runner);
