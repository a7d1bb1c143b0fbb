#include "platform/core/Files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <random>

namespace trov {

namespace {

// The process id, asked of the system once (a batch names thousands of
// temporaries by it); a forked child asks again.
std::atomic<pid_t> cachedPid{0};

pid_t processId() {
    static const bool reset = [] { return ::pthread_atfork(nullptr, nullptr, [] { cachedPid = 0; }) == 0; }();
    static_cast<void>(reset);  // without it every call asks the system
    pid_t pid = cachedPid.load(std::memory_order_relaxed);
    if (pid == 0 || !reset) {
        pid = ::getpid();
        cachedPid.store(pid, std::memory_order_relaxed);
    }
    return pid;
}

bool iequalChars(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), iequalChars);
}

// Glob match of '*' and '?', ignoring case.
bool globMatch(std::string_view s, std::string_view p) {
    // A star and a plain ending ("*.db"), the mask of most folder scans: the name's end alone.
    if (!p.empty() && p.front() == '*' && p.find_first_of("*?", 1) == std::string_view::npos) {
        const std::string_view ending = p.substr(1);
        return s.size() >= ending.size() && iequals(s.substr(s.size() - ending.size()), ending);
    }
    size_t si = 0, pi = 0, star = std::string_view::npos, mark = 0;
    while (si < s.size()) {
        if (pi < p.size() && (p[pi] == '?' || iequalChars(p[pi], s[si]))) {
            ++si;
            ++pi;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = si;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            si = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

std::string replaceSuffix(std::string_view name, std::string_view oldSuffix, std::string_view newSuffix) {
    if (name.size() >= oldSuffix.size() && iequals(name.substr(name.size() - oldSuffix.size()), oldSuffix))
        return std::string(name.substr(0, name.size() - oldSuffix.size())) + std::string(newSuffix);
    return std::string(name);
}

}  // namespace

std::string normalizeSeparators(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string joinPath(std::string_view dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    std::string out(dir);
    if (out.back() != '/') out += '/';
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    out += name;
    return out;
}

std::optional<fs::path> findFileIgnoringCase(const fs::path& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    fs::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    const std::string want = path.filename().string();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (iequals(it->path().filename().string(), want)) return path.parent_path() / it->path().filename();
    }
    return std::nullopt;
}

bool matchesMask(std::string_view name, std::string_view mask) { return globMatch(name, mask); }

bool isReadOnlyFile(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    return (st.st_mode & S_IWUSR) == 0;
}

bool makeWritable(const fs::path& path) {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
    return !ec;
}

bool makeReadOnly(const fs::path& path) {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, ec);
    return !ec;
}

bool isExecutableFile(const fs::path& path) { return ::access(path.c_str(), X_OK) == 0; }

std::optional<std::time_t> fileModificationTime(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return st.st_mtime;
}

std::string programFileName(std::string_view windowsName) { return replaceSuffix(windowsName, ".exe", ""); }

std::string libraryFileName(std::string_view windowsName) { return replaceSuffix(windowsName, ".dll", ".so"); }

LineReader::LineReader(const fs::path& path) : in_(path, std::ios::binary) {}

bool LineReader::next(std::string& line) {
    if (!in_.is_open() || !std::getline(in_, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++lineNumber_;
    return true;
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    // Straight from the file into the text: the start-up reads a file for each record
    // a user keeps, and a stream costs more to set up than most of them take to read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            text.append(chunk, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break;  // the end, or an error: what was read stands, as a stream gives it
    }
    ::close(fd);
    return text;
}

std::optional<UniqueFile> openUniqueFile(const fs::path& dir, std::string_view prefix, unsigned mode) {
    // One generator per thread: saves may run on more than one.
    thread_local std::mt19937_64 rng{std::random_device{}()};
    // The name is built in one string: a batch makes thousands of them.
    std::string name = dir.native();
    if (!name.empty() && name.back() != '/') name += '/';
    name.append(prefix).append("-").append(std::to_string(processId())).append("-");
    const std::size_t stem = name.size();
    for (int attempt = 0; attempt < 100; ++attempt) {
        name.resize(stem);
        name.append(std::to_string(rng() % 1000000000));
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd >= 0) return UniqueFile{fs::path(std::move(name)), fd};
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<fs::path> createUniqueFile(const fs::path& dir, std::string_view prefix) {
    auto file = openUniqueFile(dir, prefix);
    if (!file) return std::nullopt;
    ::close(file->fd);
    return std::move(file->path);
}

}  // namespace trov
