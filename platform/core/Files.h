#pragma once
// File helpers for a Linux home of a Windows-born design: letter case, '\\' in
// stored paths, read-only shipped files judged by mode bits, and safe replacement.

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/SafeFiles.h"

namespace trov {

namespace fs = std::filesystem;

// Turns every '\\' into '/' (paths read from files may hold either).
std::string normalizeSeparators(std::string_view path);

// Joins a folder and a name with one '/'.
std::string joinPath(std::string_view dir, std::string_view name);

// Looks a file up: the exact path first, then a case-insensitive match of its
// last component in its folder. Nothing when neither exists.
std::optional<fs::path> findFileIgnoringCase(const fs::path& path);

// True when a file matches a mask such as "*.sol", ignoring letter case.
bool matchesMask(std::string_view name, std::string_view mask);

// Read-only means: no owner write bit (root can write anything, so a failed
// write proves nothing).
bool isReadOnlyFile(const fs::path& path);
bool makeWritable(const fs::path& path);
bool makeReadOnly(const fs::path& path);

// True when the file exists and this process may run it.
bool isExecutableFile(const fs::path& path);
// The last modification of a file, in seconds since the epoch; nothing when it is not there.
std::optional<std::time_t> fileModificationTime(const fs::path& path);

// The program name on this platform: "trov.exe" becomes "trov".
std::string programFileName(std::string_view windowsName);
// The shared-library name on this platform: "maptrovzlib.dll" becomes "maptrovzlib.so".
std::string libraryFileName(std::string_view windowsName);

// Reads text lines, accepting "\n" and "\r\n"; the line end is not part of the line.
class LineReader {
public:
    explicit LineReader(const fs::path& path);
    bool isOpen() const { return in_.is_open(); }
    // Reads the next line; false at the end of the file.
    bool next(std::string& line);
    // Number of the line last read, from 1.
    int lineNumber() const { return lineNumber_; }

private:
    std::ifstream in_;
    int lineNumber_ = 0;
};

// Reads a whole file; nothing when it cannot be opened.
std::optional<std::string> readWholeFile(const fs::path& path);

// Creates a new file with a unique name in the folder, exclusively, and
// returns its path; nothing when the folder is not writable.
std::optional<fs::path> createUniqueFile(const fs::path& dir, std::string_view prefix);

// As createUniqueFile, the new file left open for writing: the caller closes
// the descriptor. The file is made with the mode bits given, less the umask's.
struct UniqueFile {
    fs::path path;
    int fd = -1;
};
std::optional<UniqueFile> openUniqueFile(const fs::path& dir, std::string_view prefix, unsigned mode = 0600);

}  // namespace trov
