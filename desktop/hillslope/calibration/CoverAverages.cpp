// The cover calibration's reading of a run's graphics output: a plain reader.
#include <numeric>
#include <span>

#include "desktop/hillslope/calibration/CoverCalibration.h"
#include "engine/projects/hillslope/GraphDataFile.h"

namespace {

double sumOf(std::span<const float> values) { return std::accumulate(values.begin(), values.end(), 0.0); }

}  // namespace

std::optional<CoverAverages> readCoverAverages(const std::string& graphPath) {
    GraphDataFile graphs(graphPath);
    if (!graphs.isOpen()) return std::nullopt;
    graphs.selectVariable(CoverCalibration::kBiomassVariable, 1);
    graphs.selectVariable(CoverCalibration::kCoverVariable, 1);
    graphs.readSelected();
    // A file without a day of data has no averages either.
    const int days = graphs.valueCount();
    if (days <= 0) return std::nullopt;
    return CoverAverages{static_cast<float>(sumOf(graphs.values(0)) / days),
                         static_cast<float>(sumOf(graphs.values(1)) / days * 100)};
}
