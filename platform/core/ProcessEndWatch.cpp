#include "platform/core/ProcessEndWatch.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace trov {

namespace {

// The system call itself: the C library's header of Debian 12 declares its
// wrapper without C linkage. The descriptor is closed when a program is started.
int openProcessFd(pid_t pid) { return pid > 0 ? static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)) : -1; }

}  // namespace

ProcessEndWatch::ProcessEndWatch(pid_t pid) : fd_(openProcessFd(pid)) {}

ProcessEndWatch::~ProcessEndWatch() {
    if (fd_ >= 0) ::close(fd_);
}

ProcessEndWatch::ProcessEndWatch(ProcessEndWatch&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

ProcessEndWatch& ProcessEndWatch::operator=(ProcessEndWatch&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool ProcessEndWatch::sleepUntilEnd(std::chrono::steady_clock::duration time) const {
    using std::chrono::steady_clock;
    if (fd_ < 0) {
        std::this_thread::sleep_for(time);
        return false;
    }
    const auto deadline = steady_clock::now() + time;
    for (;;) {
        const auto left = std::max(deadline - steady_clock::now(), steady_clock::duration::zero());
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec timeout{static_cast<time_t>(seconds.count()),
                               static_cast<long>(std::chrono::nanoseconds(left - seconds).count())};
        pollfd end{fd_, POLLIN, 0};
        const int ready = ::ppoll(&end, 1, &timeout, nullptr);
        if (ready > 0) return true;
        if (ready == 0) return false;
        // A signal woke the sleep early; anything else is no sleep at all, so sleep the rest.
        if (errno != EINTR) {
            std::this_thread::sleep_for(deadline - steady_clock::now());
            return false;
        }
    }
}

}  // namespace trov
