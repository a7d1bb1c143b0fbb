/*
 * Launches a child through posix_spawn and follows it to its end by polling waitpid. Both start
 * calls meet in spawn(); isRunning() reaps the child and hands its status to noteStatus(). wait()
 * alternates isRunning() with sleepInterval() and falls back on terminate() for a cancel or a poll
 * limit. The exit code and signal flag outlast the process until the next successful or failed
 * launch clears them, so they can be read after waiting.
 */
#include "platform/core/BatchProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

extern char** environ;

namespace trov {

BatchProcess::~BatchProcess() {
    if (running_) terminate();
}

// True means that the shell started: a missing batch file shows up later, as a non-zero exit code.
bool BatchProcess::startBatch(const std::string& batchFile, const std::string& folder) {
    return spawn({"/bin/sh", batchFile}, folder);
}

bool BatchProcess::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                                const std::string& folder) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return spawn(argv, folder);
}

bool BatchProcess::spawn(const std::vector<std::string>& argv, const std::string& folder) {
    if (running_) return false;
    exitCode_.reset();
    signalled_ = false;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The actions run in the order added, so a relative output path is opened inside the folder.
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (!consoleOutput_.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, consoleOutput_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    // A group of its own, so that terminating reaches everything the batch started.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child's own pid the group id, which is why terminate() can signal -pid_.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) return false;
    pid_ = pid;
    end_ = ProcessEndWatch(pid);
    running_ = true;
    return true;
}

void BatchProcess::noteStatus(int status) {
    running_ = false;
    end_ = ProcessEndWatch();
    // Without WUNTRACED, waitpid reports only exits and deaths by signal, so the other branch is a
    // signal.
    if (WIFEXITED(status))
        exitCode_ = WEXITSTATUS(status);
    else
        signalled_ = true;
}

bool BatchProcess::isRunning() {
    if (!running_) return false;
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        noteStatus(status);
    } else if (r < 0) {
        // waitpid failed, so there is no status to record; clearing running_ keeps wait() from
        // looping on.
        running_ = false;
        end_ = ProcessEndWatch();
    }
    return running_;
}

void BatchProcess::terminate() {
    using std::chrono::steady_clock;
    if (!running_) return;
    ::kill(-pid_, SIGTERM);
    // The leader's end wakes the wait; without a watch it looks every 10 ms.
    const auto grace = steady_clock::now() + std::chrono::milliseconds(500);
    while (isRunning() && steady_clock::now() < grace)
        end_.sleepUntilEnd(std::min<steady_clock::duration>(grace - steady_clock::now(), std::chrono::milliseconds(10)));
    // The leader may be gone while others of its group linger.
    ::kill(-pid_, SIGKILL);
    if (running_) {
        int status = 0;
        if (::waitpid(pid_, &status, 0) == pid_) noteStatus(status);
        running_ = false;
        end_ = ProcessEndWatch();
    }
    // Discards a code that isRunning() may have noted during the grace: a process answering TERM
    // with exit 0 still counts as signalled.
    exitCode_.reset();
    signalled_ = true;
}

void BatchProcess::sleepInterval(const WaitOptions& options, const Events& events) const {
    using std::chrono::steady_clock;
    if (options.pump) {
        options.pump(options.intervalMs);
        return;
    }
    const auto end = steady_clock::now() + std::chrono::milliseconds(options.intervalMs);
    // With the defaults of 100 and 10 the interval becomes about ten sleeps, handle() running
    // before each; without a handler it is one sleep.
    const auto slice = std::chrono::milliseconds(events.handle ? events.everyMs : options.intervalMs);
    // Events are handled as they come during the interval, not once at its end.
    while (steady_clock::now() < end) {
        if (events.handle) events.handle();
        const auto left = end - steady_clock::now();
        if (left > steady_clock::duration::zero() && end_.sleepUntilEnd(std::min<steady_clock::duration>(left, slice)))
            return;
    }
}

BatchProcess::End BatchProcess::wait(const WaitOptions& options) { return wait(options, Events{}); }

BatchProcess::End BatchProcess::wait(const WaitOptions& options, const Events& events) {
    if (!running_ && !exitCode_ && !signalled_) return End::NotStarted;
    for (int polls = 0; isRunning(); ++polls) {
        // isRunning() was asked first, so a process that has ended is Finished even at the limit.
        // With maxPolls 3 the loop sleeps three intervals and terminates at the fourth check; 0
        // terminates at once.
        if (options.maxPolls >= 0 && polls >= options.maxPolls) {
            terminate();
            return End::PollLimit;
        }
        if (options.keepGoing && !options.keepGoing()) {
            terminate();
            return End::Cancelled;
        }
        sleepInterval(options, events);
    }
    return End::Finished;
}

}  // namespace trov
