#pragma once
// Starts a program directly (an argument vector, no shell) with its standard
// input read from a file and its output sent to a file, in a process group of
// its own. The caller either waits for it with a time limit, after which the
// whole group is ended, or lets it go on by itself (a program that opens its
// own window); children let go are reaped at the next start.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ProcessEndWatch.h"

namespace trov {

class ChildProcess {
public:
    struct Streams {
        std::string input = "/dev/null";   // standard input
        std::string output = "/dev/null";  // standard output and standard error
    };

    ChildProcess() = default;
    ~ChildProcess();  // a child still running and not let go is ended with its group
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // False when the program could not be started (missing, not runnable, an
    // input file that does not open); errorText() then says why.
    bool start(const std::string& program, const std::vector<std::string>& arguments, const Streams& streams);

    enum class End { Finished, TimedOut, NotStarted };
    // Waits until the child ends; at the limit its whole group is ended.
    End waitFor(std::chrono::milliseconds limit);
    // The child runs on by itself; it is reaped once it has ended.
    void letGo();

    pid_t pid() const { return pid_; }
    std::optional<int> exitCode() const { return exitCode_; }
    const std::string& errorText() const { return error_; }

private:
    bool reap(bool block);
    void endGroup();
    // Sleeps until the child ends, the deadline or 10 ms, whichever comes first.
    void sleepUntil(std::chrono::steady_clock::time_point deadline) const;

    pid_t pid_ = -1;
    ProcessEndWatch end_;
    bool running_ = false;
    std::optional<int> exitCode_;
    std::string error_;
};

// Reaps the children let go that have ended since; returns how many are still running.
int reapChildrenLetGo();

}  // namespace trov
