#pragma once
// The two run commands of a watershed window, Run (Total Watershed) and Run
// Channels Only, and the side panel's Run: the network check, the climate
// years, the runs through the desktop's batch runs and what the window shows
// afterwards. Made for one command on what the document keeps.

#include <optional>

#include "engine/projects/watershed/WatershedRunResult.h"

class ProjectNet;
class WatershedRunWindow;

// What the document keeps of its runs, behind Text Output and the
// "*Run model to update results*" notice.
struct WatershedRunFlags {
    bool hasResults = false;
    bool changedSinceRun = true;
    bool running = false;  // a run command is making the results
};

class WatershedRunCommands {
public:
    // watershed: the document's project, or null; metric: the map view's units,
    // passed to the project before every run.
    WatershedRunCommands(ProjectNet* watershed, bool metric, WatershedRunFlags& flags, WatershedRunWindow& window);

    void runTotalWatershed();
    void runChannelsOnly();
    // The side panel's Run goes the menu's way while the window is active, so
    // the frame's commands follow the run's results.
    void runFromPanel();

private:
    // A network no run may take (a loop) is refused in a box naming its
    // elements; so is no project at all.
    bool refused() const;
    // The years to run after the climate check; nothing when the user declined.
    std::optional<int> runYears();
    void passUnits();
    void afterRun(WatershedRunResult result);
    // result: what the run gave; nothing when the network refused to run.
    void finishRun(std::optional<WatershedRunResult> result);

    ProjectNet* watershed_;
    bool metric_;
    WatershedRunFlags& flags_;
    WatershedRunWindow& window_;
};
