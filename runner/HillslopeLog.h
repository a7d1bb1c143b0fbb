#pragma once
// The model's console log of a hillslope run as the runner reads it: the run
// completed when a line (indented or not) begins with the completion line.

#include <string>

namespace hillslope_log {

bool showsCompletion(const std::string& logPath);

}  // namespace hillslope_log
