#pragma once
// The batch run of a climate generator ("clibat.bat" in the runs folder, run in
// the climate-generator data folder) and the check of the file it wrote.

#include <string>

class QWidget;

enum class ClimateRunEnd { Finished, Failed, Cancelled };

// Hidden: with the progress window, Cancel and "Stop PLUVEX from running?";
// shown: the generator's own output, no Cancel.
ClimateRunEnd runClimateBatch(const std::string& command, bool showConsole, QWidget* owner);

// True when the file holds a whole climate: its header and the days of every
// simulated year (one day for a storm).
bool isCompleteClimateFile(const std::string& path);

// True when the file is a continuous breakpoint climate holding at least one
// day, by the engine's breakpoint check (which reports faults in its report):
// a breakpoint import may cover any number of days.
bool isCompleteBreakpointFile(const std::string& path);
