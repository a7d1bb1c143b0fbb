#pragma once
// The run's output files for outside consumers are written whole and checked:
// a file that could not be written is reported naming it, and the run fails.

#include <string>
#include <string_view>

// Replaces the file with the text; false (reported) when it could not be written.
bool writeOutputFile(const std::string& path, std::string_view text);

// The report of an output file that could not be written, for writers that write as they go.
void reportUnwrittenOutput(const std::string& path);
