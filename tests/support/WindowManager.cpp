/*
 * Brings up a private Xvfb server with openbox on it and points the test program's environment
 * there. The constructor runs in a fixed order: start the server, read its display number from a
 * pipe, start the manager on that display, then poll until the manager's property shows on the
 * root window. The two process ids are the state that stop() works from, both on a failed start
 * and at destruction.
 */
#include "support/WindowManager.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

namespace testing_support {

namespace {

constexpr int kWindowManagerStartLimitMs = 10000;

// Starts the program with its output thrown away; it ends with the test
// program, however that ends. keepFd stays open in it (-1: none).
pid_t spawn(std::vector<std::string> args, int keepFd, const std::string& display) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A parent that died before the prctl call sends no signal any more, so a changed parent id
    // ends the child here.
    if (getppid() != parent) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(null, fd);
    // Drops descriptors inherited from the test program, including the pipe end that the server is
    // not meant to hold.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd) close(fd);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    execvp(argv[0], argv.data());
    _exit(127);
}

// WNOHANG makes waitpid return 0 while the child lives. Once it has ended, this call collects its
// status, and later calls fail and still give false.
bool running(pid_t pid) { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0; }

// The display number Xvfb writes once it listens.
std::string readDisplayNumber(int fd) {
    std::string number;
    char c = 0;
    // Accepts up to seven characters and a newline, so "99\n" gives "99". A timeout, a closed pipe
    // or a longer text gives an empty string. The time limit applies to each character, not to the
    // whole number.
    while (number.size() < 8) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kWindowManagerStartLimitMs) <= 0 || read(fd, &c, 1) != 1) return {};
        if (c == '\n') return number;
        number += c;
    }
    return {};
}

// True once a window manager has announced itself on the display's root window.
bool managerAnnounced(const std::string& display) {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    bool found = false;
    if (!xcb_connection_has_error(c)) {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            xcb_get_property_reply_t* prop = xcb_get_property_reply(
                c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            found = prop && xcb_get_property_value_length(prop) > 0;
            std::free(prop);
        }
        std::free(atom);
    }
    // xcb_connect returns an object even when it fails, so it is released on both paths.
    xcb_disconnect(c);
    return found;
}

}  // namespace

WindowManagerDisplay::WindowManagerDisplay() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe for Xvfb");
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     "-noreset"},
                    fds[1], {});
    // With the parent's copy closed, a server that exits early leaves the pipe without a writer,
    // and the read ends at once instead of waiting for the limit.
    close(fds[1]);
    const std::string number = server_ > 0 ? readDisplayNumber(fds[0]) : std::string();
    close(fds[0]);
    if (number.empty()) {
        // A constructor that throws gets no destructor call, so the processes are stopped by hand
        // first.
        stop();
        throw std::runtime_error("Xvfb did not start (is it installed?)");
    }
    name_ = ":" + number;
    manager_ = spawn({"openbox", "--sm-disable"}, -1, name_);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWindowManagerStartLimitMs);
    while (!managerAnnounced(name_)) {
        if (!running(manager_) || std::chrono::steady_clock::now() > limit) {
            stop();
            throw std::runtime_error("openbox did not start on " + name_ + " (is it installed?)");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

WindowManagerDisplay::~WindowManagerDisplay() { stop(); }

void WindowManagerDisplay::stop() {
    // The manager goes first, while its display still exists. Resetting each id to -1 makes a
    // second call do nothing.
    for (pid_t* pid : {&manager_, &server_}) {
        if (*pid <= 0) continue;
        kill(*pid, SIGTERM);
        waitpid(*pid, nullptr, 0);
        *pid = -1;
    }
}

void WindowManagerEnvironment::SetUp() {
    display_ = std::make_unique<WindowManagerDisplay>();
    setenv("DISPLAY", display_->name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    // A desktop session has a runtime folder; without one the programs started say so.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        runtime_ = std::make_unique<TempDir>();
        fs::permissions(runtime_->path(), fs::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime_->str().c_str(), 1);
    }
}

void WindowManagerEnvironment::TearDown() {
    display_.reset();
    // runtime_ is set only if SetUp supplied the variable, so a value from the session stays.
    if (runtime_) unsetenv("XDG_RUNTIME_DIR");
    runtime_.reset();
}

}  // namespace testing_support
