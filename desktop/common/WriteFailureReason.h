#pragma once
// Why a file cannot be written, in words for a box: the
// folder that is missing or is a file, a read-only file, a folder that cannot
// be written. Nothing when the file system shows no such obstacle.

#include <optional>
#include <string>

std::optional<std::string> writeObstacle(const std::string& target);

// "Save failed" with the file and, when the file system shows one, the reason.
std::string saveFailedText(const std::string& target);
// The same, followed by the writer's own account of the step that failed (when given).
std::string saveFailedText(const std::string& target, const std::string& why);
