#pragma once
// The project set file (".prs"): one hillslope project path a line, in the
// order of the set. A path below the data folder is kept as "$(ROOT)\" and the
// rest of it, so a set moves with its installation; "#" begins a comment.

#include <optional>
#include <string>
#include <vector>

namespace project_set {

inline constexpr const char* kRootPrefix = "$(ROOT)\\";

// A set as its file holds it: the project paths in order (an empty line is a
// project without a path) and the comment lines where they stood:
// commentsBefore[i] holds the lines, each with its line end, that came before
// project i, and the last entry those after every project.
struct SetFileContent {
    std::vector<std::string> projects;
    std::vector<std::string> commentsBefore{std::string()};
};

// The set of the file; nothing when it cannot be opened. dataDir is the folder
// "$(ROOT)" stands for.
std::optional<SetFileContent> readSetFileContent(const std::string& path, const std::string& dataDir);
// The first line (from 1) of the file that is neither a comment, nor blank, nor the
// path of a project file (".prj"): the file is then no project set (a watershed, a
// project). 0 for a set, and for a file that cannot be read (a new set).
int firstLineNotAProject(const std::string& path);

// Its project paths alone.
std::optional<std::vector<std::string>> readSetFile(const std::string& path, const std::string& dataDir);

// The line of one project as the set file keeps it (without its line end).
std::string setFileLine(const std::string& projectPath, const std::string& dataDir);

// Writes the non-empty paths, each after the comments that stood before it,
// and the comments after them all, safely; false (the old file untouched and
// the reason in *why when given) when the file could not be written.
[[nodiscard]] bool writeSetFile(const std::string& path, const SetFileContent& set, const std::string& dataDir,
                                std::string* why = nullptr);

// The comment lines of a project file, trimmed; empty when it cannot be read
// or has no comments.
std::string projectDescription(const std::string& projectPath);

// The file name without its folder and extension.
std::string projectName(const std::string& projectPath);

}  // namespace project_set
