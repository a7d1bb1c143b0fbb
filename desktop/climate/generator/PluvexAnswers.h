#pragma once
// What the climate dialog gives PLUVEX: the command line of "clibat.bat"
// (every argument quoted, the seed as the checked number) and the answers of
// "clifile.tmp" for version 4.3 and version 5.

#include <string>

#include "desktop/climate/generator/ClimateFields.h"

namespace pluvex_answers {

inline constexpr const char* kAnswerFile = "clifile.tmp";
inline constexpr const char* kOutputFile = "tmpout.cli";
inline constexpr const char* kStationFile = "temp.par";
inline constexpr const char* kDailyDataFile = "type6data.txt";
inline constexpr const char* kConsoleFile = "Clierr.txt";

// The run of the chosen version from the installed folder, with "-I%d" for an
// interpolation above 0, then "-r%d" when the seed is chosen; without the console
// file when the console is shown.
std::string commandLine(const ClimateFields& fields, const std::string& installFolder, bool showConsole);
// The answers of version 4.3 (empty line, "temp.par", "n", ..., "n").
std::string version43(const ClimateFields& fields);
// The answers of version 5, ended by the command line.
std::string version5(const ClimateFields& fields, const std::string& command);

}  // namespace pluvex_answers
