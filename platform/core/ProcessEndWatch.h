#pragma once
// Lets a waiter sleep until a child process ends instead of looking at it every
// so often: a process file descriptor (Linux 5.3 on) becomes readable once the
// process has ended. Where the system offers none, sleeping just sleeps and the
// caller sees the end at its next look, as when it polled.

#include <sys/types.h>

#include <chrono>

namespace trov {

class ProcessEndWatch {
public:
    ProcessEndWatch() = default;
    // Watches the child (not reaped yet); watches nothing when the system cannot.
    explicit ProcessEndWatch(pid_t pid);
    ~ProcessEndWatch();
    ProcessEndWatch(ProcessEndWatch&& other) noexcept;
    ProcessEndWatch& operator=(ProcessEndWatch&& other) noexcept;
    ProcessEndWatch(const ProcessEndWatch&) = delete;
    ProcessEndWatch& operator=(const ProcessEndWatch&) = delete;

    // Whether the process's end wakes sleepUntilEnd.
    bool watching() const { return fd_ >= 0; }
    // Sleeps for the time or until the process ends, whichever comes first;
    // true when it has ended (the caller still reaps it).
    bool sleepUntilEnd(std::chrono::steady_clock::duration time) const;

private:
    int fd_ = -1;
};

}  // namespace trov
