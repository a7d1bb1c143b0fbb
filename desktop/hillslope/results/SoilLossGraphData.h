#pragma once
// What the soil loss graph charts of a run's plot output: the profile, the
// loss (-) or deposition (+) along it and the elevation shifted by the loss,
// in metric or English units, with the axis captions and the texts of the
// largest detachment and deposition.

#include <string>
#include <vector>

class GraphPlot;
class project;

struct SoilLossGraphData {
    std::vector<float> distance, elevation, change, shifted;
    std::string xLabel, yLabel, y2Label;
    std::string detachmentText, depositionText;

    bool empty() const { return distance.empty(); }
    // Title, captions, style and the three series of the chart.
    void applyTo(GraphPlot& chart) const;
};

// Nothing to chart when the run left no plot output.
SoilLossGraphData soilLossGraphData(project& p, bool metric);
