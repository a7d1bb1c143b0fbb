#pragma once
// Runs a batch file (with /bin/sh) or a program in a folder, in a process group
// of its own, and waits for it by polling. Terminating ends the whole group, so
// the shell and what it started both stop. No user interface: a caller that
// must stay live passes a pump that runs between polls.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trov {

class BatchProcess {
public:
    BatchProcess() = default;
    ~BatchProcess();  // a group still running is terminated
    BatchProcess(const BatchProcess&) = delete;
    BatchProcess& operator=(const BatchProcess&) = delete;

    // Starts "/bin/sh <batch file>" in the folder; false when it could not start.
    bool startBatch(const std::string& batchFile, const std::string& folder);
    // Starts the program with the arguments (no shell) in the folder.
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder);

    // Where the console output (standard output and error) of the next start
    // goes: a file it replaces, "/dev/null" to drop it; empty keeps the caller's.
    void setConsoleOutput(std::string path) { consoleOutput_ = std::move(path); }

    // True while the started process has not ended (reaps it when it has).
    bool isRunning();
    // The exit code once ended normally; nothing while running, after a crash or a termination.
    std::optional<int> exitCode() const { return exitCode_; }
    // True when it ended by a signal (a crash, or terminate()).
    bool endedBySignal() const { return signalled_; }
    // Ends the whole process group (TERM, then KILL when it lingers) and reaps the process.
    void terminate();

    enum class End { Finished, Cancelled, PollLimit, NotStarted };
    struct WaitOptions {
        int intervalMs = 100;
        int maxPolls = -1;                // -1: no limit; at the limit the group is terminated
        std::function<bool()> keepGoing;  // asked at every poll; false cancels (terminates)
        // Runs for the interval between polls (a user interface handles its
        // events there); without one the caller sleeps.
        std::function<void(int intervalMs)> pump;
    };
    // Polls until the process ends, the caller cancels or the poll limit is reached.
    End wait(const WaitOptions& options);

private:
    bool spawn(const std::vector<std::string>& argv, const std::string& folder);
    void noteStatus(int status);

    std::string consoleOutput_;
    pid_t pid_ = -1;
    bool running_ = false;
    bool signalled_ = false;
    std::optional<int> exitCode_;
};

}  // namespace trov
