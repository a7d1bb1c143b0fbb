#pragma once
// The outputs of a hillslope run, each in the layout the desktop and the
// runner read back.

#include <string>

#include "Answers.h"
#include "Estimate.h"

namespace standin {

struct RunContext {
    const HillslopeAnswers& answers;
    const Estimate& estimate;
    const ManagementInput& management;
};

// Writes every output the answers ask for; false (with the file's name in
// `failed`) when one cannot be created.
bool writeHillslopeOutputs(const RunContext& run, std::string& failed);

// When the runs folder holds calibration factors ("beinpcalib.txt"), answers
// them with the yields of the calibrated crops ("cropyld.txt").
void answerCalibration(const Estimate& e, const ManagementInput& management, const std::string& failure);

}  // namespace standin
