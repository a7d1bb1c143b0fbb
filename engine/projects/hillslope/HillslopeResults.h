#pragma once
// What a hillslope run leaves for the views: the loss summary "loss_%d.txt"
// (seven average values, held in metric units whatever the file's units) and
// the rows of the plot file "plot_%d.txt" (distance, elevation and soil loss
// down the slope), cached because the map and the graphs ask on every redraw.
// The project owns one and gives it its output paths and profile size.

#include <cstddef>
#include <string>
#include <vector>

namespace output_text {
class OutputLines;
}

class HillslopeResults {
public:
    static constexpr std::size_t kMaxPlotRows = 1024;

    // Result codes handed out by summaryValue.
    enum Code {
        kPrecipitation = 0,
        kRunoff = 1,
        kSoilLoss = 2,
        kSedimentLeaving = 3,
        kIrrigation = 20,
        kIrrigationAttributed = 21,
        kIrrigationPercent = 22,
    };

    // Reads the loss summary into the seven values (all 0 when the file is
    // missing) and empties the plot cache; with alsoReadPlot the plot file is
    // read into the cache at once. The profile size turns a single storm's
    // sediment per unit width into t/ha.
    void readLossSummary(const std::string& lossPath, const std::string& plotPath, float profileLength,
                         float profileWidth, bool alsoReadPlot);

    // The value of a code, metric as held or converted for English display
    // (inches, tons per acre); 0 for a code that is not a result.
    float summaryValue(int code, bool metric) const;

    // The plot rows: from the cache when it holds rows, else from the file
    // (4 header lines, then lines of three numbers, at most kMaxPlotRows). The
    // wanted columns are copied into the vectors that are given; the rows of the
    // largest and smallest loss are given back (-1 when no row qualified).
    // Returns the number of rows; 0 and nothing changed when the file is missing.
    int readPlotFile(const std::string& plotPath, std::vector<float>* distance, std::vector<float>* elevation,
                     std::vector<float>* loss, int& maxLossRow, int& minLossRow);

    // The smallest and the largest loss along the slope (kg/m2); both 0 without rows.
    void plotLossExtremes(const std::string& plotPath, float& minLoss, float& maxLoss);

    // Length-weighted average detachment or deposition (t/ha, positive) of the
    // cached rows between two distances down the slope; `length` receives the
    // length it was taken over. Both 0 with an empty cache.
    float averageDetachment(float from, float to, float& length) const;
    float averageDeposition(float from, float to, float& length) const;

    float precipitation() const { return precipitation_; }
    float runoff() const { return runoff_; }
    float soilLoss() const { return soilLoss_; }
    float sedimentLeaving() const { return sedimentLeaving_; }
    float irrigation() const { return irrigation_; }
    float irrigationAttributed() const { return irrigationAttributed_; }
    float irrigationPercent() const { return irrigationPercent_; }
    int plotRowCount() const { return static_cast<int>(rows_.size()); }

private:
    struct PlotRow {
        float distance;
        float elevation;
        float loss;
    };

    void clearValues();
    void readAnnualLayout(output_text::OutputLines& lines, bool english);
    void readSingleStormLayout(output_text::OutputLines& lines, float profileLength, float profileWidth);
    void readSedimentBlock(output_text::OutputLines& lines, bool english);
    bool loadPlotRows(const std::string& plotPath);
    float averageAlong(float from, float to, float& length, bool detachment) const;

    float precipitation_ = 0;
    float runoff_ = 0;
    float soilLoss_ = 0;
    float sedimentLeaving_ = 0;
    float irrigation_ = 0;
    float irrigationAttributed_ = 0;
    float irrigationPercent_ = 0;

    std::vector<PlotRow> rows_;  // empty: the next request reads the file
    int maxLossRow_ = -1;
    int minLossRow_ = -1;
};
