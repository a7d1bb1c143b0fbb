#pragma once
// A watershed run: the hillslopes' pass files give their totals and storms;
// the channels and impoundments of the structure input route them to the
// outlet with fixed losses (10 % of the water, 20 % of the sediment in the
// channels, half the sediment in each impoundment).

#include <string>

#include "Answers.h"

namespace standin {

// Writes the watershed outputs; false (with the file's name in `failed`) when one cannot be created.
bool runWatershed(const WatershedAnswers& answers, std::string& failed);

}  // namespace standin
