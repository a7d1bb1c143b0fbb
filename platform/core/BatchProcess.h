#pragma once
// Runs a batch file (with /bin/sh) or a program in a folder, in a process group
// of its own, and waits for it, polling at the caller's interval; a wait that
// ends with the process wakes at once rather than at the next poll.
// Terminating ends the whole group, so the shell and what it started both stop.
// No user interface: a caller that must stay live passes what handles its events
// while it waits.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ProcessEndWatch.h"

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
        // Runs for the whole interval between polls, so that the end of the
        // process is seen at the next poll; without one the wait sleeps until
        // the interval ends or the process does.
        std::function<void(int intervalMs)> pump;
    };
    // What handles the pending events of a user interface while the wait sleeps.
    struct Events {
        std::function<void()> handle;  // at least every everyMs
        int everyMs = 10;
    };
    // Polls until the process ends, the caller cancels or the poll limit is reached.
    End wait(const WaitOptions& options);
    End wait(const WaitOptions& options, const Events& events);

private:
    bool spawn(const std::vector<std::string>& argv, const std::string& folder);
    void noteStatus(int status);
    // One interval between polls; it ends early when the process ends.
    void sleepInterval(const WaitOptions& options, const Events& events) const;

    std::string consoleOutput_;
    pid_t pid_ = -1;
    ProcessEndWatch end_;
    bool running_ = false;
    bool signalled_ = false;
    std::optional<int> exitCode_;
};

}  // namespace trov
