#pragma once
// What the runner reads back after every model run. The project's own reader
// takes the loss summary's averages and the plot file; the runner adds what
// only its result file reports: the deposition over the net deposition areas,
// the organic-matter factor of the soil conditioning index, the length-weighted
// loss of the detaching points, and the model's version.

#include <string>

class project;

struct RunnerLossSummary {
    float deposition = 0;        // kg/m2
    float organicMatter = 0;     // the SCI OM factor
    float positiveLossMean = 0;  // kg/m2 over the profile
};

// Reads "loss_%d.txt" and "plot_%d.txt" of the run into the project and the
// runner's additions; a missing file leaves its values at 0.
RunnerLossSummary readLossSummary(project& p);

// The word after "VERSION" on the first line of the loss summary that holds
// it; "UNKNOWN" without one.
std::string readModelVersion(const project& p);
