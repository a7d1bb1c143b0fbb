#pragma once
// The model's inputs of a run, in the runs folder, written over those of the
// last run in place. Removing a file and making it anew costs the file system
// a fresh file each time, and finding one grows with the files freed a moment
// ago: a watershed of hundreds of hillslopes writes thousands of inputs in one
// run. Anything but a plain file of one name (a link, say) is removed rather
// than written through. An input that cannot be written leaves no file: the
// model must never start on one of an earlier run.

#include <string>
#include <string_view>

namespace run_input {

// Readies the path to be written over: a plain file of one name stays (made
// writable), anything else there is removed.
void prepareOverwrite(const std::string& path);

// Writes the text as the file; false when it could not (no file left then).
[[nodiscard]] bool writeText(const std::string& path, std::string_view text);

// Copies the file over the run input; false when it could not (no file left then).
[[nodiscard]] bool copyFile(const std::string& from, const std::string& to);

// Removes the file, read-only or not; nothing when there is none.
void remove(const std::string& path);

}  // namespace run_input
