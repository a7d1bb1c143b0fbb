#pragma once
// After a normal hillslope run the runner turns the model's outputs into plain
// text series in the output folder for outside consumers: plot files per OFE
// and for the whole hillslope, a yields list and a yearly event-loss list.
// Each writer reports a file it could not write and then returns false (or
// nothing): the run has failed.

#include <optional>

class project;

struct PlotFileOptions {
    bool keepGraphFile = false;  // a run of more than 10 years loses it otherwise
    bool soilWaterAndVegetation = false;
};

// The plot files from the graphics output, for a continuous simulation that
// asked for one. False when one of them could not be written; the others are written.
[[nodiscard]] bool writePlotFiles(project& p, const PlotFileOptions& options);

// "yields.txt": each crop type of the crop yield output with its yield, for a
// continuous simulation that asked for the yield output.
[[nodiscard]] bool writeYieldsFile(project& p);

// "avgloss_qest_yearly.txt": the soil loss of each simulated year from the
// event output, in tons per acre; returns the yearly average (0 without
// events), nothing when the file could not be written.
std::optional<float> writeYearlyEventLossFile(project& p);
