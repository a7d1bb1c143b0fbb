#pragma once
// A watershed run: the hillslopes' pass files give their totals and storms;
// the channels and impoundments of the structure input route them down the
// tree to the outlet, the last element listed, with fixed losses (10 % of the
// water and 20 % of the sediment in each channel, half the sediment in each
// impoundment).

#include <string>

#include "Answers.h"

namespace standin {

// Writes the watershed outputs; false (with the file's name in `failed`) when one cannot be created.
bool runWatershed(const WatershedAnswers& answers, std::string& failed);

}  // namespace standin
