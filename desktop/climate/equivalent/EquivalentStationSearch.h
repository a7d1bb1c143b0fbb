#pragma once
// The runs of the similar-station search's companion programs: each reads its
// answers from "resp.txt" and prints to "out.txt", started through "resp.bat"
// in the climate generator folder under a progress window with Cancel.

#include <string>

class QWidget;

namespace equivalent_station {

inline constexpr const char* kForgeProgram = "wxforge.exe";
inline constexpr const char* kLookProgram = "lookstat.exe";
inline constexpr const char* kStationCatalogue = "allstations.par";
inline constexpr const char* kGdsFile = "temp.gds";
inline constexpr const char* kLocalFile = "temp.top";
inline constexpr const char* kStationFile = "temp.par";
inline constexpr const char* kMergedFile = "tmp.par";
inline constexpr const char* kAnswerFile = "resp.txt";
inline constexpr const char* kBatchFile = "resp.bat";
inline constexpr const char* kConsoleFile = "out.txt";

// The companion program in the installed climate generator folder.
std::string programPath(const std::string& installFolder, const char* windowsName);
bool programInstalled(const std::string& installFolder, const char* windowsName);

// Runs the program with its answers in `folder`; false after its box when the
// files cannot be written, the program cannot start or it crashed, and false
// without one when it was cancelled.
bool runFindBatch(const std::string& program, const std::string& answers, const std::string& progressText,
                  const std::string& folder, QWidget* owner);

}  // namespace equivalent_station
