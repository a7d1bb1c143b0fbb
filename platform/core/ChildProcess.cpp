/*
 * Starts a program with posix_spawn, then either waits for it under a time limit or puts its pid
 * on a list to be reaped later. While running_ is set, the pid is still this object's to reap;
 * reap() clears it once waitpid stops reporting a live child, and letGo() clears it when the list
 * takes over. The list is one static vector shared by all objects and has no lock, so calls to
 * start(), letGo() and reapChildrenLetGo() must not overlap between threads.
 */
#include "platform/core/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace trov {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr auto kTermGrace = std::chrono::milliseconds(500);

std::vector<pid_t>& childrenLetGo() {
    static std::vector<pid_t> pids;
    return pids;
}

}  // namespace

int reapChildrenLetGo() {
    auto& pids = childrenLetGo();
    // Zero from waitpid means still running, so the pid stays; an error drops it too, or a pid
    // that can no longer be waited for would stay listed for good.
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r == pid || r < 0;
    });
    return static_cast<int>(pids.size());
}

ChildProcess::~ChildProcess() {
    if (running_) endGroup();
}

bool ChildProcess::start(const std::string& program, const std::vector<std::string>& arguments,
                         const Streams& streams) {
    reapChildrenLetGo();
    if (running_) {
        error_ = "already running";
        return false;
    }
    exitCode_.reset();
    error_.clear();
    // By convention argv[0] is the program itself. The pointers borrow from the caller's strings,
    // which outlive the spawn call.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, streams.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, streams.output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    // The actions run in the order added: stdout must be open on the file before stderr is made a
    // copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // A group of its own, so that ending it reaches what the program started.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child's own pid the group id, which is why endGroup() can signal -pid_.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) {
        // posix_spawn returns the error number itself instead of setting errno.
        error_ = std::strerror(rc);
        return false;
    }
    pid_ = pid;
    end_ = ProcessEndWatch(pid);
    running_ = true;
    return true;
}

bool ChildProcess::reap(bool block) {
    if (!running_) return true;
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
    if (r == 0) return false;
    running_ = false;
    end_ = ProcessEndWatch();
    // A child ended by a signal has no exit code, so exitCode_ stays empty.
    if (r == pid_ && WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
    return true;
}

void ChildProcess::endGroup() {
    ::kill(-pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kTermGrace;
    while (!reap(false) && std::chrono::steady_clock::now() < deadline) sleepUntil(deadline);
    // Others of the group may linger after the leader is gone.
    ::kill(-pid_, SIGKILL);
    // Returns at once if the loop above already reaped the leader; otherwise it blocks until the
    // SIGKILL has taken effect.
    reap(true);
}

ChildProcess::End ChildProcess::waitFor(std::chrono::milliseconds limit) {
    if (!running_ && !exitCode_) return pid_ < 0 ? End::NotStarted : End::Finished;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Looking before checking the deadline lets even a limit of 0 ms report Finished for a child
    // that has already ended.
    while (!reap(false)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            endGroup();
            return End::TimedOut;
        }
        sleepUntil(deadline);
    }
    return End::Finished;
}

void ChildProcess::sleepUntil(std::chrono::steady_clock::time_point deadline) const {
    // The child's end wakes the sleep; without a watch it looks every 10 ms.
    end_.sleepUntilEnd(std::min<std::chrono::steady_clock::duration>(deadline - std::chrono::steady_clock::now(),
                                                                     kPollInterval));
}

void ChildProcess::letGo() {
    if (!running_) return;
    end_ = ProcessEndWatch();
    childrenLetGo().push_back(pid_);
    // With running_ cleared, the destructor leaves the child alone.
    running_ = false;
}

}  // namespace trov
