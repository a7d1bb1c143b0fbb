#pragma once
// Small helpers shared by the tests: a temporary folder, reading and writing
// text files, and watching the processes a test's scripts start.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace testing_support {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    fs::path operator/(std::string_view name) const { return path_ / name; }

private:
    fs::path path_;
};

// Writes the text, creating the folders on the way.
void writeText(const fs::path& path, std::string_view text);
std::string readText(const fs::path& path);

// Asks the condition every ten milliseconds until it holds or the time is up;
// true when it held. A condition that must let a window's events run processes
// them itself.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The process id a script wrote to the file ("echo $! > file"), once its whole
// line is there; 0 before. The file is made before the id is written in it.
int pidInFile(const fs::path& path);
// Waits, for at most ten seconds, until pidInFile has the id; 0 when it never came.
int waitForPidInFile(const fs::path& path);
// Waits, for at most ten seconds, until the process is gone or a zombie that
// nobody reaped; true when it ended. A killed process takes a moment to go,
// more on a busy machine.
bool waitForProcessEnd(int pid);

// The id of a process that has ended (a child started and reaped for it): what
// the leftovers of a killed program are named by.
int idOfEndedProcess();

// Gives the owner write access to the file, or to every file below the folder:
// a test's copy of shipped (read-only) files that the test saves over.
void makeWritable(const fs::path& fileOrFolder);

// Copies the bundled sample installation (as the build laid it out) into a
// folder, its files made writable: a sandbox the test may save over.
void copySampleInstall(const fs::path& to);
// The same copy with the files' modes as laid out: the shipped files read-only,
// as a user's installation has them.
void copyLaidOutInstall(const fs::path& to);

}  // namespace testing_support
