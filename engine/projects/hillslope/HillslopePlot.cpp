// The plot rows of a hillslope run and the averages along the slope drawn from them.

#include "engine/config/text/TextScanner.h"
#include "engine/projects/hillslope/HillslopeResults.h"
#include "engine/projects/hillslope/OutputText.h"

namespace {

constexpr std::size_t kHillslopePlotLineLimit = 255;
constexpr int kHeaderLines = 4;

}  // namespace

bool HillslopeResults::loadPlotRows(const std::string& plotPath) {
    output_text::OutputLines lines(plotPath, kHillslopePlotLineLimit);
    if (!lines.isOpen()) return false;
    std::string line;
    for (int i = 0; i < kHeaderLines; ++i)
        if (!lines.next(line)) break;
    float maxLoss = -9999.0f;
    float minLoss = 9999.0f;
    maxLossRow_ = minLossRow_ = -1;
    rows_.clear();
    while (rows_.size() < kMaxPlotRows && lines.next(line)) {
        PlotRow row{};
        if (scanFormat(line, "%f %f %f", {&row.distance, &row.elevation, &row.loss}) != 3) continue;
        const int index = static_cast<int>(rows_.size());
        // Strict comparisons: among equal losses the first row stays the extreme.
        if (row.loss > maxLoss) {
            maxLoss = row.loss;
            maxLossRow_ = index;
        }
        if (row.loss < minLoss) {
            minLoss = row.loss;
            minLossRow_ = index;
        }
        rows_.push_back(row);
    }
    return true;
}

int HillslopeResults::readPlotFile(const std::string& plotPath, std::vector<float>* distance,
                                   std::vector<float>* elevation, std::vector<float>* loss, int& maxLossRow,
                                   int& minLossRow) {
    if (rows_.empty() && !loadPlotRows(plotPath)) return 0;
    if (distance) distance->clear();
    if (elevation) elevation->clear();
    if (loss) loss->clear();
    for (const PlotRow& row : rows_) {
        if (distance) distance->push_back(row.distance);
        if (elevation) elevation->push_back(row.elevation);
        if (loss) loss->push_back(row.loss);
    }
    maxLossRow = maxLossRow_;
    minLossRow = minLossRow_;
    return static_cast<int>(rows_.size());
}

void HillslopeResults::plotLossExtremes(const std::string& plotPath, float& minLoss, float& maxLoss) {
    int maxRow = -1, minRow = -1;
    readPlotFile(plotPath, nullptr, nullptr, nullptr, maxRow, minRow);
    // Rows of which none qualified (every loss beyond +-9999) have no extremes to give.
    const auto lossAt = [this](int row) { return row >= 0 ? rows_[static_cast<std::size_t>(row)].loss : 0.0f; };
    minLoss = lossAt(minRow);
    maxLoss = lossAt(maxRow);
}

float HillslopeResults::averageDetachment(float from, float to, float& length) const {
    return averageAlong(from, to, length, true);
}

float HillslopeResults::averageDeposition(float from, float to, float& length) const {
    return averageAlong(from, to, length, false);
}

// Detachment rows have a loss >= 0, deposition rows <= 0. When the range holds
// rows of one kind only, its whole length counts; otherwise only the segments
// of the asked kind. kg/m2 times 10 gives t/ha.
float HillslopeResults::averageAlong(float from, float to, float& length, bool detachment) const {
    length = 0;
    const float tolerance = detachment ? 0.001f : 0.0f;
    std::size_t i = 0;
    while (i < rows_.size() && rows_[i].distance <= from + tolerance) ++i;
    const float start = i > 0 ? rows_[i - 1].distance : 0.0f;
    float sum = 0;
    bool mixed = false;
    bool taken = false;
    float lastDistance = 0;
    for (; i < rows_.size() && rows_[i].distance <= to + tolerance; ++i) {
        const PlotRow& row = rows_[i];
        taken = true;
        lastDistance = row.distance;
        const bool counts = detachment ? row.loss >= 0 : row.loss <= 0;
        if (!counts) {
            mixed = true;
            continue;
        }
        const float segment = i > 0 ? row.distance - rows_[i - 1].distance : row.distance;
        length += segment;
        sum += row.loss * segment;
    }
    if (!mixed) length = taken ? lastDistance - start : 0.0f;
    if (length <= 0) return 0.0f;
    return (detachment ? sum : -sum) / length * 10.0f;
}
