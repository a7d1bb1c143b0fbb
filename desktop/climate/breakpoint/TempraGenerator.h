#pragma once
// The run of the breakpoint generator TEMPRA: its two answers in
// "clifile.tmp", the batch run "clibat.bat" in its folder with the progress
// window, and the check of its error listing.

#include <optional>
#include <string>

class QWidget;

namespace tempra {

inline constexpr const char* kAnswerFile = "clifile.tmp";
inline constexpr const char* kConsoleFile = "Clierr.txt";

// Writes the state code and the station number into the folder's answer file;
// false, after a box saying why, when it cannot be written.
[[nodiscard]] bool writeAnswers(const std::string& folder, const std::string& stateCode, int stationNumber);
// The program in the folder, its answers on standard input and its console into "Clierr.txt".
std::string commandLine(const std::string& folder);
// Runs the command in the folder with the progress window ("Running TEMPRA...")
// and Cancel ("Stop TEMPRA from running?"); true when the run ended by itself.
// A batch file that cannot be written is told in a box.
bool runBatch(const std::string& command, const std::string& folder, QWidget* owner);
// The first line of the listing that begins (after blanks) with "Error" or
// "Warning", any letter case; nothing for a clean or missing listing.
std::optional<std::string> firstListingProblem(const std::string& path);

}  // namespace tempra
