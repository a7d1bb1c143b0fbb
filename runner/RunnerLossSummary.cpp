/*
 * Reads a finished run's loss summary and plot rows back into a small result struct. The project
 * takes its own values first; a second pass then learns the run kind and units from the first line
 * and moves one shared line reader forward through the annual section. A single-storm summary
 * skips that section, so its deposition and organic matter stay 0, while the mean from the plot
 * rows is still computed.
 */
#include "runner/RunnerLossSummary.h"

#include <vector>

#include "engine/config/text/TextScanner.h"
#include "engine/config/text/Units.h"
#include "engine/projects/hillslope/ModelVersion.h"
#include "engine/projects/hillslope/OutputText.h"
#include "engine/projects/hillslope/Project.h"

namespace {

constexpr std::size_t kRunnerLossSummaryLineLimit = 255;

using output_text::afterKey;
using output_text::keyValue;

float kgPerM2FromTonsPerAcre(float v) { return static_cast<float>(tons_per_acre::toKgPerM2(v)); }

// The third number of the line two below the one that names the factor.
float readOrganicMatterFactor(output_text::OutputLines& lines) {
    std::string line;
    while (lines.next(line))
        if (line.find("SCI OM Factor") != std::string::npos) break;
    // A file that ends early gives 0, as does a line with fewer than three numbers. Lines read
    // here are used up for the caller's loop too.
    if (!lines.next(line) || !lines.next(line)) return 0;
    float a = 0, b = 0, c = 0;
    return scanFormat(line, "%f %f %f", {&a, &b, &c}) == 3 ? c : 0.0f;
}

void readAnnualAdditions(output_text::OutputLines& lines, bool english, RunnerLossSummary& out) {
    std::string line;
    bool inSummary = false;
    while (!inSummary && lines.next(line)) inSummary = afterKey(line, "ANNUAL AVERAGE SUMMARIES").has_value();
    while (inSummary && lines.next(line)) {
        if (afterKey(line, "A.  AVERAGE ANNUAL SEDIMENT LEAVING PROFILE")) return;
        // An English summary gives tons per acre; converting here keeps the field in kg/m2 for
        // both unit systems.
        if (auto d = keyValue(line, "** Soil Deposition (Avg. of Net Deposition Areas) =")) {
            out.deposition = english ? kgPerM2FromTonsPerAcre(*d) : *d;
        } else if (afterKey(line, "D. SCI OM")) {
            out.organicMatter = readOrganicMatterFactor(lines);
        }
    }
}

// The sum of spacing times loss over the detaching points, over the last distance.
float positiveLossMean(project& p) {
    std::vector<float> distance, loss;
    int maxRow = -1, minRow = -1;
    const int rows = p.readPlotFile(&distance, nullptr, &loss, maxRow, minRow);
    // The row count is tested first because back() on an empty vector is undefined; a last
    // distance of 0 could not divide the sum.
    if (rows == 0 || distance.back() == 0) return 0;
    // Distances 1, 2, 4 with losses 3, -1, 2 give 1*3 + 2*2 = 7, and 7 / 4 = 1.75. The negative
    // row adds nothing but still moves previous on, so the next row counts only its own stretch.
    float sum = 0, previous = 0;
    for (int i = 0; i < rows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (loss[k] > 0) sum += (distance[k] - previous) * loss[k];
        previous = distance[k];
    }
    return sum / distance.back();
}

}  // namespace

RunnerLossSummary readLossSummary(project& p) {
    p.readLossSummary(true);
    RunnerLossSummary out;
    output_text::OutputLines lines(p.lossFileName(true), kRunnerLossSummaryLineLimit);
    std::string first;
    if (lines.isOpen() && lines.next(first) && first.find("Single storm") == std::string::npos)
        readAnnualAdditions(lines, first.find("English") != std::string::npos, out);
    out.positiveLossMean = positiveLossMean(p);
    return out;
}

std::string readModelVersion(const project& p) {
    output_text::OutputLines lines(p.lossFileName(true), model_version::kLossSummaryLineLimit);
    std::string line;
    while (lines.next(line))
        if (auto word = model_version::versionWord(line, model_version::kLossSummaryWord))
            return word->empty() ? "UNKNOWN" : *word;
    return "UNKNOWN";
}
