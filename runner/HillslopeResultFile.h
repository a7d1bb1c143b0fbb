#pragma once
// The runner's answer for a hillslope project: tag lines between "<RESULTS>"
// and "</RESULTS>" in English units (inches, tons per acre, feet), converted
// from the metric values the output readers keep.

#include <ostream>
#include <string>

#include "runner/RunnerLossSummary.h"

class project;

struct HillslopeResultInputs {
    const RunnerLossSummary& summary;
    float yearlyEventLoss = 0;  // tons per acre and year (the event loss file's average)
    std::string modelVersion;
    bool withDetail = true;  // segments, contours and soil conditioning
    std::string buildDate, buildTime;
};

// The project holds the run's results (readLossSummary) and its plot rows.
void writeHillslopeResultFile(std::ostream& out, project& p, const HillslopeResultInputs& in);

// Contour lines of the model's console log: held and failed counts.
struct ContourCounts {
    int held = 0;
    int failed = 0;
};
ContourCounts countContours(const std::string& logPath);
