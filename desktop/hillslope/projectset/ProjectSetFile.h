#pragma once
// The project set file (".prs"): one hillslope project path a line, in the
// order of the set. A path below the data folder is kept as "$(ROOT)\" and the
// rest of it, so a set moves with its installation; "#" begins a comment.

#include <optional>
#include <string>
#include <vector>

namespace project_set {

inline constexpr const char* kRootPrefix = "$(ROOT)\\";

// The project paths of a set, in order (an empty line is a project without a
// path); nothing when the file cannot be opened. dataDir is the folder
// "$(ROOT)" stands for.
std::optional<std::vector<std::string>> readSetFile(const std::string& path, const std::string& dataDir);

// The line of one project as the set file keeps it (without its line end).
std::string setFileLine(const std::string& projectPath, const std::string& dataDir);

// Writes the non-empty paths safely; false (and the old file untouched) when
// the file could not be written.
bool writeSetFile(const std::string& path, const std::vector<std::string>& projects, const std::string& dataDir);

// The comment lines of a project file, trimmed; empty when it cannot be read
// or has no comments.
std::string projectDescription(const std::string& projectPath);

// The file name without its folder and extension.
std::string projectName(const std::string& projectPath);

}  // namespace project_set
