/*
 * Gives tests a throwaway folder, whole-file text access, polling with a time limit, and writable
 * or read-only copies of the sample installation. The process helpers build on the rest: a
 * script's id is read from a file with readText, and waitUntil repeats the look until the id is
 * complete or the process has ended. They rely on readText giving an empty text for a file that
 * cannot be opened.
 */
#include "support/TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        fs::path p = fs::temp_directory_path() / ("trovtest-" + std::to_string(rd()));
        // False means that the name is already taken, so another random name is tried; other
        // failures throw at once.
        if (fs::create_directory(p)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    // Errors go into this code instead of being thrown, since an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    // Read-only files inside must not keep the folder alive.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void writeText(const fs::path& path, std::string_view text) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is asked before the clock, so it gets at least one try even with a timeout of
    // zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

int pidInFile(const fs::path& path) {
    const std::string text = readText(path);
    // The newline proves that the number is complete: "123" without it may be the start of
    // "12345".
    if (text.empty() || text.back() != '\n') return 0;
    try {
        return std::stoi(text);
    } catch (const std::logic_error&) {
        return 0;
    }
}

int waitForPidInFile(const fs::path& path) {
    int pid = 0;
    waitUntil([&] { return (pid = pidInFile(path)) > 0; });
    return pid;
}

bool waitForProcessEnd(int pid) {
    if (pid <= 0) return false;
    return waitUntil([pid] {
        const std::string stat = readText("/proc/" + std::to_string(pid) + "/stat");
        // The process name stands in parentheses and may itself hold one, as in "57 (a) b) Z 1",
        // so the last one is sought; the state letter follows two places on. An empty text means
        // the process is gone.
        const auto close = stat.rfind(')');
        return close == std::string::npos || (close + 2 < stat.size() && stat[close + 2] == 'Z');
    });
}

int idOfEndedProcess() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream buffers that the child inherited from the test
    // program.
    if (child == 0) ::_exit(0);
    // Reaping the child matters: until then it would stay a zombie and its id would still be in
    // use.
    if (child < 0 || ::waitpid(child, nullptr, 0) != child) throw std::runtime_error("no child process to end");
    return child;
}

void copyLaidOutInstall(const fs::path& to) {
    fs::copy(TROV_INSTALL_DIR, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void makeWritable(const fs::path& fileOrFolder) {
    if (!fs::is_directory(fileOrFolder)) {
        fs::permissions(fileOrFolder, fs::perms::owner_write, fs::perm_options::add);
        return;
    }
    for (const auto& entry : fs::recursive_directory_iterator(fileOrFolder))
        if (entry.is_regular_file()) fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}

void copySampleInstall(const fs::path& to) {
    copyLaidOutInstall(to);
    makeWritable(to);
}

}  // namespace testing_support
