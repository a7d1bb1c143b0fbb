#pragma once
// The batch run of a climate generator ("clibat.bat" in the runs folder, run in
// the climate-generator data folder); the check of the file it wrote is
// ClimateFileCheck's.

#include <optional>
#include <string>

#include "desktop/climate/generator/ClimateFileCheck.h"

class QWidget;

enum class ClimateRunEnd { Finished, Failed, Cancelled };

// Writes the command as "clibat.bat" in the runs folder; its path, or nothing
// after a box naming the file and why it could not be written.
std::optional<std::string> writeClimateBatchFile(const std::string& command);

// Hidden: with the progress window, Cancel and "Stop PLUVEX from running?";
// shown: the generator's own output, no Cancel.
ClimateRunEnd runClimateBatch(const std::string& command, bool showConsole, QWidget* owner);
