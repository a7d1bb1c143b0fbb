/*
 * Hands the reading of a run's loss summary and plot file to results_, adding what only the
 * project knows: the output file names and the profile's size.
 */
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"

void project::readLossSummary(bool alsoReadPlot) {
    // Without a profile, length and width go on as 0.
    const float length = profile_ ? profile_->getLength() : 0.0f;
    const float width = profile_ ? profile_->getWidth() : 0.0f;
    results_.readLossSummary(lossFileName(true), plotFileName(true), length, width, alsoReadPlot);
}

int project::readPlotFile(std::vector<float>* distance, std::vector<float>* elevation, std::vector<float>* loss,
                          int& maxLossRow, int& minLossRow) {
    return results_.readPlotFile(plotFileName(true), distance, elevation, loss, maxLossRow, minLossRow);
}

void project::plotLossExtremes(float& minLoss, float& maxLoss) {
    results_.plotLossExtremes(plotFileName(true), minLoss, maxLoss);
}
