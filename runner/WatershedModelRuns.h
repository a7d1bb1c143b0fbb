#pragma once
// The model runs of a watershed in the runner: each hillslope element's
// project through the runner's hillslope run and batch file, and the whole
// watershed through the same batch file. The engine's watershed run calls
// them through its WatershedRunner seam while this object is installed.

#include <string>

#include "engine/projects/watershed/WatershedRunner.h"

class WatershedModelRuns : public WatershedRunner {
public:
    // work: the working directory; model: the checked model program of the
    // command line, which also runs every hillslope whose project names none
    // of its own in a "Model" run option.
    WatershedModelRuns(std::string work, std::string model);
    ~WatershedModelRuns() override;
    WatershedModelRuns(const WatershedModelRuns&) = delete;
    WatershedModelRuns& operator=(const WatershedModelRuns&) = delete;

    // 0 when the model ran to its completion line and left a pass file that
    // is not empty; otherwise 1, and a pass file missing or empty leaves the
    // run's five model inputs in "run_errors" of the runs folder.
    int runWatershedHillslope(project& hillslope, int years, int runIndex) override;
    // The runner runs no hillslope on its own under a center pivot.
    int runPivotHillslopeModel(CenterPivot& pivot, project& hillslope, int years, float x, float y) override;
    int runWatershedBatch(ProjectNet& watershed, int years, int runType) override;

private:
    std::string runs() const { return work_ + "/runs"; }
    void keepRunErrors(const project& p) const;

    std::string work_;
    std::string model_;
    WatershedRunner* previous_;
};
