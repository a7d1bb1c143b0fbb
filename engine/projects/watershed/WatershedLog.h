#pragma once
// The model's console log of a watershed run: the run completed when a line
// (after leading blanks) begins with the completion line.

#include <string>

bool watershedLogShowsCompletion(const std::string& logPath);
